/*
 * Checks how screens, popups, message boxes, fades, toasts, saved shortcuts and vibration behave
 * together on the real UI managers. The fixture builds the manager and UI root nodes, then opens a
 * counting screen as the lobby, so that the stack starts with one known entry. Tests open further
 * entries through the helpers, act by tap, key or direct call, and compare the stack from bottom
 * to top. Server work is replaced through UIHooks, which lets a test decide when, or whether, a
 * callback comes.
 */
#include "data/GameManager.h"
#include "driver/Driver.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKey.h"
#include "foundation/UtcTime.h"
#include "support/FakePlatformTest.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/Vibration.h"
#include "ui/stack/AnimatedPopup.h"
#include "ui/stack/StackedUI.h"

namespace tw {
namespace {

using testing::ElementsAre;

// A screen that counts how often it is told that it is on top, so that tests can tell a needless
// or missing notice from a correct stack.
class CountingScreen : public StackedUI {
public:
    static void Declare(Binder<CountingScreen>& bind);

    void OnTop() override
    {
        StackedUI::OnTop();
        ++tops;
    }

    int tops = 0;
};

TW_BEHAVIOUR(CountingScreen, StackedUI) {}

/// The real UI root, with a plain screen for the lobby and none of the game behind it.
class Framework : public FakePlatformTest, public Driver {
protected:
    Framework()
    {
        // Set before the roots are built, so that a request for the title made meanwhile gets an
        // empty node.
        UIHooks::Current().createTitle = []() -> Node& { return UIManager::Instance()->Root().Add<Node>(); };
        Instantiate("Managers", Scene::Root());
        Instantiate("UIRoot", Scene::Root());
        lobby = &OpenScreen("lobby");
        StackedUI::mainUI = lobby;
    }

    template <class T>
    static T& Open(const std::string& xml)
    {
        // The markup's outermost node must carry a T, because the result of Get is dereferenced at
        // once.
        T& entry = *Instantiate(Template::Parse(xml), UIManager::Instance()->Root()).Get<T>();
        entry.Open();
        return entry;
    }

    // With isStack false the screen takes the place of the plain screen above the lobby; with true
    // it covers what is open and leaves it in the stack. The bool is formatted as the words true
    // and false, as the markup expects.
    static CountingScreen& OpenScreen(std::string_view name, bool isStack = false)
    {
        return Open<CountingScreen>(
            fmt::format(R"(<ScreenFrame name="{}" behaviour="CountingScreen" isStack="{}"/>)", name, isStack));
    }

    static AnimatedPopup& OpenPopup(std::string_view name)
    {
        return Open<AnimatedPopup>(
            fmt::format(R"(<PopupFrame name="{}" behaviour="AnimatedPopup" height="300"/>)", name));
    }

    // Names of the open entries, the lowest first, so the last name is the one on top.
    static std::vector<std::string> Stack()
    {
        std::vector<std::string> names;
        for (const IStacked* entry : StackManager::Stacks()) names.push_back(entry->GetNode().Name());
        return names;
    }

    static void Ask(std::string text, Action onYes = {}, Action onNo = {})
    {
        PopupManager::Instance()->ShowPopup("", std::move(text), PopupType::YES_NO, std::move(onYes), std::move(onNo));
    }

