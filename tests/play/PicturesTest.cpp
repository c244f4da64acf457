#include "driver/Angler.h"
#include "engine/base/Background.h"
#include "engine/paint/Painter.h"
#include "engine/paint/PictureFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "lobby/hub/MainUI.h"
#include "platform/Fakes.h"
#include "platform/Platform.h"
#include "player/quest/Quest.h"
#include "rival/Contests.h"
#include "server/Arranger.h"
#include "support/Play.h"
#include "ui/MenuID.h"
#include "ui/UIIcons.h"
#include "ui/UIManager.h"
#include "ui/stack/StackManager.h"
#include "ui/stack/StackedUI.h"

#include <fmt/ranges.h>

namespace tw {
namespace {

/// The icons that say what a figure counts: gold, jewels, energy and the other currencies.
bool IsCurrencyIcon(const std::string& name)
{
    for (const SortID kind : {SortID::GOLD, SortID::JEWEL, SortID::XP, SortID::ENERGY, SortID::RP, SortID::PEARL})
        if (name == UIIcons::CurrencyIconName(kind)) return true;
    return false;
}

/// A balance, a price or a count: digits, and no word.
bool IsFigure(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return std::ranges::any_of(text, isDigit) && std::ranges::none_of(text, isLetter);
}

/// Whether some pixel within the label's box has the label's colour.
bool Shows(const Bitmap& shot, Text& label)
{
    constexpr float CLOSEST = 0.06f;
    const float scale = Canvas::PixelsPerUnit();
    const Rect box = label.CanvasBounds();
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(box.min * scale)), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(box.max * scale)), glm::ivec2(shot.width, shot.height));
    const Color ink = label.GetColor();
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color pixel = shot.Get(x, shot.height - 1 - y);
            if (std::max({std::abs(pixel.r - ink.r), std::abs(pixel.g - ink.g), std::abs(pixel.b - ink.b)}) < CLOSEST)
                return true;
        }
    }
    return false;
}

class Pictures : public Play {
protected:
    /// As many pictures as the background threads start in a frame on a busy machine.
    static constexpr int PICTURES_A_FRAME = 2;

    ~Pictures() override { Background::Allow(std::nullopt); }

    /// A player past the tutorial with the second fishery open, in a lobby whose pictures have all come.
    void StartWithTwoFisheries()
    {
        StartInLobby([](server::Arranger& account) {
            account.SkipTutorial();
            account.ReachLevel(7);
            account.OpenFishery(200);
        });
        ClosePopups();
        ExpectPicturesSoon("lobby");
    }

