#pragma once

#include "core/Enum.h"
#include "core/Strings.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Xml.h"

#include <stdexcept>
#include <string>
#include <vector>

// How values are written in templates and recipes. Each ReadValue throws std::invalid_argument with the reason.
// A type becomes usable in a template by overloading ReadValue beside it.
namespace tw {

[[noreturn]] void RefuseValue(std::string_view text, std::string_view expected);

/// Lets `name` stand for a number or a colour from now until shutdown; the theme is made of these.
void DefineNamedValue(std::string_view name, std::string_view value);

/// What the text stands for, or the text itself when it is no such name.
std::string_view ResolveNamedValue(std::string_view text);

void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, float& value);
void ReadValue(std::string_view text, std::string& value);

/// Numbers apart by blanks; a single number stands for all of them.
void ReadValue(std::string_view text, Vec2& value);
void ReadValue(std::string_view text, Vec3& value);
void ReadValue(std::string_view text, Vec4& value);

/// "#RRGGBB", "#RRGGBBAA" or a name, optionally followed by an opacity in percent: "navy/80".
void ReadValue(std::string_view text, Color& value);

template <std::integral T>
void ReadValue(std::string_view text, T& value)
{
    const auto number = ParseNumber<T>(text);
    if (!number) RefuseValue(text, "a whole number");
    value = *number;
}

template <NamedEnum E>
void ReadValue(std::string_view text, E& value)
{
    const auto member = ParseEnum<E>(text);
    if (!member) RefuseValue(text, "a member of the enumeration");
    value = *member;
}

/// Items apart by commas, or by blanks when there is no comma.
template <class T>
void ReadValue(std::string_view text, std::vector<T>& values)
{
    values.clear();
    for (const std::string_view item : text.find(',') != text.npos ? Split(text, ',') : Words(text))
        ReadValue(Trim(item), values.emplace_back());
}

template <class T>
void ReadValue(std::string_view text, std::optional<T>& value)
{
    ReadValue(text, value.emplace());
}

template <class T>
T ParseValue(std::string_view text)
{
    T value{};
    ReadValue(text, value);
    return value;
}

/// Runs a step that reads the attribute, and gives what that refuses the element's file and line.
template <class Step>
void ReadingAttribute(const XmlElement& element, std::string_view name, Step step)
{
    try {
        step();
    } catch (const std::invalid_argument& error) {
        element.Fail(std::string(name) + ": " + error.what());
    }
}

/// The element's attribute as a T; fails with the file and line when it is absent or malformed.
template <class T>
T ReadAttribute(const XmlElement& element, std::string_view name)
{
    T value{};
    ReadingAttribute(element, name, [&] { ReadValue(element.Require(name), value); });
    return value;
}

template <class T>
T ReadAttribute(const XmlElement& element, std::string_view name, T fallback)
{
    return element.Find(name) ? ReadAttribute<T>(element, name) : fallback;
}

} // namespace tw
