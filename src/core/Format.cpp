/*
 * Fills the placeholders of a pattern with values written in the reader's number marks. FormatList
 * walks the pattern and hands what stands between braces to Fill, which picks the argument and
 * calls its Write; that leads to the WriteValue for the held type. Styled numbers pass through
 * Digits, where sign, whole part and fraction stay apart until Text joins them. The marks are
 * shared by all calls.
 */
#include "core/Format.h"

#include "core/Shutdown.h"
#include "core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace tw {

namespace {

constexpr unsigned defaultDecimals = 2;
constexpr unsigned maxDigits = 32;
constexpr size_t groupLength = 3;

NumberMarks marks;
const ResetOnShutdown reset{marks};

/// A number's sign and its digits on either side of the point.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;

    explicit Digits(std::string_view text) : negative(text.starts_with('-'))
    {
        // The flag counts as 1 or 0 here, so just a minus sign is dropped.
        const auto parts = Split(text.substr(negative), '.');
        whole = parts.front();
        if (parts.size() > 1) fraction = parts.back();
    }

    void Group()
    {
        // With minimumGrouping 1, 1000 is grouped; with 2, it stays whole and 10000 is grouped.
        if (whole.size() < groupLength + marks.minimumGrouping) return;
        // Works from the right, so a mark already inserted does not move the next place: 1234567
        // becomes 1234,567 and then 1,234,567.
        for (size_t at = whole.size(); at > groupLength;) whole.insert(at -= groupLength, marks.group);
    }

    std::string Text() const
    {
        const std::string magnitude = fraction.empty() ? whole : whole + marks.decimal + fraction;
        // A number rounded to zero loses its sign: -0.001 with F2 gives 0.00.
        const bool isZero = magnitude.find_first_of("123456789") == std::string::npos;
        return negative && !isZero ? '-' + magnitude : magnitude;
    }
};

template <class T>
Digits WithDecimals(T number, unsigned decimals)
{
    if constexpr (std::is_floating_point_v<T>) {
        return Digits(fmt::format("{:.{}f}", number, decimals));
    } else {
        // Integers are not turned into real numbers, which could lose digits of a 64-bit value.
        Digits digits(fmt::to_string(number));
        digits.fraction.assign(decimals, '0');
        return digits;
    }
}

/// The shortest form that reads back as the same number, with the reader's decimal mark.
template <class T>
std::string Plain(T number)
{
    std::string text = fmt::to_string(number);
    if constexpr (std::is_floating_point_v<T>) {
        if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, marks.decimal);
    }
    return text;
}

template <class T>
std::string WriteValue(T number, std::string_view style)
{
    if (style.empty()) return Plain(number);
    const auto count = ParseNumber<unsigned>(style.substr(1));
    // A letter alone takes its default count; a count that does not parse or exceeds maxDigits
    // gives the plain form.
    if (style.size() > 1 && (!count || *count > maxDigits)) return Plain(number);

    switch (style.front()) {
    case 'D':
    case 'd': {
        Digits digits = WithDecimals(number, 0);
        // The sign is not counted in the width: D3 writes -7 as -007.
        digits.whole = fmt::format("{:0>{}}", digits.whole, count.value_or(0));
        return digits.Text();
    }
    case 'F':
    case 'f': return WithDecimals(number, count.value_or(defaultDecimals)).Text();
    case 'N':
    case 'n': {
        Digits digits = WithDecimals(number, count.value_or(defaultDecimals));
        digits.Group();
        return digits.Text();
    }
    default: return Plain(number);
    }
}

std::string WriteValue(const std::string& text, std::string_view)
{
    return text;
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args)
{
    const size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= args.size()) return std::nullopt;
    return args[*index].Write(placeholder.substr(std::min(colon + 1, placeholder.size())));
}

} // namespace

void SetNumberMarks(NumberMarks next)
{
    marks = std::move(next);
}

std::string FormatArg::Write(std::string_view style) const
{
    return std::visit([style](const auto& held) { return WriteValue(held, style); }, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string text;
    while (!pattern.empty()) {
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (!isEscape && pattern.front() == '{') {
            // Stops at either brace, so a second opening brace leaves the first as text: "{a{0}"
            // with 5 gives "{a5".
            const size_t end = pattern.find_first_of("{}", 1);
            const bool isClosed = end != std::string_view::npos && pattern[end] == '}';
            if (const auto filled = isClosed ? Fill(pattern.substr(1, end - 1), args) : std::nullopt) {
                // The value goes straight to the output and is not itself searched for
                // placeholders.
                text += *filled;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(isEscape ? 2 : 1);
    }
    return text;
}

} // namespace tw
