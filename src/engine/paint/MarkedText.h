#pragma once

#include "engine/base/Color.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// A text without its `<color=...>` and `</color>` tags, and the colours that they gave. Spans nest. Whatever is not
/// a well-formed tag stays in the text.
class MarkedText {
public:
    MarkedText(std::string_view source, bool readTags);

    const std::string& Plain() const { return plain; }
    std::optional<Color> ColorAt(size_t byteOffset) const;

private:
    std::string plain;
    std::map<size_t, std::optional<Color>> colorFrom;
};

} // namespace tw