    /// Draws as the game's window does, on a machine so busy that the background threads start only two pictures a
    /// frame, and expects every sprite of the screen to show within a second.
    void ExpectPicturesSoon(std::string_view screen)
    {
        constexpr int MOST_FRAMES = 60;
        KeepFramesShort();
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            Background::Allow(PICTURES_A_FRAME);
            Frames();
            Draw();
            for (const std::string& figure : FiguresWithoutTheirIcons())
                ADD_FAILURE() << screen << " showed " << figure << " in frame " << frame;
            if (SpritesAwaited().empty()) return;
        }
        ADD_FAILURE() << screen << " still lacks " << fmt::format("{}", SpritesAwaited());
    }

    /// Goes on drawing in the same way for that many frames, and fails each frame that leaves out a picture that the
    /// screen showed before, as one let go of while a popup lies over it.
    void ExpectPicturesKept(std::string_view screen, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Background::Allow(PICTURES_A_FRAME);
            Frames();
            Draw();
            if (const std::vector<std::string> awaited = SpritesAwaited(); !awaited.empty())
                ADD_FAILURE() << screen << " lacks " << fmt::format("{}", awaited) << " in frame " << frame;
        }
    }

    /// The figures that the last frame showed beside a currency's icon that it left out, such as a balance without its
    /// coin.
    std::vector<std::string> FiguresWithoutTheirIcons()
    {
        const std::vector<std::string> awaited = SpritesAwaited();
        std::vector<std::pair<Text*, std::string>> suspects;
        for (Image* icon : Canvas::Current()->GetAllInChildren<Image>()) {
            const std::string& name = icon->GetSprite().Name();
            // The same sprite may show at another size elsewhere, while this image waits.
            const bool waits = !icon->PictureShown() && std::ranges::find(awaited, name) != awaited.end();
            if (!IsCurrencyIcon(name) || !icon->ActiveInHierarchy() || !waits) continue;
            for (Text* text : icon->Parent()->GetAllInChildren<Text>())
                if (text->ActiveInHierarchy() && IsFigure(text->GetText())) suspects.emplace_back(text, name);
        }
        if (suspects.empty()) return {};

        const Bitmap shot = Shown();
        std::vector<std::string> shown;
        for (const auto& [text, icon] : suspects)
            if (Shows(shot, *text)) {
                std::string path;
                for (const Node* n = text; n; n = n->Parent()) path = n->Name() + "/" + path;
                shown.push_back(fmt::format("'{}' without {} at {}", text->GetText(), icon, path));
            }
        return shown;
    }

    /// Draws as the game's window does until a lobby has shown uncovered for half a second, after one that showed at
    /// the start has gone, and gives the frames on the way that were all but black.
    std::vector<int> BlackFramesUntilTheLobby()
    {
        constexpr int MOST_FRAMES = 60 * 30;
        constexpr int FRAMES_OF_LOBBY = 30;
        constexpr float DARKEST = 0.02f;
        KeepFramesShort();
        const auto inLobby = [] {
            return StackedUI::mainUI && StackManager::Contains(*StackedUI::mainUI) &&
                   !UIManager::Instance()->IsCovered();
        };
        bool left = !inLobby();
        std::vector<int> blackFrames;
        for (int frame = 0, lobbyFrames = 0; lobbyFrames < FRAMES_OF_LOBBY; ++frame) {
            if (frame >= MOST_FRAMES) {
                ADD_FAILURE() << "no lobby after " << frame << " frames";
                break;
            }
            Frames();
            const Bitmap shot = Screenshot();
            const Color mean = shot.Mean(0, 0, shot.width, shot.height);
            if (std::max({mean.r, mean.g, mean.b}) < DARKEST) blackFrames.push_back(frame);
            left = left || !inLobby();
            lobbyFrames += left && inLobby();
        }
        return blackFrames;
    }
};

// Each screen as it opens, and the lobby again after it, whose pictures may have made way for the screen's.
TEST_F(Pictures, EveryScreenShowsItsPicturesSoon)
{
    StartWithTwoFisheries();
    Tap("MainUI/store");
    for (const std::string tab : {"special", "jewel", "bait", "expitem", "gold", "energy", "cardpack"}) {
        Tap("StoreUI/" + tab + "Tab");
        ExpectPicturesSoon("store " + tab);
    }
    ClosePopups();
    for (const std::string button :
         {"gear", "bait", "aquarium", "pass", "rival", "champ", "starterPack", "legendPack", "fishery"}) {
        Tap("MainUI/" + button);
        ExpectPicturesSoon(button);
        ClosePopups();
        ExpectPicturesSoon("lobby again");
    }
    // Screens of many small models: fish and their record holders.
    for (const MenuID menu : {MenuID::FISHERYSTAR, MenuID::FISHERYRANKING}) {
        UIManager::Instance()->OpenStackedUI(menu, "100");
        WaitUntil([] { return StackManager::Peek() != StackedUI::mainUI.Get(); }, EnumName(menu));
        ExpectPicturesSoon(EnumName(menu));
        ClosePopups();
        ExpectPicturesSoon("lobby again");
    }

    UIManager::Instance()->GoBattle(200, GameMode::PVE);
    WaitUntilGone("MainUI/cast");
    WaitForLobby();
    ClosePopups();
    ExpectPicturesSoon("lobby of the second fishery");
    Tap("MainUI/gear");
    ExpectPicturesSoon("gear of the second fishery");
    ClosePopups();
    Tap("QuickMainQuest/quest");
    ExpectPicturesSoon("main quest of the second fishery");
}

