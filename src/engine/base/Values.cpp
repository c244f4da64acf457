/*
 * Reads text into numbers, vectors and colours, with a table of names that can stand for values. A
 * name defined through another stores what that one stands for at the time, so redefining the
 * first later leaves the second as it was. Text that does not fit ends in RefuseValue, which
 * throws.
 */
#include "engine/base/Values.h"

#include "core/Shutdown.h"

#include <fmt/format.h>

namespace tw {

namespace {

StringMap<std::string> namedValues;
const ResetOnShutdown reset{namedValues};

template <class Vector>
void ReadVector(std::string_view text, Vector& value)
{
    const auto words = Words(text);
    if (words.size() != 1 && std::ssize(words) != Vector::length())
        RefuseValue(text, fmt::format("one number or {}", Vector::length()));
    // A single word is read once for each part, so "2" as a Vec3 gives 2, 2, 2. Each part may be a
    // name, and parts before a refused one have already been written.
    for (int i = 0; i < Vector::length(); ++i) ReadValue(words[words.size() == 1 ? 0 : i], value[i]);
}

} // namespace

void RefuseValue(std::string_view text, std::string_view expected)
{
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

std::string_view ResolveNamedValue(std::string_view text)
{
    const auto found = namedValues.find(text);
    // The view points into the table or at the caller's text, so it must not outlive either.
    return found == namedValues.end() ? text : found->second;
}

void DefineNamedValue(std::string_view name, std::string_view value)
{
    namedValues[std::string(name)] = std::string(ResolveNamedValue(value));
}

void ReadValue(std::string_view text, bool& value)
{
    if (text != "true" && text != "false") RefuseValue(text, "true or false");
    value = text == "true";
}

void ReadValue(std::string_view text, float& value)
{
    const auto number = ParseNumber<float>(ResolveNamedValue(text));
    if (!number) RefuseValue(text, "a number");
    value = *number;
}

void ReadValue(std::string_view text, std::string& value)
{
    value = text;
}
void ReadValue(std::string_view text, Vec2& value)
{
    ReadVector(text, value);
}
void ReadValue(std::string_view text, Vec3& value)
{
    ReadVector(text, value);
}
void ReadValue(std::string_view text, Vec4& value)
{
    ReadVector(text, value);
}

void ReadValue(std::string_view text, Color& value)
{
    if (const size_t slash = text.rfind('/'); slash != text.npos) {
        float percent = 0;
        ReadValue(text.substr(slash + 1), percent);
        ReadValue(text.substr(0, slash), value);
        // Multiplies the alpha that the rest of the text gave: "#FF000080/50" ends at 128/255
        // times 0.5, about 0.25.
        value.a *= percent / 100;
        return;
    }
    // The stored text is read from the top, so a name can stand for a colour that has its own
    // opacity.
    if (const std::string_view named = ResolveNamedValue(text); named != text) return ReadValue(named, value);

    const bool hasAlpha = text.size() == 9;
    const char* const end = text.data() + text.size();
    uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so only reaching the end
    // proves them all good. Eight digits just fill the 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        RefuseValue(text, "a colour");
    value = hasAlpha ? Color::FromHex(bits >> 8, float(bits & 0xFF) / 255) : Color::FromHex(bits);
}

} // namespace tw
