/*
 * Reads the written forms of insets, lengths and spots, and leaves the numbers in them to
 * ParseValue.
 */
#include "engine/ui/LayoutRules.h"

#include "engine/base/Values.h"

namespace tw {

void ReadValue(std::string_view text, Insets& value)
{
    const auto sides = ParseValue<std::vector<float>>(text);
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) RefuseValue(text, "one, two or four numbers");
    // The remainders repeat a short list: "4 8" gives top 4, right 8, bottom 4 and, from sides[3 %
    // 2], left 8.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

void ReadValue(std::string_view text, Length& value)
{
    if (text == "fit")
        value = {Length::Mode::FIT};
    else if (text == "fill")
        value = {Length::Mode::FILL};
    else if (text == "auto")
        value = {};
    else
        value = {Length::Mode::FIXED, ParseValue<float>(text)};
}

void ReadValue(std::string_view text, Spot& value)
{
    constexpr std::string_view NAMES[] = {"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                          "right",      "topLeft", "top",         "topRight"};
    const auto index = std::ranges::find(NAMES, text) - NAMES;
    // The names run in rows of three from the bottom up, so "right", at index 5, becomes (2, 1) *
    // 0.5 = (1, 0.5).
    value.fraction = index < std::ssize(NAMES) ? Vec2(index % 3, index / 3) * 0.5f : ParseValue<Vec2>(text);
}

} // namespace tw
