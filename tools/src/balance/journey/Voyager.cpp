/*
 * Drives a whole journey: Travel plays the tutorial and then stays at one fishery after another.
 * Each turn of Stay rests if the sitting is over, prepares, casts once and checks that the journey
 * still gets on. The steps hand over in the lobby, so each has to end there. Session and Sittings
 * live as long as the journey, while a Logbook covers a single stay.
 */
#include "Voyager.h"

#include "Claims.h"
#include "Goal.h"
#include "Screens.h"
#include "Shopping.h"
#include "Tackle.h"
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "core/rules/FisheryRules.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "driver/Pupil.h"
#include "player/fishery/Aquarium.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "server/Calendar.h"

#include <fmt/format.h>

namespace tw {

namespace {

/// A quest that takes more casts is a dead end.
constexpr int MOST_CASTS_FOR_A_QUEST = 200;

bool HasEnergy()
{
    return UserData::Instance().Energy() >= StageManager::Instance().CastingEnergy();
}

/// One thing leads to another, so the goal is read anew each time.
void PrepareToCast()
{
    uint16_t questID = 0;
    // Starting from 0 makes the first pass run. It repeats for as long as a pass has changed the
    // quest: if claiming moves it from 5 to 6, a second pass prepares for 6, and the loop ends
    // once 6 is still current.
    while (std::exchange(questID, Quest::Instance().CurrentMainQuestID()) != Quest::Instance().CurrentMainQuestID()) {
        ClaimRewards();
        Shopping::BuyFor(Goal::Current());
        Tackle::ImproveGear(Goal::Current());
        Tackle::UpgradeBaits(Goal::Current());
    }
    // Comes last, so that the bait and boosters suit the quest on which the loop settled.
    Tackle::Rig(Goal::Current());
}

/// Only for the daily quest that asks for it, and while the tank has room.
bool WantsToKeep()
{
    const Quest& quests = Quest::Instance();
    const auto asks = [](const auto& daily) {
        return daily->GameData().questType() == QuestTypeID::DAILY_SENDFISH && daily->State() == QuestState::ING;
    };
    const auto tank = Aquarium::Instance().GetAquarium(quests.CurrentFisheryID());
    // A fishery may have no tank, hence the test before IsFull.
    return std::ranges::any_of(quests.MyQuestDaily(), asks) && tank && !tank->IsFull();
}

void SailTo(Session& session, uint16_t fisheryID)
{
    Driver::Tap("MainUI/fishery");
    Driver::Tap(fmt::format("FisherySelectUI/{}", fisheryID));
    Driver::Tap("FisherySelectUI/go");
    session.WaitForLobby();
    Screens::BackToLobby();
    if (Quest::Instance().CurrentFisheryID() != fisheryID) throw std::runtime_error("the boat did not leave");
}

} // namespace

Voyager::Voyager(const Plan& plan) : plan(plan)
{
    session.serverOptions.settings.tutorial = true;
    session.serverOptions.seed = session.randomSeed = plan.seed;
    // Faults are only noted here, and CheckProgress throws the first after the cast. The callback
    // holds `this`, so the Voyager must stay where it was made.
    session.onFault = [this](std::string_view what) { faults.emplace_back(what); };
}

void Voyager::Travel()
{
    session.Restart();
    // An open level of 0 means that the fishery does not exist. Asking now spares playing the
    // tutorial for nothing.
    if (GameManager::ServerGD().GetFisheryOpenLevel(plan.lastFisheryID) == 0)
        throw std::runtime_error(fmt::format("there is no fishery {}", plan.lastFisheryID));
    Pupil{.reads = true}.PlayToTheEnd();
    Screens::BackToLobby();
    Shopping::TakeGifts();

    Logbook::PrintHeader();
    Stay(StageManager::FIRST_FISHERY_ID);
    for (uint16_t next = StageManager::FIRST_FISHERY_ID + Rules::FISHERY_ID_STEP; next <= plan.lastFisheryID;
         next += Rules::FISHERY_ID_STEP) {
        SailTo(session, next);
        Stay(next);
    }
}

void Voyager::Stay(uint16_t fisheryID)
{
    Logbook logbook(sittings.Day(), sittings.PlayedMs());
    while (!IsDoneWith(fisheryID, logbook)) {
        // Comes before the preparations, because a rest brings gifts and purchases that can change
        // what is worth upgrading.
        RestIfNeeded();
        PrepareToCast();
        Fish(logbook);
        session.exchanges.clear();
        CheckProgress(logbook);
    }
    logbook.Print();
}

void Voyager::CheckProgress(const Logbook& logbook) const
{
    const Quest& quests = Quest::Instance();
    if (!faults.empty()) throw std::runtime_error(faults.front());
    // The 200th cast still passes; the 201st for the same quest ends the journey.
    if (logbook.CastsForThisQuest() > MOST_CASTS_FOR_A_QUEST)
        throw std::runtime_error(fmt::format("quest {} is a dead end", quests.CurrentMainQuestID()));
    if (sittings.PlayedMs() > server::HOUR_MS && quests.MyQuestMain().size() == 1)
        throw std::runtime_error("the first hour has opened no second fishery");
}

bool Voyager::IsDoneWith(uint16_t fisheryID, const Logbook& logbook) const
{
    const Quest& quests = Quest::Instance();
    if (plan.everyQuest && !quests.CurrentMainQuestOver()) return false;
    // No further fishery can open for this journey, so a single landed fish is enough here, after
    // the main quests if those were asked for.
    if (fisheryID == plan.lastFisheryID) return logbook.AnyLanded();
    return quests.GetFisheryLockStatus(fisheryID + Rules::FISHERY_ID_STEP) != FisheryStatus::LOCKED;
}

void Voyager::RestIfNeeded()
{
    if (!HasEnergy() && !sittings.TimeIsUp()) Shopping::TakeEnergy();
    // Both are asked again, since the advert takes time and may not have brought enough energy.
    if (HasEnergy() && !sittings.TimeIsUp()) return;
    sittings.Rest();
    Screens::BackToLobby();
    Shopping::TakeGifts();
    Shopping::SpendSavings();
}

void Voyager::Fish(Logbook& logbook)
{
    // Read before the fight, so that the cast counts for the quest it was made for, even if the
    // quest has changed by the end.
    const uint16_t questID = Quest::Instance().CurrentMainQuestID();
    HookAFish();
    const FishSortType rarity = Battle::Instance()->fishData->attribute->FishType();
    if (Angler().Fight() == Battle::BattleResult::SUCCESS) {
        // The time is taken before the result screen is waited for.
        logbook.NoteFight(questID, rarity, BattleUI::Instance()->battleTime);
        WaitForResult();
        Driver::Tap(WantsToKeep() ? "CatchResult/keep" : "CatchResult/sell");
    } else {
        logbook.NoteFight(questID, rarity, {});
        AcceptLoss();
    }
    Screens::BackToLobby();
}

} // namespace tw
