/*
 * Drives the engine's basic widgets with simulated taps, drags, wheel turns and keys, and checks
 * layout, touch handling, scrolling and text entry. A test hands markup to Show, which replaces
 * the scene's content with one canvas holding that markup; the test then acts through the driver
 * and reads the outcome through Find and BoundsOf. Positions are canvas units with y growing
 * upwards, on a canvas of 1280 by 720 until a test changes the screen size.
 */
#include "driver/Driver.h"
#include "engine/markup/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/FakePlatformTest.h"
#include "ui/lists/InfiniteScroll.h"

namespace tw {

// GoogleTest picks this overload up by argument-dependent lookup, so it stands outside the unnamed
// namespace. A failed comparison of bounds then prints both corners.
void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

namespace {

using testing::ElementsAre;

class Controls : public FakePlatformTest, public Driver {
protected:
    static void Show(const std::string& content)
    {
        // The old content has to go first: the layout cases reuse the name "it", and a leftover
        // widget could be found in place of the new one.
        Scene::Clear();
        Instantiate(Template::Parse("<Canvas>" + content + "</Canvas>"), Scene::Root());
    }

    static Rect BoundsOf(std::string_view path) { return Find<Widget>(path).CanvasBounds(); }
    static constexpr Vec2 CENTER{640, 360};
};

TEST_F(Controls, TheLayoutPlacesAWidget)
{
    // Margins run top, right, bottom, left: "10 20 30 40" leaves x from 40 to 1260 and y from 30
    // to 710. In the row, the inactive widget takes neither width nor gap, so the growing one gets
    // 1280 - 100 - 60 - 2 * 10 = 1100 units, from 110 to 1210. A grid with columns fills row by
    // row, and one with rows fills column by column, which puts the third of three cells at the
    // top of the second column.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<Widget name="it" margin="10 20 30 40"/>)", {{40, 30}, {1260, 710}}},
        {R"(<Widget name="it" anchor="topRight" size="100 50" margin="10" pos="-5 0"/>)", {{1165, 660}, {1265, 710}}},
        {R"(<Widget name="it" anchor="bottomLeft" padding="5"><Widget size="30 20"/></Widget>)", {{0, 0}, {40, 30}}},
        {R"(<Widget name="it" anchorMin="0.5 0" anchorMax="1 0.25"/>)", {{640, 0}, {1280, 180}}},
        {R"(<Row gap="10"><Widget width="100"/><Widget width="50" active="false"/><Widget name="it" grow="1"/>
            <Widget width="60"/></Row>)",
         {{110, 0}, {1210, 720}}},
        {R"(<Column justify="END" align="CENTER"><Widget name="it" size="80 40"/><Widget height="60"/></Column>)",
         {{600, 60}, {680, 100}}},
        {R"(<Grid columns="4" cell="0 100"><Widget/><Widget/><Widget/><Widget/><Widget/><Widget name="it"/></Grid>)",
         {{320, 520}, {640, 620}}},
        {R"(<Grid rows="2" cell="100 0"><Widget/><Widget/><Widget name="it"/></Grid>)", {{100, 360}, {200, 720}}},
    };
    for (const auto& [content, bounds] : cases) {
        Show(content);
        EXPECT_EQ(BoundsOf("it"), bounds) << content;
    }
}

TEST_F(Controls, TheCanvasGrowsInOneDirectionAndTouchesFollowItsScale)
{
    Show(R"(<Toggle name="it" size="44" anchor="topRight"/>)");
    // The smaller of the two ratios to 1280 by 720 sets the scale, and the other direction grows.
    // For 2048 by 1536 these are 1.6 and 2.13, so the canvas becomes 1280 by 960; for 3840 by 1440
    // the scale is 2 and the width becomes 1920.
    for (const auto& [pixels, corner] :
         {std::pair<glm::ivec2, Vec2>{{2048, 1536}, {1280, 960}}, {{3840, 1440}, {1920, 720}}}) {
        Canvas::SetScreenSize(pixels);
        EXPECT_EQ(BoundsOf("it").max, corner);
        const bool before = Find<Toggle>("it").IsOn();
        // Half of the toggle's 44 units in from its corner is its middle, so the tap lands there
        // only if pixels and units are converted with the new scale.
        TapAt(corner - 22.0f);
        EXPECT_NE(Find<Toggle>("it").IsOn(), before);
    }
}

