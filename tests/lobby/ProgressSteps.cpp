/*
 * Gives the progress tests and tours their shared steps. Changes are made on the server's account
 * first, and the game then learns of them through a sync whose reply wakes the lobby. The reward,
 * daily quest and festa helpers are free functions, so tests on other fixtures can call them too.
 */
#include "lobby/ProgressSteps.h"

#include "engine/markup/Template.h"
#include "lobby/events/FishingFestaInfo.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "server/account/Festa.h"
#include "ui/UIManager.h"

namespace tw {

void Progression::Arrive(const std::function<void(server::Arranger&)>& arrange)
{
    StartInLobby([&](server::Arranger& account) {
        account.SkipTutorial();
        if (arrange) arrange(account);
    });
    ClosePopups();
}

// Calling OnTop from the reply makes the lobby look again at what is due, so a quest set as done
// raises its popup without a tap.
void Progression::SetMainQuest(uint16_t questID, bool done)
{
    Account().SetMainQuest(questID, done);
    Quest::Instance().SyncMyQuestMain([](const Reply&) { MainUI::Instance()->OnTop(); });
    Settle();
}

void Progression::GainLevel()
{
    UserData& user = UserData::Instance();
    // Gives just what is missing: with 30 of 100 points, the account receives 70.
    Account().Give(SortID::XP, static_cast<int32_t>(user.MaxXp() - user.NowXp()));
    // The new level and the reward flag have to be in place before OnTop, because the lobby reads
    // them when it decides what to raise.
    NetworkManager::Instance()->SendOnlyHeader(Packet::ENERGY_SYNC, [&user](const Reply& reply) {
        user.SetGameInfo(reply.json.As<UserData::GameInfo>(), UserData::GameInfoID::ALL);
        user.SetLevelupReward(1);
        MainUI::Instance()->OnTop();
    });
    Settle();
}

void TakeReward()
{
    Driver::WaitFor("RewardPopup");
    Driver::Wait(0.8f);
    Driver::Tap("RewardPopup/ok");
}

void AdvanceDailyQuest(QuestTypeID type, int steps)
{
    // Reports one step at a time, so a count of 7 makes seven updates.
    for (int step = 0; step < steps; ++step) Quest::Instance().UpdateQuestDaily(type);
    Driver::Frames(3);
}

void CountFestaCatches(server::Arranger& account, int catches)
{
    for (int fish = 0; fish < catches; ++fish) account.Edit(server::CountFestaCatch);
}

void ShowRivalFestaPanel()
{
    // The wrapping widget carries the name, which lets a test address this panel apart from
    // others, as in rivalFesta/info. The component itself sits on a child and is looked up there.
    Instantiate(Template::Parse(R"(<Widget name="rivalFesta"><FestaPanel anchor="center"/></Widget>)"),
                UIManager::Instance()->Root())
        .GetInChildren<FishingFestaInfo>()
        ->SetEnable(FishingFestaInfo::ViewType::RIVAL);
}

} // namespace tw