// The screens that come after a fight, a quest and a rival battle, which show what was won, and the lobby after a
// change of language, whose labels and so the places of its pictures change.
TEST_F(Pictures, EveryResultAndRewardShowsItsPicturesSoon)
{
    StartInLobby(Contender);
    ClosePopups();
    LandAFish();
    ExpectPicturesSoon("fight result");
    Tap("CatchResult/sell");
    WaitForLobby();
    ClosePopups();

    Account().SetMainQuest(1004, true);
    Quest::Instance().SyncMyQuestMain([](const Reply&) { MainUI::Instance()->OnTop(); });
    WaitFor("MainQuestPopup");
    ExpectPicturesSoon("quest complete");
    Tap("MainQuestPopup/claim");
    WaitFor("RewardPopup");
    ExpectPicturesSoon("rewards");
    ClosePopups();

    Localization::SetLanguage("DE");
    MainUI::Instance()->UpdateFisherySelect();
    ExpectPicturesSoon("lobby in another language");
    Tap("MainUI/gear");
    ExpectPicturesSoon("gear in another language");
    ClosePopups();

    OpenRivals(*this);
    StartRivalBattle(*this);
    LandAFish(Contest::Instance().RivalBattleInfo()->fish1Target);
    Tap("CatchResult/sell");
    Tap("RivalBattleInfo/retry");
    Back();
    Back();
    Back();
    SkipTime(5 * server::MINUTE_MS);
    WaitFor("RivalBattleOverPopup");
    ExpectPicturesSoon("rival battle over");
}

// A popup that opens over a screen of cards, with a large picture of one of them made in pieces, leaves the cards
// behind it their pictures for as long as it stays open, after other screens have filled the atlas.
TEST_F(Pictures, TheCardsBehindAPopupKeepTheirPictures)
{
    screenSize = {1024, 768};
    StartInLobby([](server::Arranger& account) {
        for (const uint16_t bait : {100, 101, 102, 104, 107, 110, 111, 115, 119}) account.Give(SortID::BAIT, 5, bait);
        account.EquipBait(102, 1);
        account.Set(SortID::GOLD, 5000);
    });
    ClosePopups();
    ExpectPicturesSoon("lobby");
    Tap("MainUI/store");
    for (const std::string tab : {"special", "jewel", "bait", "gold"}) {
        Tap("StoreUI/" + tab + "Tab");
        ExpectPicturesSoon("store " + tab);
    }
    ClosePopups();
    Tap("MainUI/bait");
    ExpectPicturesSoon("bait");
    ExpectPicturesKept("bait", 10);
    const Vec2 upgrade = Reach("BaitUI/upgrade");
    Press(upgrade);
    ExpectPicturesKept("bait", 1);
    Release();
    ExpectPicturesSoon("bait upgrade");
    ExpectPicturesKept("bait behind its upgrade", 120);
}

// After a restart the lobby comes with nothing made yet, and its pictures come within a second all the same.
TEST_F(Pictures, TheLobbyShowsItsPicturesSoonAfterARestart)
{
    screenSize = {1024, 768};
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(4);
        account.Give(SortID::BAIT, 3, 102);
        account.EquipBait(102, 1);
    });
    ClosePopups();
    Launch();
    // The offers that a login brings come too, as they do for a player.
    Prefs::SetInt(PrefKey::ShowSpecialPack, 1);
    Platform::Preferences().SetInt(KeyText(PrefKey::ShowStarterPack_, 100), 1);
    KeepFramesShort();
    constexpr int MOST_FRAMES = 60 * 30;
    for (int frame = 0; !(StackedUI::mainUI && StackManager::Contains(*StackedUI::mainUI)); ++frame) {
        ASSERT_LT(frame, MOST_FRAMES) << "no lobby";
        Background::Allow(PICTURES_A_FRAME);
        Frames();
        Draw();
    }
    ExpectPicturesSoon("lobby after a restart");
}