TEST_F(Controls, ATextWrapsOrShrinksAndMovesItsNeighbours)
{
    Show(R"(<Column width="200"><Text name="wrapping" wrap="true" literal="Short"/><Widget name="below" height="10"/>
            <Text name="single" literal="Much too long for one narrow line"/></Column>)");
    const float before = BoundsOf("below").max.y;
    Find<Text>("wrapping").SetText("Several words that need more than one line");
    // The widget below moves down, towards smaller y, because the column gives the wrapped text
    // more height.
    EXPECT_LT(BoundsOf("below").max.y, before - 20);
    EXPECT_LT(Find<Text>("single").Fitted().FontSize(), 20);
    EXPECT_THAT(TextProblems(), testing::IsEmpty());

    // Shrinking has a limit: 80 wide letters cannot fit into 200 units, and that is reported as
    // one problem.
    Find<Text>("single").SetText(std::string(80, 'W'));
    EXPECT_THAT(TextProblems(), testing::SizeIs(1));
}

TEST_F(Controls, AButtonActsOnlyOnAWholeUncoveredTap)
{
    Show(
        R"(<Button name="it" size="100" anchor="center"/><Widget name="cover" blocksTouches="true" touchable="false"/>)");
    int clicks = 0;
    Button& button = Find<Button>("it");
    button.onClick.Connect([&] { ++clicks; });

    TapAt(CENTER);
    EXPECT_EQ(clicks, 1);
    // One drag starts on the button and ends outside, the other the reverse. Neither is a whole
    // tap, so the count stays at 1.
    Drag(CENTER, CENTER + 200.0f);
    Drag(CENTER + 200.0f, CENTER);
    button.SetInteractable(false);
    TapAt(CENTER);
    button.SetInteractable(true);
    Find<Widget>("cover").SetTouchable(true);
    TapAt(CENTER);
    EXPECT_EQ(clicks, 1);
    // Tap by name refuses a covered widget, whereas TapAt just touches the point and lets the
    // cover take it.
    EXPECT_THROW(Tap("it"), std::runtime_error);
}

TEST_F(Controls, TapsWhoseReleasesComeInTheSameFrameArePressedForAFrameAndActOnceEach)
{
    Show(R"(<Button name="it" size="100" anchor="center"/>)");
    int clicks = 0;
    Find<Button>("it").onClick.Connect([&] { ++clicks; });
    // Posted events carry screen pixels, unlike the driver's helpers, which take canvas units.
    const Vec2 pixels = CENTER * Canvas::PixelsPerUnit();
    for (const auto type : {InputEvent::Type::POINTER_DOWN, InputEvent::Type::POINTER_UP,
                            InputEvent::Type::POINTER_DOWN, InputEvent::Type::POINTER_UP})
        Input::Post({.type = type, .x = pixels.x, .y = pixels.y});

    // What each frame shows: whether the pointer is down, and the clicks so far.
    std::vector<std::pair<bool, int>> frames;
    for (int frame = 0; frame < 4; ++frame) {
        Frames();
        frames.emplace_back(Input::PointerHeld(), clicks);
    }
    // A release waits for the frame after its press. Frame one takes the first press, frame two
    // its release and the second press, and frame three the last release, so the clicks read 0, 1,
    // 2, 2.
    EXPECT_THAT(frames, ElementsAre(std::pair{true, 0}, std::pair{true, 1}, std::pair{false, 2}, std::pair{false, 2}));
}

TEST_F(Controls, TogglesOfAGroupExcludeEachOtherAndTellOnlyRealChanges)
{
    Show(R"(<Row behaviour="ToggleGroup"><Toggle name="a" grow="1" isOn="true"/><Toggle name="b" grow="1"/></Row>)");
    std::vector<std::string> heard;
    for (const std::string name : {"a", "b"})
        Find<Toggle>(name).onValueChanged.Connect(
            [&, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });

    Tap("a");
    Tap("b");
    Find<Toggle>("b").SetIsOn(true);
    // This turns "b" off as well, since the group still allows one toggle on, but neither of them
    // reports it.
    Find<Toggle>("a").SetIsOnWithoutNotify(true);
    EXPECT_THAT(heard, ElementsAre("a off", "b on"));
    EXPECT_FALSE(Find<Toggle>("b").IsOn());

    // The handler switches the group back while "b" is still being selected; the inner change has
    // to win.
    Find<Toggle>("b").onSelected.Connect([] { Find<Toggle>("a").SetIsOn(true); });
    Tap("b");
    EXPECT_TRUE(Find<Toggle>("a").IsOn());
    EXPECT_FALSE(Find<Toggle>("b").IsOn());
}

