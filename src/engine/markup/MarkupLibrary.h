#pragma once

#include "core/Strings.h"
#include "engine/base/Xml.h"

namespace tw {

/// The template files and the theme. Turns markup that uses kit parts and styles into plain elements.
class MarkupLibrary {
public:
    /// Lists the files and defines the theme's named values.
    MarkupLibrary();

    bool Has(std::string_view name) const { return paths.contains(name); }
    std::vector<std::string> StandaloneNames();

    XmlElement ExpandFile(std::string_view name);
    XmlElement Expand(XmlElement element, int depth = 0);

private:
    const XmlElement& Source(std::string_view name);
    void ReadTheme();
    void ApplyStyles(XmlElement& element) const;

    StringMap<std::string> paths;
    StringMap<XmlElement> sources;
    StringMap<XmlElement> styles;
};

} // namespace tw
