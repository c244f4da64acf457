/*
 * Reads a species' XML over one of the plans in models/fish/plans.xml and checks the recipe that
 * comes out, or the message of the error thrown. A test writes just the attributes and parts it is
 * about, and Read() sets them into an otherwise complete Fish element. Expected shapes are taken
 * from a second reading over a plan rather than written out as numbers, so they follow the plans
 * when those are edited.
 */
#include "art/fish/RecipeReader.h"

#include "core/Assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

/// A species over that plan, whose own element is on line 1 and whose parts are on line 3.
FishRecipe Read(std::string_view attributes, std::string_view parts)
{
    const std::string xml = fmt::format(R"(<Fish id="1" length="40" jump="small1" finish="f1" {}>
        <Skin colors="#000000 #404040 #808080 #FFFFFF"/>
        {}</Fish>)",
                                        attributes, parts);
    return RecipeReader(XmlElement::Load("models/fish/plans.xml")).Read(XmlElement::Parse(xml, "new.xml"));
}

FinRecipe TailOf(const FishRecipe& recipe)
{
    // The recipe must have a tail, since the result of the search is dereferenced unchecked. The
    // fin is returned by value, so it outlives a recipe that is itself a temporary.
    return *std::ranges::find(recipe.fins, FinPlace::TAIL, &FinRecipe::place);
}

TEST(RecipeReader, ASpeciesChangesOnlyWhatItNames)
{
    const FishRecipe plain = Read(R"(plan="perch")", "");
    const FishRecipe changed = Read(R"(plan="perch" without="Pelvic")", R"(<Tail size="40"/><Body depth="200"/>)");
    // Sizes are written in hundredths, so 40 is read as 0.4. A depth of 200 likewise doubles the
    // plan's back, while the width, which is not named, stays.
    EXPECT_FLOAT_EQ(TailOf(changed).size, 0.4f);
    EXPECT_EQ(TailOf(changed).edge, TailOf(plain).edge);
    EXPECT_FLOAT_EQ(changed.body.back[2], plain.body.back[2] * 2);
    EXPECT_EQ(changed.body.width, plain.body.width);
    // Changing the tail alters the plan's fin in place and adds none, so the count falls by the
    // one fin left out.
    EXPECT_EQ(changed.fins.size(), plain.fins.size() - 1);
}

TEST(RecipeReader, ANewFinShapeLeavesNothingOfThePlansShape)
{
    // The carp's plan reshapes the edge of its tail, and the sturgeon's gives its tail rays.
    const std::string_view tail = R"(<Tail shape="crescent"/>)";
    // Two plans with different tails must agree once both are given the same shape.
    EXPECT_EQ(TailOf(Read(R"(plan="carp")", tail)).edge, TailOf(Read(R"(plan="perch")", tail)).edge);
    EXPECT_EQ(TailOf(Read(R"(plan="sturgeon")", tail)).rays, 0);
}

TEST(RecipeReader, AFaultNamesItsFileAndLine)
{
    const std::string_view perch = R"(plan="perch")";
    const std::array<std::string_view, 3> cases[] = {
        {R"(plan="whale")", "", "new.xml:1: plan: there is no plan 'whale'"},
        {R"(plan="ray" without="Tail")", "", "new.xml:1: without"},
        {perch, "<Wheel/>", "new.xml:3: <Wheel> is no part"},
        {perch, R"(<Eye sise="3"/>)", "new.xml:3:"},
        {perch, R"(<Eye iris="blueish"/>)", "new.xml:3: iris"},
        {perch, R"(<Tail shape="screw"/>)", "new.xml:3: shape"},
        {perch, R"(<Tail edge="100"/>)", "new.xml:3: edge"},
        {perch, R"(<Dorsal at="60 30"/>)", "new.xml:3: at"},
        {perch, R"(<Body back="0 5 5"/>)", "new.xml:3: back"},
        {perch, R"(<Skin colors="#000000 #FFFFFF"/>)", "new.xml:3: colors"},
        {perch, R"(<Skin levels="1 2 3 4 5 6 7 8 9"/>)", "new.xml:3: levels"},
        {perch, R"(<Spots color="#000000" size="0"/>)", "new.xml:3: size"},
        {perch, R"(<Spots color="#000000" size="2" cover="0"/>)", "new.xml:3: cover"}};
    // Messages are matched by a part of their text, so a case may pin no more than the place, as
    // the misspelled "sise" does.
    for (const auto& [attributes, parts, message] : cases)
        EXPECT_THAT([&] { Read(attributes, parts); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)))
            << parts;
}

} // namespace
} // namespace tw