    Ref<CountingScreen> lobby;
};

TEST_F(Framework, ScreensReplaceOrCoverEachOtherAndCloseByButtonOrBack)
{
    OpenScreen("bait");
    OpenScreen("gear");
    OpenPopup("upgrade");
    Settle();
    OpenScreen("store", true);
    // "gear" has replaced "bait", while "store" covers the other three, which stay in the stack
    // but are hidden.
    EXPECT_THAT(Stack(), ElementsAre("lobby", "gear", "upgrade", "store"));
    EXPECT_FALSE(IsShowing("upgrade") || IsShowing("gear") || IsShowing("lobby"));

    Tap("store/back");
    EXPECT_TRUE(IsShowing("upgrade") && IsShowing("gear"));
    Tap("upgrade/close");
    Back();
    EXPECT_THAT(Stack(), ElementsAre("lobby"));
    EXPECT_TRUE(IsShowing("lobby"));
}

TEST_F(Framework, ClosingRemovesTheClosersOwnEntryOnce)
{
    CountingScreen& gear = OpenScreen("gear");
    int closings = 0;
    gear.onBack.Connect([&] { ++closings; });
    OpenPopup("popup");
    lobby->tops = 0;

    // "gear" lies below the popup here. Closing must take out the entry that asks for it and not
    // the top one, and the second call must neither remove another entry nor report again.
    gear.BackCauseOpen();
    gear.BackCauseOpen();
    EXPECT_THAT(Stack(), ElementsAre("lobby", "popup"));
    EXPECT_EQ(closings, 1);
    // The popup stays on top throughout, so the lobby must hear nothing.
    EXPECT_EQ(lobby->tops, 0);
}

TEST_F(Framework, AnOpeningPopupIgnoresBackButClosesAfterwardsWhenAskedTo)
{
    AnimatedPopup& popup = OpenPopup("popup");
    popup.OnBackIsPoppup = true;
    lobby->tops = 0;
    // Both requests come while the popup is still opening. It is still showing after half a second
    // and has gone by 0.7 seconds, without the lobby being told that it is on top.
    popup.Back();
    PressKey(Key::ESCAPE);
    Wait(0.5f);
    EXPECT_TRUE(IsShowing("popup"));
    Wait(0.2f);
    EXPECT_THAT(Stack(), ElementsAre("lobby"));
    EXPECT_EQ(lobby->tops, 0);
}

TEST_F(Framework, PopToClosesAPopupThatRefuses)
{
    // This hook never calls back, so the reward popup keeps waiting for its packs and would refuse
    // an ordinary Back. PopTo has to remove it all the same.
    UIHooks::Current().syncCardpacks = [](const Action&) {};
    OpenScreen("gear");
    RewardPopup::Create({SortID::PACK_ROD_RARE, 100, 1});
    StackManager::PopTo(lobby);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("lobby"));
}

TEST_F(Framework, OpeningAStackedScreenBringsItBackAndLeavesTheMessageBox)
{
    OpenScreen("gear");
    OpenPopup("popup");
    Ask("Sure?");
    lobby->tops = 0;
    // The lobby is in the stack already, so opening it takes away what lies above it instead of
    // adding a second entry. The message box is the exception, and the lobby is told once that it
    // is on top.
    lobby->Open();
    EXPECT_THAT(Stack(), ElementsAre("lobby", "MessageBox"));
    EXPECT_EQ(lobby->tops, 1);
    EXPECT_TRUE(IsShowing("lobby") && IsShowing("MessageBox"));
}

TEST_F(Framework, AMessageBoxSurvivesASceneChangeWithoutTakingTheNewLobbyAlong)
{
    Ask("Sure?");
    UIManager::Instance()->LoadScene(UIManager::SceneState::BATTLE_TO_ENTRY, false);
    // The old lobby leaves the stack with its scene; the box alone is carried over.
    EXPECT_THAT(Stack(), ElementsAre("MessageBox"));
    OpenScreen("next");
    Tap("MessageBox/yesButton");
    EXPECT_THAT(Stack(), ElementsAre("next"));
}

TEST_F(Framework, BackAnswersTheMessageBoxAndNotWhatOpenedBehindIt)
{
    bool declined = false;
    Ask("Sure?", {}, [&] { declined = true; });
    OpenScreen("gear");
    // The box was opened before "gear" but still receives Back, which counts as the answer no.
    Back();
    EXPECT_TRUE(declined);
    EXPECT_THAT(Stack(), ElementsAre("lobby", "gear"));
}

TEST_F(Framework, AReplacedMessageBoxComesBack)
{
    std::string answers;
    Ask("first", [&] { answers += "first yes"; });
    Ask("second", {}, [&] { answers += "second no, "; });
    // The second question hides the first without answering it. Declining the second brings the
    // first back with its own callbacks, as the answers in order show.
    Back();
    EXPECT_EQ(TextOf("MessageBox/text"), "first");
    Tap("MessageBox/yesButton");
    EXPECT_EQ(answers, "second no, first yes");
    EXPECT_THAT(Stack(), ElementsAre("lobby"));
}

TEST_F(Framework, AFadeBlocksTheBackKeyAndDropsAnotherFade)
{
    OpenScreen("gear");
    std::string ran;
    UIManager& manager = *UIManager::Instance();
    manager.SetFade([&] { ran += "black "; }, [&] { ran += "clear"; });
    // The first fade is still running, so this request is dropped together with its callback and
    // not queued.
    manager.SetFade([&] { ran += "dropped"; });
    Frames(2);
    // Sent during the fade; if the key got through, "gear" would be missing from the stack below.
    PressKey(Key::ESCAPE);
    Wait(2);
    EXPECT_EQ(ran, "black clear");
    EXPECT_THAT(Stack(), ElementsAre("lobby", "gear"));
}

TEST_F(Framework, ToastsComeOneAfterAnotherAndTheSeventhIsDropped)
{
    for (const char* text : {"", "1", "2", "3", "4", "5", "6", "7"}) ToastManager::Instance()->SetToast(text);
    std::map<std::string, long> firstSeen;
    // Emplace keeps the first frame in which a text is seen and ignores later ones. Eight seconds
    // leave time for the six toasts to come and go.
    for (; Time::FrameCount() < 8 * Time::FRAME_RATE; Frames())
        for (const std::string& text : TextsIn("Toasts")) firstSeen.emplace(text, Time::FrameCount());

    // Toasts follow at 49 frames: the second starts at 49 and the third at 98. The map sorts by
    // text, which here is also the order of appearance.
    EXPECT_THAT(firstSeen, ElementsAre(testing::Pair("1", 0), testing::Pair("2", 49), testing::Pair("3", 98),
                                       testing::Key("4"), testing::Key("5"), testing::Key("6")));
    EXPECT_THAT(TextsIn("Toasts"), testing::IsEmpty());
}

TEST_F(Framework, AToastRisesClearOfThePopupsTitle)
{
    for (const char* height : {"240", "420", "640"}) {
        AnimatedPopup& popup = Open<AnimatedPopup>(fmt::format(
            R"(<PopupFrame name="popup" behaviour="AnimatedPopup" title="common_ok" height="{}"/>)", height));
        // Popup height and screen shape both shift the title relative to the toast, so each height
        // is tried on each shape.
        for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
            Canvas::SetScreenSize(screen);
            Settle();
            ToastManager::Instance()->SetToast("Saved");
            // Looks at each frame of the toast's life, because an overlap could occur during the
            // rise and be gone at the end.
            for (; IsShowing("ToastElement"); Frames()) {
                const Rect title = Find<Widget>("popup/title").CanvasBounds();
                EXPECT_TRUE(Find<Widget>("ToastElement").CanvasBounds().Intersection(title).Empty())
                    << "a popup " << height << " high at " << screen.x << "x" << screen.y;
            }
        }
        // The popup has to be gone before the next height, as the next one has the same name and
        // would be looked up by it.
        popup.Close();
        Settle();
    }
}