TEST_F(Controls, AScrollViewTakesTheDragFromItsButtonsAndGoesOnFromWhereCodePutsIt)
{
    Show(
        R"(<ScrollView name="view" size="400" anchor="center"><Column><Button name="row" height="2000"/></Column></ScrollView>)");
    ScrollView& view = Find<ScrollView>("view");
    Find<Button>("row").onClick.Connect([] { ADD_FAILURE() << "scrolling pressed a button"; });

    Press(CENTER);
    MoveTo(CENTER + Vec2(0, 100));
    // Code moves the content in the middle of a drag. The remaining 200 units of the drag must add
    // to the new 500 and give 700, not return to the offset from the start of the drag.
    view.Content().SetAnchoredPosition({0, 500});
    MoveTo(CENTER + Vec2(0, 300));
    // Holding still before the release lets the speed die down, so that no fling follows and 700
    // stays exact enough to check.
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_NEAR(view.Offset(), 700, 1);

    Drag(CENTER, CENTER - Vec2(0, 150), 0.05f);
    Wait(3);
    EXPECT_EQ(view.Offset(), 0) << "a fling coasts, and springs back from beyond the end";
    Wheel(CENTER, -100);
    Wait(1);
    // The content is 2000 high in a view of 400, so the wheel stops at 1600.
    EXPECT_EQ(view.Offset(), 1600);
}

TEST_F(Controls, AHundredEntriesScrollEndToEndWithoutAJump)
{
    Show(R"(<Widget name="row" height="50" active="false"/>
            <ScrollView name="view" behaviour="InfiniteScroll" size="400" anchor="center">
              <Column behaviour="ScrollContent" childTemplate="#row" gap="10"/></ScrollView>)");
    auto& list = Find<InfiniteScroll>("view");
    for (Widget* row : list.InitContentList<Widget>(20, 1, 100)) row->SetActive(true);

    // Where entry 1 would be, judged by the row that is first now.
    const auto travelled = [] {
        const Widget& first = *Find<ScrollView>("view").Content().ChildWidget(0);
        // Rows are reused, so a row's own position jumps while the list does not. Adding 60 units,
        // a row and its gap, for each entry before it cancels the jump: entry 11 with its top 20
        // above the view gives 620.
        return first.CanvasBounds().max.y + float(InfiniteScroll::EntryOf(first) - 1) * 60 - BoundsOf("view").max.y;
    };
    float last = 0;
    // Compares the distance with that of the frame before; 120 units, or two entries, is the limit
    // for one frame.
    Scene::OnFrameStart().Connect(&list,
                                  [&] { EXPECT_LT(std::abs(std::exchange(last, travelled()) - travelled()), 120); });

    for (int i = 0; i < 25; ++i) Drag(CENTER - Vec2(0, 150), CENTER + Vec2(0, 150));
    Wait(3);
    // A hundred entries of 60, less the gap after the last and the 400 in view, leave 5590. The 25
    // drags of 300 units are more than enough to get there.
    EXPECT_NEAR(travelled(), 100 * 60 - 10 - 400, 1);
    for (int i = 0; i < 300; ++i) Wheel(CENTER, 0.3f);
    Wait(1);
    EXPECT_NEAR(travelled(), 0, 1);

    list.InitContentList<Widget>(20, 1, 0);
    EXPECT_FALSE(IsShowing("view/1"));
}

TEST_F(Controls, AFieldCountsAndErasesWholeCharacters)
{
    Show(R"(<TextField name="field" characterLimit="4" width="300" anchor="center"/>)");
    std::string ended;
    Find<InputField>("field").onEndEdit.Connect([&](const std::string& text) { ended = text; });

    Type("ignored");
    Tap("field");
    // The line break is dropped and the limit of four characters shuts out the "b", leaving three
    // Korean letters and "a". The cursor then steps before the "a", and backspace removes one
    // whole letter of several bytes.
    Type("낚시\n왕ab");
    PressKey(Key::LEFT);
    PressKey(Key::BACKSPACE);
    Type("é");
    // A tap outside the field ends the edit, which is what fires onEndEdit.
    TapAt({5, 5});
    EXPECT_EQ(ended, "낚시éa");
}

} // namespace
} // namespace tw
