#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// One element of an XML file, with the place it came from so that every error can name it.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string text;
    std::string file;
    int line = 0;

    /// The root element of a packaged file; throws AssetError.
    static XmlElement Load(std::string_view assetPath);

    /// The root element of the text; `file` is only for error messages.
    static XmlElement Parse(std::string_view xml, std::string_view file);

    std::optional<std::string_view> Find(std::string_view name) const;

    /// The attribute's value; fails when it is absent.
    std::string_view Require(std::string_view name) const;

    /// Replaces or adds the attribute.
    void Set(std::string_view name, std::string_view value);

    /// Fails on the first attribute that is not among `names`.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Throws the AssetError that names this element's file and line.
    [[noreturn]] void Fail(std::string_view reason) const;
};

} // namespace tw