TEST_F(Framework, ToastsGoOnAfterTheClockIsSetBack)
{
    ToastManager::Instance()->SetToast("before");
    // An hour back puts the first toast's time in the future. The second must not wait for the
    // clock to catch up: no frame runs before the check, and both are there.
    UtcTime::SetServerTime(UtcTime::NowMillis() - MILLIS_PER_HOUR);
    ToastManager::Instance()->SetToast("after");
    EXPECT_THAT(TextsIn("Toasts"), ElementsAre("before", "after"));
}

TEST_F(Framework, ARewardPopupStaysUntilItsAnimationOrItsPacksAreDone)
{
    int closings = 0;
    RewardPopup::Create({SortID::GOLD, 0, 1500}, [&] { ++closings; });
    EXPECT_THAT(TextsIn("RewardPopup/rewardLists"), ElementsAre("1500"));
    // Too early: the popup's animation is still running, so Back is ignored. A second later the
    // same call closes it.
    Back();
    EXPECT_EQ(closings, 0);
    Wait(1);
    Back();
    EXPECT_EQ(closings, 1);

    Action packsArrive;
    // Keeps the callback instead of calling it, so the test chooses the moment at which the packs
    // arrive.
    UIHooks::Current().syncCardpacks = [&](Action onDone) { packsArrive = std::move(onDone); };
    RewardPopup::Create({SortID::BANNER_BAIT_RARE, 100, 30}, [&] { ++closings; });
    EXPECT_THAT(TextsIn("RewardPopup/rewardLists"), ElementsAre("1"));
    Wait(1);
    // The animation is over by now, but the packs are still outstanding, so the popup stays until
    // packsArrive runs.
    Back();
    EXPECT_EQ(closings, 1);
    packsArrive();
    Tap("RewardPopup/ok");
    EXPECT_EQ(closings, 2);
}

