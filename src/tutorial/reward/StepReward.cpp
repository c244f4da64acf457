/*
 * Claims a step's gift from the server and turns the reply into inventory entries and a popup. The
 * same json is read twice: as the player's totals, and as a StepReward with the kind and contents
 * of the gift. Take adds the gear and picks the piece to show, and the popup then equips it and
 * runs onEnd on closing.
 */
#include "tutorial/reward/StepReward.h"

#include "core/rules/GuideRules.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "tutorial/reward/GuideRewardPopup.h"

namespace tw {

namespace {

constexpr int ALREADY_PAID = 2;

// The sortID decides which of the other fields are used: one amount for currency and consumables,
// one list for gear.
struct StepReward {
    SortID sortID = SortID::NONE;
    int32_t getGold = 0;
    int32_t getJewel = 0;
    int32_t getWeightItem = 0;
    int32_t getRatioItem = 0;
    int32_t getLuckItem = 0;
    int32_t getSonarItem = 0;
    std::vector<InvenRod> rodData;
    std::vector<InvenLine> lineData;
    std::vector<InvenBaitEx> baitData;

    TW_JSON_FIELDS(sortID, getGold, getJewel, getWeightItem, getRatioItem, getLuckItem, getSonarItem, rodData, lineData,
                   baitData)
};

/// What the popup shows and, for gear, the inventory index that it equips.
struct Gift {
    RewardItemData item;
    uint64_t InvenIDX = 0;
};

// Some names differ between the two sides: ITEM_BITE is counted by getRatioItem, ITEM_BIG by
// getLuckItem and ITEM_POINT by getSonarItem. Kinds without an amount here, such as card packs,
// count as one.
int32_t AmountOf(const StepReward& reward)
{
    switch (reward.sortID) {
    case SortID::GOLD: return reward.getGold;
    case SortID::JEWEL: return reward.getJewel;
    case SortID::ITEM_WEIGHT: return reward.getWeightItem;
    case SortID::ITEM_BITE: return reward.getRatioItem;
    case SortID::ITEM_BIG: return reward.getLuckItem;
    case SortID::ITEM_POINT: return reward.getSonarItem;
    default: return 1;
    }
}

/// Adds all of the gear to the inventory. The last piece is the one to show.
Gift Take(const StepReward& reward)
{
    Inventory& inventory = Inventory::Instance();
    const SortID kind = reward.sortID;
    // This stands for everything but gear, and its index of 0 keeps the popup from equipping. Gear
    // with an empty list keeps it as well.
    Gift gift{{kind, IsCardPack(kind) ? Rules::GUIDE_FISHERY : uint16_t(0), AmountOf(reward)}};
    if (kind == SortID::ROD) {
        for (const InvenRod& rod : reward.rodData) {
            inventory.MakeRod(rod);
            // Overwritten on each turn: of two rods both are added, but the second is shown and
            // equipped.
            gift = {{kind, rod.RodID, 1}, rod.rodIDX};
        }
    } else if (kind == SortID::LINE) {
        for (const InvenLine& line : reward.lineData) {
            inventory.MakeLine(line);
            gift = {{kind, line.LineID, 1}, line.lineIDX};
        }
    } else if (kind == SortID::BAIT) {
        for (const InvenBaitEx& bait : reward.baitData) {
            inventory.MakeBait(bait);
            // Bait comes in numbers, so its count takes the place of the 1 used for rods and
            // lines.
            gift = {{kind, bait.BaitID, bait.getCount}, bait.baitIDX};
        }
    }
    return gift;
}

} // namespace

void SendGuideStepReward(int32_t reward_idx, Action onEnd, Action onRefused)
{
    const auto onReply = [onEnd = std::move(onEnd), onRefused = std::move(onRefused)](const Reply& reply) {
        // Tested before Ok, so that a gift paid earlier lets the guide go on instead of counting
        // as a refusal. Nothing is added again.
        if (reply.ret == ALREADY_PAID) return onEnd();
        if (!reply.Ok()) return onRefused();
        // Currency and consumables are taken over here, which is why Take adds nothing but gear.
        UserData::Instance().SetGameInfo(reply.json.As<UserGameInfo>(),
                                         UserGameInfoID::CURRENCY | UserGameInfoID::EXPITEM);
        const Gift gift = Take(reply.json.As<StepReward>());
        GuideRewardPopup::Create(gift.item, gift.InvenIDX, onEnd);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::GUIDE_REWARD, {{"rewardIdx", reward_idx}}, onReply);
}

} // namespace tw
