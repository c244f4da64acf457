/*
 * Takes pictures of the popups and screens around quests, levels, attendance, the festa, the
 * profile and the help. Rare states are reached by skipping the clock, restarting, answering a
 * packet by hand or writing to the event model. Where a model is changed directly, the panels are
 * told to update before the picture is taken.
 */
#include "foundation/UtcTime.h"
#include "lobby/ProgressSteps.h"
#include "lobby/events/FishingFestaInfo.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quest/DailyQuestPopup.h"
#include "player/event/GameEventManager.h"
#include "player/quest/Quest.h"
#include "ui/UIHooks.h"

namespace tw {
namespace {

TEST_F(Tour, QuestPopups)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    // Three quests give three looks of the popup, and 1004 is the one shown as finished.
    for (const auto& [quest, name] : {std::pair(1002, "quest-points"), {1003, "quest-stars"}, {1004, "quest-done"}}) {
        Account().SetMainQuest(quest, quest == 1004);
        // The callback is empty, so the lobby is not told to raise anything and the tap opens the
        // popup instead.
        Quest::Instance().SyncMyQuestMain({});
        Tap("QuickMainQuest/quest");
        Shot(name);
        ClosePopups();
    }

    // The counts leave the rows at different stages, and row 002 must be ready to claim.
    AdvanceDailyQuest(QuestTypeID::DAILY_CATCHFISH_COMMON, 7);
    AdvanceDailyQuest(QuestTypeID::DAILY_CATCHFISH_RARE, 3);
    AdvanceDailyQuest(QuestTypeID::DAILY_SENDFISH, 2);
    DailyQuestPopup::Create();
    Tap("DailyQuestPopup/002/claim");
    TakeReward();
    Shot("quest-daily");
}

TEST_F(Tour, LevelUpAndAttendance)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(3);
    });
    for (int day = 1; day < 3; ++day) {
        // Popups are closed at the start of a round and not at its end, so those raised by the
        // last restart are still waiting after the loop.
        ClosePopups();
        SkipTime(MILLIS_PER_DAY);
        // The experience is added just before the last restart, so the level-up joins that day's
        // popups.
        if (day == 2) Account().Give(SortID::XP, 100);
        Restart();
    }
    // Presses Back past whatever comes earlier, and gives up after ten presses.
    for (int presses = 0; presses < 10 && !IsShowing("LevelUpPopup"); ++presses) Back();
    Shot("level-up");
    Back();
    TakeReward();
    Tap("AttendancePopup/AttendanceReward[3]/rewardList[1]");
    Shot("attendance", 0.3f);
}

TEST_F(Tour, AttendanceOfSeveralDays)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    // Must be set before the restart that sends the request. That reply refuses the reward, and
    // the two days skipped afterwards let several days come up together.
    AnswerNext(Packet::EVENT_REWARD, {{"ret", 9}});
    Account().ReachLevel(3);
    Restart();
    ClosePopups();
    SkipTime(2 * MILLIS_PER_DAY);
    Restart();
    WaitFor("RewardPopup");
    Shot("attendance-several-days", 3);
}

TEST_F(Tour, Festa)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        CountFestaCatches(account, 2);
    });
    ClosePopups();
    ShowRivalFestaPanel();
    MainUI::Instance()->SetGameMode(GameMode::RIVAL);
    Shot("festa-running");

    // The third catch is written to the local event alone, so each panel has to be told to read it
    // again.
    GameEventManager::Instance().MyFishingFestaEvent()->UpdateCount(3);
    for (Node* panel : FindAll("FishingFestaInfo")) panel->Get<FishingFestaInfo>()->UpdateStatus();
    Shot("festa-done");
    Tap("rivalFesta/info");
    Shot("festa-info");
    Back();

    // Moves the festa's start to tomorrow and its end to a day later, which puts the panel into
    // its waiting state.
    const int64_t tomorrow = UtcTime::NowMillis() + MILLIS_PER_DAY;
    GameEventManager::Instance().UpdateFishingFesta(1, 0, tomorrow, tomorrow + MILLIS_PER_DAY);
    Find<FishingFestaInfo>("rivalFesta/festa").UpdateStatus();
    Shot("festa-waiting");
}

TEST_F(Tour, MyInfo)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(7);
        account.Set(SortID::ENERGY, 24);
        account.SetMainQuest(1008);
        // The catches are uneven on purpose, one of fish 5 and 17, two of 14 and three of 6, so
        // the records have something to rank.
        for (const uint16_t fish : {5, 6, 6, 6, 14, 14, 17}) account.LandFish(fish, 1.5f);
    });
    ClosePopups();
    Tap("MainUI/profile");
    Shot("myinfo-details");
    Tap("MyinfoUI/rename");
    Type("x");
    PressKey(Key::ENTER);
    Shot("myinfo-rename");
    Back();
    Tap("MyinfoUI/progressTab");
    Shot("myinfo-progress");
    Tap("MyinfoUI/profileTab");
    Tap("MyinfoUI/pictures/013");
    Shot("myinfo-pictures");
    ClosePopups();

    // Moves the account to quest 1056 to show the profile once the main quests are over.
    Account().SetMainQuest(1056);
    Quest::Instance().SyncMyQuestMain({});
    Tap("MainUI/profile");
    Shot("myinfo-quests-over");
}

TEST_F(Tour, HelpPages)
{
    using enum MenuID;
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    for (const MenuID menu : {BAIT, GEAR, FISHERYSTAR, QUEST, EXPITEM, GEAR_STATS, CHAMP, FISHINGFESTA, RIVAL}) {
        UIHooks::Current().openHelp(menu);
        // The page's own node gives the picture its name, and waiting for it also makes sure that
        // the page is there.
        Shot("help-" + WaitFor("UIManualPopup/manualPage/Column").Name(), 1.5f);
        Tap("UIManualPopup/ok");
    }
}

} // namespace
} // namespace tw