TEST_F(Framework, ASavedShortcutRunsOnceAndADamagedOneNotAtAll)
{
    UIManager& manager = *UIManager::Instance();
    std::vector<uint64_t> equipped;
    UIHooks::Current().equipBait = [&](uint64_t idx, const Action& onDone) {
        equipped.push_back(idx);
        onDone();
    };
    // The largest 64-bit value shows that the item's number survives being saved without loss.
    manager.SaveShortcutUI(ShortcutID::EQUIP, uint16_t(SortID::BAIT), UINT64_MAX);
    EXPECT_TRUE(manager.LoadShortcutUI());
    // Running the shortcut has used it up: nothing is left to open, to wait for or to load again.
    EXPECT_FALSE(manager.CheckShortcutOpenUI() || manager.IsLoading() || manager.LoadShortcutUI());

    manager.SaveShortcutUI(ShortcutID::EQUIP, uint16_t(SortID::BAIT), 1);
    Prefs::SetString(PrefKey::ShortcutItemIDX, "one");
    // A number that cannot be read makes loading fail and also removes the saved shortcut, so it
    // is not tried again at the next start.
    EXPECT_FALSE(manager.LoadShortcutUI() || Prefs::HasKey(PrefKey::ShortcutMainID));
    EXPECT_THAT(equipped, ElementsAre(UINT64_MAX));
}

TEST_F(Framework, NamesAndFiguresFollowTheirRules)
{
    for (const int kind : {52, 201, 303, 405}) EXPECT_EQ(UIManager::CheckCardpackType(SortID(kind)), SortID::BAIT);
    for (const int kind : {50, 98, 108, 205, 406}) EXPECT_EQ(UIManager::CheckCardpackType(SortID(kind)), SortID::NONE);
    for (const auto& [kind, key] :
         {std::pair{53, "cardtype1"}, {202, "fishtype1"}, {96, "fishtype2"}, {92, "cardtype2"}})
        EXPECT_EQ(UIManager::CardpackGrade(SortID(kind)), Localization::Get(key));

    EXPECT_EQ(UIManager::StoreIconName(SortID::JEWEL, 1203), "Store_gem_item_03");
    EXPECT_EQ(UIManager::CurrencyIconName(SortID::FREE), "");
    EXPECT_EQ(UIManager::ProfileIconName(24), "ico_profile_base_00");
    EXPECT_EQ(UIManager::GetSpriteWithFlagAtlaas("XYZ").Name(), "FLAG");
    // 0.0625 lies exactly between two figures of three decimals and goes to the even one, 0.062.
    EXPECT_EQ(UIManager::FishWeight(0.0625), "0.062 kg");
    // Has to come after the check in kilograms, since the setting changes what FishWeight returns
    // from here on.
    GameManager::SetPoundOn(true);
    EXPECT_EQ(UIManager::FishWeight(1), "2.205 lb");
}

TEST_F(Framework, ARepeatingVibrationStartsOnceAndOutranksTheTensionLock)
{
    Vibration& vibration = *Vibration::Instance();
    vibration.Cancel();
    vibration.VibrateFever();
    vibration.VibrateFever();
    vibration.VibrateTensionLock();
    vibration.Cancel();
    vibration.VibrateTensionLock();
    GameManager::SetVibration(false);
    vibration.VibrateShake();
    // The second fever call does not restart the pattern, and the tension lock is ignored while
    // the fever runs. Once that is cancelled the lock gets through; the shake does not, as
    // vibration is switched off by then.
    EXPECT_THAT(Device().vibrations, ElementsAre(Waveform{{100, 50, 150}, 1}, Waveform{{100, 40, 60}, 1}));
    // Cancel is called twice, but the first call finds nothing running and does not reach the
    // device.
    EXPECT_EQ(Device().vibrationCancels, 1);
}

} // namespace
} // namespace tw
