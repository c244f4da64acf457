/*
 * Turns the current main quest into a Goal for the shopping, upgrading and fishing steps. Quests
 * for a rarity or a species go through CatchGoal, where CanFinish judges the bait by the heaviest
 * fish it can bring. Other quests take the bait that MostPromisingBait ranks first, and those for
 * a rod or line level add the piece to upgrade. Nothing is kept between calls, so a Goal is out of
 * date once the quest or the inventory changes.
 */
#include "Goal.h"

#include "core/rules/CatchRules.h"
#include "data/GameManager.h"
#include "lobby/quest/QuestBait.h"
#include "player/quest/Quest.h"

namespace tw {

namespace {

using Bait = std::shared_ptr<EncInvenBaitEx>;

int StarsToGain(const EncInvenBait& bait)
{
    if (bait.IsFisheryBait() || bait.Level() == 0) return 0;
    return std::max(Rules::FishStars(float(bait.MaxWeight())) - bait.BestStar(), 0);
}

/// The likeliest to bring new stars; when none can, the one whose fish pay best.
Bait MostPromisingBait()
{
    const auto promise = [](const Bait& bait) {
        const int rate = bait->IsFisheryBait() || bait->Level() == 0 ? 0 : bait->RateBite();
        // Tuples compare from the left, so a later entry only breaks ties. A rate of 30 with 2
        // stars to gain scores 60 and beats a rate of 50 with 1 star. Baits at level 0 score 0 in
        // the first three entries.
        return std::tuple(rate * StarsToGain(*bait), rate * int(bait->GetFishType()), rate, bait->Level());
    };
    return std::ranges::max(Inventory::Instance().GetBaitOnFishery(Quest::Instance().CurrentFisheryID()), {}, promise);
}

bool CanFinish(const ServerQuestMainData& quest, const EncInvenBait& bait)
{
    using enum QuestTypeID;
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerFishData* const fish = tables.GetFishDataByID(bait.FishID());
    if (!fish) return quest.questType() == MAIN_CATCHFISH_TYPE && quest.fishType() == FishSortType::COMMON;

    switch (quest.questType()) {
    case MAIN_CATCHFISH_TYPE_STAR:
    case MAIN_CATCHFISH_ID_STAR: return Rules::FishStars(float(bait.MaxWeight())) >= quest.fishStar();
    case MAIN_CATCHFISH_TYPE_POINT:
    case MAIN_CATCHFISH_ID_POINT:
        return Rules::FishPoints(tables.GetFishTypePoint(fish->FishType), fish->FishBasePoint,
                                 Rules::FishRatio(bait.MaxWeight(), 0, 1, 0), 0) >= int32_t(quest.fishPoint());
    default: return true;
    }
}

Goal CatchGoal(const ServerQuestMainData& quest)
{
    Goal goal{.bait = QuestBait::For(quest), .needsWeight = quest.QuestVal_3 > 0};
    if (CanFinish(quest, *goal.bait)) return goal;
    // A quest for a species names a fish and no rarity, so the rarity comes from the bait that
    // catches that fish.
    goal.lackingBait =
        quest.AsksForRarity() ? quest.fishType() : Inventory::Instance().GetBaitByFishID(quest.fishID())->GetFishType();
    return goal;
}

/// The piece that is the fewest spare parts short of that level, among the grades that gold can buy parts for.
std::shared_ptr<EncInvenGear> NearestTo(SortID kind, int level)
{
    const auto candidates = FindAll(Inventory::Instance().MyGear(kind), [](const EncInvenGear& gear) {
        return gear.FisheryID() == Quest::Instance().CurrentFisheryID();
    });
    return std::ranges::min(candidates, {}, [level](const auto& gear) {
        // To bring a piece from level 3 to 5 at 4 parts a level takes 8 parts; with 3 spares it
        // lacks 5.
        const int lacking = (level - gear->Level()) * gear->GameData()->UpCost - int(gear->SparePieces().size());
        // False sorts first, so pieces above grade B that still lack parts come last, while one
        // with enough parts is not held back by its grade. Ties go to the higher level, then to
        // the piece in hand.
        return std::tuple(lacking > 0 && gear->GearType() > GearGradeType::B, std::max(lacking, 0), -gear->Level(),
                          !gear->Equipped());
    });
}

} // namespace

Goal Goal::Current()
{
    const ServerQuestMainData& quest = *Quest::Instance().CurrentMainQuest()->GameData();
    if (quest.AsksForRarity() || quest.AsksForSpecies()) return CatchGoal(quest);

    Goal goal{.bait = MostPromisingBait()};
    switch (quest.questType()) {
    case QuestTypeID::MAIN_LEVELUP_ROD: goal.gear = NearestTo(SortID::ROD, quest.RodLv()); break;
    case QuestTypeID::MAIN_LEVELUP_LINE: goal.gear = NearestTo(SortID::LINE, quest.LineLv()); break;
    case QuestTypeID::MAIN_LEVELUP_FISHERY:
        goal.needsWeight = true;
        // The bait was ranked by new stars first, so when it has none to gain, no other bait that
        // bites has any either. Lacking a common bait leads Shopping::BuyFor to the normal pack.
        if (StarsToGain(*goal.bait) == 0) goal.lackingBait = FishSortType::COMMON;
        break;
    default: break;
    }
    return goal;
}

} // namespace tw