// On a wide window the record holders' fish are too large for the atlas to keep while the lobby shows, and they show
// at once when the screen opens again all the same, rather than being made afresh one after another.
TEST_F(Pictures, TheRecordHoldersFishShowAtOnceWhenTheirScreenOpensAgain)
{
    constexpr int MOST_FRAMES = 600;
    constexpr int FRAMES_SETTLED = 20;
    constexpr int FRAMES_WATCHED = 30;
    screenSize = {2560, 1080};
    StartWithTwoFisheries();
    const auto fishAwaited = [&] {
        std::vector<std::string> fish = SpritesAwaited();
        std::erase_if(fish, [](const std::string& name) { return !name.starts_with("fish_ico"); });
        return fish;
    };
    const auto open = [&] {
        UIManager::Instance()->OpenStackedUI(MenuID::FISHERYRANKING, "100");
        WaitFor("FisheryRankingUI/018");
    };
    // The cards fade in one after another, and each asks for its fish only once it shows.
    const auto drawUntilSettled = [&] {
        for (int frame = 0, settled = 0; frame < MOST_FRAMES && settled < FRAMES_SETTLED; ++frame) {
            Background::Allow(PICTURES_A_FRAME);
            Frames();
            Draw();
            settled = SpritesAwaited().empty() ? settled + 1 : 0;
        }
    };
    open();
    drawUntilSettled();
    ClosePopups();
    drawUntilSettled();
    open();
    for (int frame = 0; frame < FRAMES_WATCHED; ++frame) {
        Background::Allow(PICTURES_A_FRAME);
        Frames();
        Draw();
        if (const std::vector<std::string> fish = fishAwaited(); !fish.empty())
            ADD_FAILURE() << "the record holders lack " << fmt::format("{}", fish) << " in frame " << frame;
    }
}

// The lobby makes the fisheries' views and the open fisheries' fish while nothing else is made, so that the screens
// that show them have them all as they open, the first time too, on a machine so busy that each frame can make only a
// piece of one. The fish are made large, and shrunk for each screen.
TEST_F(Pictures, TheLobbyMakesTheFisheriesViewsAndTheirFishAheadSoThatTheyShowAtOnce)
{
    constexpr int MOST_FRAMES = 60 * 30;
    const TemporaryFolder folder;
    PictureFolder::Open(folder.Path(), {});
    StartWithTwoFisheries();
    for (int frame = 0; Painter::Foreseeing(); ++frame) {
        ASSERT_LT(frame, MOST_FRAMES) << "the pictures were not made";
        Background::Allow(PICTURES_A_FRAME);
        Frames();
        Draw();
    }
    for (const auto& [button, made] : {std::pair{"bait", "fish_ico"}, std::pair{"fishery", "map_"}}) {
        Tap(fmt::format("MainUI/{}", button));
        Background::Allow(PICTURES_A_FRAME);
        Frames();
        Draw();
        std::vector<std::string> awaited = SpritesAwaited();
        std::erase_if(awaited, [&](const std::string& name) { return !name.starts_with(made); });
        EXPECT_THAT(awaited, testing::IsEmpty()) << button;
        ClosePopups();
    }

    // The fish of the other open fishery come as soon after a journey there.
    UIManager::Instance()->GoBattle(200, GameMode::PVE);
    WaitUntilGone("MainUI/cast");
    WaitForLobby();
    ClosePopups();
    Tap("MainUI/bait");
    Background::Allow(PICTURES_A_FRAME);
    Frames();
    Draw();
    std::vector<std::string> awaited = SpritesAwaited();
    std::erase_if(awaited, [](const std::string& name) { return !name.starts_with("fish_ico"); });
    EXPECT_THAT(awaited, testing::IsEmpty()) << "the second fishery's bait";
}

// The title gives way to a cover, and the cover to the lobby, with something to see in every frame between.
TEST_F(Pictures, NoFrameIsBlackOnTheWayFromTheTitleToTheLobby)
{
    screenSize = {640, 360};
    Launch();
    EXPECT_THAT(BlackFramesUntilTheLobby(), testing::IsEmpty());
}

// The old fishery stays until the new one's map can show, and that map until its lobby does.
TEST_F(Pictures, NoFrameIsBlackOnTheWayToAnotherFishery)
{
    screenSize = {640, 360};
    StartInLobby([](server::Arranger& account) { account.OpenFishery(200); });
    ClosePopups();
    latencyFrames = 2;
    Tap("MainUI/fishery");
    Tap("FisherySelectUI/200");
    TapAt(Reach("FisherySelectUI/go"));
    EXPECT_THAT(BlackFramesUntilTheLobby(), testing::IsEmpty());
}

} // namespace
} // namespace tw
