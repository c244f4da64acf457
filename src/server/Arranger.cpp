/*
 * Changes accounts in the server's own storage without going through a request. Apart from
 * NewAccount, the methods go through Edit, which finds the account, runs a function on it and
 * saves it, all in one GameServer::Transact. Transact holds a mutex that one thread must not lock
 * twice, so a function given to Edit calls the free functions of the server and never another
 * method of Arranger.
 */
#include "server/Arranger.h"

#include "core/rules/CatchRules.h"
#include "server/Balance.h"
#include "server/GameServer.h"
#include "server/account/Baits.h"
#include "server/account/Catches.h"
#include "server/account/Fisheries.h"
#include "server/account/Grants.h"
#include "server/account/NewAccount.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/storage/Database.h"

namespace tw::server {

namespace {

void RaiseTo(Account& account, int level)
{
    // Each round credits just what the level still lacks: with 10 XP held at level 1, LevelXp
    // gives 42, so 32 are credited. The loop relies on Credit to raise profile.level. An account
    // at or above the target skips it and is never lowered.
    while (account.profile.level < std::min(level, Balance::MAX_LEVEL))
        Credit(account, SortID::XP, Balance::LevelXp(account.profile.level) - Holding(account, SortID::XP));
    MarkLevelsPaid(account);
    OpenEarnedFisheries(account);
}

Catch Land(Account& account, uint16_t fishID, float ratio)
{
    const ServerFishData& fish = Require(account.tables.GetFishDataByID(fishID));
    const uint8_t stars = Rules::FishStars(ratio * 100);
    RecordCatch(account,
                {fishID, Rules::FishWeight(fish.FishBaseWgt, ratio), Rules::FishPrice(fish.FishBasePrice, stars, 0),
                 Rules::FishPoints(account.tables.GetFishTypePoint(fish.FishType), fish.FishBasePoint, ratio, 0),
                 stars});
    // Taking the catch out again leaves its fate to the caller: LandFish drops it, KeepFish hands
    // it on.
    return TakePendingCatch(account).value();
}

} // namespace

std::string Arranger::NewAccount(GameServer& server)
{
    std::string userID;
    server.Transact([&](World& world) { userID = Account(world, CreateAccount(world)).profile.userID; });
    return userID;
}

uint64_t Arranger::Give(SortID kind, int32_t amount, uint16_t itemID)
{
    Granted granted;
    Edit([&](Account& account) { granted = Grant(account, {kind, itemID, amount}); });
    if (kind == SortID::BAIT) return BaitIndex(itemID);
    return granted.gear.empty() ? granted.packIndex : granted.gear.back().idx;
}

void Arranger::Set(SortID kind, int64_t amount)
{
    Edit([&](Account& account) {
        // Charging the whole holding first turns the credit into a replacement: going from 1000 to
        // 300 charges 1000, then credits 300. The member Holding hides the free function, hence
        // `server::`.
        Charge(account, kind, server::Holding(account, kind));
        Credit(account, kind, amount);
    });
}

int64_t Arranger::Holding(SortID kind)
{
    int64_t amount = 0;
    Edit([&](Account& account) { amount = server::Holding(account, kind); });
    return amount;
}

void Arranger::ReachLevel(int level)
{
    Edit([&](Account& account) { RaiseTo(account, level); });
}

void Arranger::OpenFishery(uint16_t fisheryID)
{
    Edit([&](Account& account) {
        RaiseTo(account, account.tables.GetFisheryOpenLevel(fisheryID));
        Require(FindFishery(account, fisheryID));
    });
}

uint64_t Arranger::EquipGear(SortID kind, uint16_t gearID, uint8_t level)
{
    uint64_t idx = 0;
    Edit([&](Account& account) {
        idx = AddGear(account, kind, gearID, GearOptions::NONE).idx;
        FindGear(account, kind, idx)->level = level;
        // The gear's fishery must be open already; if Require throws here, the gear added above is
        // not saved either. Any kind other than ROD lands in the line slot.
        Fishery& fishery = Require(FindFishery(account, GearRow(account.tables, kind, gearID).FisheryID));
        (kind == SortID::ROD ? fishery.rod : fishery.line) = idx;
    });
    return idx;
}

void Arranger::EquipBait(uint16_t baitID, uint8_t level)
{
    Edit([&](Account& account) {
        Require(FindFishery(account, Require(account.tables.GetBaitDataByID(baitID)).FisheryID)).bait =
            BaitIndex(baitID);
        EditBait(account, baitID).level = level;
    });
}

void Arranger::SetMainQuest(uint16_t questID, bool done)
{
    Edit([&](Account& account) {
        Fishery& fishery = Require(FindFishery(account, Require(account.tables.GetMainQuestData(questID)).fisheryID()));
        fishery.questID = questID;
        fishery.questDone = done;
    });
}

void Arranger::PayForCast(bool weightBooster)
{
    Edit([&](Account& account) { NotePaidCast(account, weightBooster); });
}

void Arranger::LandFish(uint16_t fishID, float ratio)
{
    Edit([&](Account& account) { Land(account, fishID, ratio); });
}

void Arranger::KeepFish(uint16_t fishID, float ratio)
{
    Edit([&](Account& account) { Require(server::KeepFish(account, Land(account, fishID, ratio))); });
}

void Arranger::SetGuideStep(int32_t step)
{
    Edit([&](Account& account) { account.State<Tutorial>().step = step; });
}

void Arranger::SkipTutorial()
{
    SetGuideStep(Rules::GUIDE_FINISHED);
}

void Arranger::Edit(const std::function<void(Account&)>& edit)
{
    server.Transact([&](World& world) {
        // Without a user id the newest account is looked up afresh, so one made between two calls
        // becomes the target of the second. An unknown user id gives 0, which throws before the
        // edit runs.
        const int64_t id = userID.empty() ? world.database.FindInteger("SELECT max(id) FROM accounts", {}).value()
                                          : Account::Find(world, userID).value_or(0);
        if (id == 0) throw std::out_of_range("there is no such account to arrange");
        Account account(world, id);
        edit(account);
        account.Save();
    });
}

} // namespace tw::server
