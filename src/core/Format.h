#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

/// The marks with which numbers are written for the reader. The first values are English ones, which hold until a
/// language is chosen; from then on log lines written with Format take the language's marks too.
struct NumberMarks {
    std::string group = ",";
    std::string decimal = ".";
    /// The fewest digits that a number has before it is grouped at all: 1000 and 10 000 where it is 2.
    size_t minimumGrouping = 1;
};

/// Sets the marks of the N and F styles and of plain real numbers, until shutdown; main thread only. Plain integers and
/// the D style are never grouped, so ids, keys and counts keep their digits.
void SetNumberMarks(NumberMarks marks);

/// One value for a placeholder: an integer, a real number or a text.
class FormatArg {
public:
    FormatArg(std::signed_integral auto number) : value(int64_t{number}) {}
    FormatArg(std::unsigned_integral auto number) : value(uint64_t{number}) {}
    FormatArg(std::floating_point auto number) : value(number) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    /// The value written in a style (see Format). A text, or a style that is not known, gives the plain form.
    std::string Write(std::string_view style) const;

private:
    std::variant<int64_t, uint64_t, float, double, std::string> value;
};

/// Format for values that are collected at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders "{0}", "{1:style}" of a text; "{{" and "}}" stand for braces. The styles, in either case:
///
///     D3  at least three digits      F1  one decimal      N0  thousands separators, no decimals
///
/// The separators are those of SetNumberMarks.
///
/// Patterns are downloaded, so none is refused: a placeholder that is malformed or has no value stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

/// 1234567 gives "1,234,567" with the first marks.
inline std::string Thousands(const FormatArg& number)
{
    return number.Write("N0");
}

/// The numbers in decimal between commas, as lists of indexes travel and are stored.
template <class Numbers>
std::string JoinNumbers(const Numbers& numbers)
{
    std::string text;
    for (const auto number : numbers) text.append(text.empty() ? "" : ",").append(std::to_string(number));
    return text;
}

} // namespace tw
