/*
 * Tests that the map reader explains a faulty recipe and that the painted maps can be told apart.
 * The first test feeds XML text to the reader and opens no window; the second opens an offscreen
 * one, registers the thumbnails and compares each picture with those before it.
 */
#include "art/scenery/MapRecipe.h"

#include "art/scenery/MapThumbnails.h"
#include "core/Assets.h"
#include "core/Shutdown.h"
#include "engine/paint/Sprite.h"
#include "platform/Window.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Maps : public testing::Test {
protected:
    // The shutdown runs before the members are destroyed, so the window still exists while it does
    // its work.
    ~Maps() override { RunShutdown(); }

    std::optional<Window> window;
};

TEST_F(Maps, AFaultyRecipeNamesItsFileLineAndReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<Cloud/>", "holds no <Cloud>"},
        {"<Land bearings='10 -10' distance='100' rise='2'/>", "left to right"},
        {"<Land bearings='0 10' distance='0' rise='2'/>", "distance"},
        {"<Land bearings='0 10' distance='100' rise='2' snow='1'/>", "\"snow\""},
        {"<Land bearings='0 10' distance='100' rise='2' rock='grey'/>", "rock"},
        {"<Land bearings='0 10' distance='100' rise='2'><Grove kind='OAK'/></Land>", "kind"},
        {"<Props layer='FLOATING' prop='duck' bearings='0' distance='9'/>", "\"duck\""},
    };
    for (const auto& [line, reason] : cases) {
        const std::string xml = "<Map><Light at='0 9'/><Sky/><Air/><Water/>\n" + line + "</Map>";
        EXPECT_THAT([&] { MapRecipe::Read(XmlElement::Parse(xml, "bay.xml")); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("bay.xml:2"), HasSubstr(reason))));
    }
}

TEST_F(Maps, EveryMapPaintsAndNoTwoLookAlike)
{
    window.emplace(WindowOptions{.offscreen = true});
    RegisterMapThumbnails();
    std::map<std::string, Bitmap> seen;
    for (const std::string& name : MapRecipe::Names()) {
        const Bitmap picture = Sprite::Named("map_thum_" + name).Render({32, 20});
        for (const auto& [otherName, other] : seen) {
            int difference = 0;
            for (size_t i = 0; i < picture.pixels.size(); ++i)
                difference += std::abs(picture.pixels[i] - other.pixels[i]);
            // The mean difference over the stored values must be 11 or more, because the integer
            // division drops the fraction.
            EXPECT_GT(difference / int(picture.pixels.size()), 10) << name << " and " << otherName;
        }
        seen.emplace(name, picture);
    }
    EXPECT_EQ(seen.size(), 13u);
}

} // namespace
} // namespace tw
