/*
 * Shows the new level beside the old and new energy maximum, claims the level's reward and stays
 * open until that is settled. Init sends the claim, and OnReward takes the reply: it queues the
 * reward popup for the way out, saves the level and energy, and may sync the attendance event.
 * Whether the claim fails, the sync is skipped or its answer arrives, the path ends in
 * OnEndLevelUp, whose flag lets Close through.
 */
#include "lobby/events/LevelUpPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/PrefKey.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/event/GameEventManager.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "ui/popups/RewardPopup.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

// The one failing code with which OnReward carries on as if the claim had succeeded.
constexpr int RET_ALREADY_PAID = 2;
constexpr int ATTENDANCE_LEVEL = 3;

// Pairs a key of the reply with the kind of reward it counts. The order here is the order of the
// list that RewardPopup gets.
constexpr std::pair<std::string_view, SortID> REWARD_KEYS[]{
    {"getGold", SortID::GOLD},           {"getJewel", SortID::JEWEL},       {"getWeightItem", SortID::ITEM_WEIGHT},
    {"getRatioItem", SortID::ITEM_BITE}, {"getLuckItem", SortID::ITEM_BIG}, {"getSonarItem", SortID::ITEM_POINT}};

constexpr std::pair<int, AnalyticsEvent> MILESTONES[]{{5, AnalyticsEvent::DONE_USERLEVEL_5},
                                                      {10, AnalyticsEvent::DONE_USERLEVEL_10}};

RewardPkgData RewardsOf(const Json& reply)
{
    RewardPkgData rewards;
    // An amount of 0 or less adds nothing, so the package can end up empty.
    for (const auto& [key, kind] : REWARD_KEYS)
        if (const auto amount = reply.Get<int32_t>(key); amount > 0) rewards.Add(kind, 0, amount);
    return rewards;
}

} // namespace

TW_BEHAVIOUR(LevelUpPopup, AnimatedPopup)
{
    TW_FIELDS(levelText, beforeEnergyText, nowEnergyText, tapGO, effectClip);
}

void LevelUpPopup::Create()
{
    Build<LevelUpPopup>("LevelUpPopup").Init();
}

void LevelUpPopup::Init()
{
    SoundManager::Instance()->PlayEffect(effectClip);
    SendReward();
    Open();

    const UserData& user = UserData::Instance();
    levelText->SetText(std::to_string(user.Level()));
    // The saved maximum is still the one from before, because OnReward overwrites it later. With
    // nothing saved, both labels show the same number.
    beforeEnergyText->SetText(std::to_string(Prefs::GetInt(PrefKey::ChargeEnergyMax, user.ChargeEnergyMax())));
    nowEnergyText->SetText(std::to_string(user.ChargeEnergyMax()));

    if (MainUI* lobby = MainUI::Instance()) lobby->InitMyChampRanking();
    // Only an exact match logs: a player who goes from level 4 straight to 6 logs nothing for 5.
    for (const auto& [level, event] : MILESTONES)
        if (level == user.Level()) LogEvent(event, {{"MainQuestID", Quest::Instance().CurrentMainQuestID()}});
}

void LevelUpPopup::SendReward()
{
    const auto onReply = [popup = Ref<LevelUpPopup>(this)](const Reply& reply) {
        using enum UserData::GameInfoID;
        // The totals are taken even if the popup has gone, and only currency and exp items are
        // read from the reply.
        if (reply.Ok()) UserData::Instance().SetGameInfo(reply.json.As<UserData::GameInfo>(), CURRENCY | EXPITEM);
        if (popup) popup->OnReward(reply);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::LEVEL_UP_REWARD, {{"userLv", UserData::Instance().Level()}},
                                                   onReply);
}

void LevelUpPopup::OnReward(const Reply& reply)
{
    if (!reply.Ok() && reply.ret != RET_ALREADY_PAID) return OnEndLevelUp();

    // The list is built now, so the closure holds the rewards and not the reply.
    onBack.Connect([rewards = RewardsOf(reply.json)] { RewardPopup::Create(rewards); });
    OnBackIsPoppup = true;

    const UserData& user = UserData::Instance();
    Prefs::SetInt(PrefKey::UserLevel, user.Level());
    Prefs::SetInt(PrefKey::ChargeEnergyMax, user.ChargeEnergyMax());

    GameEventManager& events = GameEventManager::Instance();
    // Level 2 is released at once. Level 3 without an attendance event waits for the sync below.
    if (events.MyAttendanceEvent() || user.Level() < ATTENDANCE_LEVEL) return OnEndLevelUp();
    events.SyncMyGameEvent(GameEventID::ATTENDANCE, WhileAlive([this](const Reply& progress) {
                               // A failed sync skips the lobby's update but still releases the
                               // popup.
                               if (MainUI* lobby = MainUI::Instance(); lobby && progress.Ok())
                                   lobby->UpdateAttendanceEvent();
                               OnEndLevelUp();
                           }));
}

void LevelUpPopup::OnEndLevelUp()
{
    backEnabled = true;
    tapGO->SetActive(true);
}

void LevelUpPopup::Close()
{
    // The flag is cleared as it is read, so a second call does nothing.
    if (std::exchange(backEnabled, false)) AnimatedPopup::Close();
}

} // namespace tw
