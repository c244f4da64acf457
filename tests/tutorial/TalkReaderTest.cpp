/*
 * Feeds the talk reader one broken script after another and checks that each error names the place
 * and the cause.
 */
#include "core/Assets.h"
#include "engine/base/Xml.h"
#include "tutorial/talk/TalkEvent.h"

#include <gmock/gmock.h>

namespace tw {

// Each case breaks one rule and gives a part of the message that tells it from the others.
TEST(TalkReader, AMistakeNamesItsLineAndItsReason)
{
    const std::pair<std::string, std::string> cases[]{
        {R"(<Talk id="2"><Character></Talk>)", "mismatch"},
        {R"(<Talk><Character/><Close/></Talk>)", "id"},
        {R"(<Talk id="two"><Character/><Close/></Talk>)", "two"},
        {R"(<Talk id="1"><Character/><Close/></Talk>)", "another talk"},
        {R"(<Talk id="2"/>)", "begins with a Character"},
        {R"(<Talk id="2"><Dialogue key="a"/><Close/></Talk>)", "begins with a Character"},
        {R"(<Talk id="2"><Character/><Dialogue key="a"/></Talk>)", "ends with Close"},
        {R"(<Talk id="2"><Character/><Song/><Close/></Talk>)", "holds Character, Dialogue and Close"},
        {R"(<Talk id="2"><Character/><Dialogue/><Close/></Talk>)", "key"},
        {R"(<Talk id="2"><Character emotion="Bored"/><Close/></Talk>)", "Bored"},
        {R"(<Talk id="2"><Character mood="Happy"/><Close/></Talk>)", "mood"},
    };
    for (const auto& [talk, reason] : cases) {
        // A good talk fills the first line and the broken one stands on the second, so the error
        // must start with "t.xml:2:". The good one has id 1, which is what the repeated id clashes
        // with.
        const std::string script = "<Talks><Talk id=\"1\"><Character/><Close/></Talk>\n" + talk + "</Talks>";
        // Parsing happens inside the lambda, as the mismatched tag already fails there.
        EXPECT_THAT(
            [&] { ReadTalkEvents(XmlElement::Parse(script, "t.xml")); },
            testing::ThrowsMessage<AssetError>(AllOf(testing::StartsWith("t.xml:2:"), testing::HasSubstr(reason))))
            << talk;
    }
}

} // namespace tw
