/*
 * Fills the panel from the fish of the current bite. The species and type are shown as they are,
 * while the points are blurred into a range by the equipped gear's sonar option. The top of that
 * range also decides the record highlight, and CanCastAgain decides whether the next button is
 * covered.
 */
#include "battle/hook/SonarPanel.h"

#include "battle/fish/FishAttribute.h"
#include "core/rules/Rounding.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

/// For an ordinary fish, and for one that may be a record.
constexpr Color point_color[] = {Color::WHITE, Color::FromHex(0x00EAFF)};

/// The casts so far are paid for only at the hook set, so they are taken off here.
bool CanCastAgain()
{
    UserData& user = UserData::Instance();
    const int cost = StageManager::Instance().CastingEnergy();
    // With a cost of 10, an energy of 35 and 2 items used, 15 is left and another cast is allowed;
    // after a third use only 5 is left and it is not.
    return user.UsableExpItems() && user.Energy() - user.GetExpItem(ExpItemType::POINT).UsedCount() * cost >= cost;
}

} // namespace

TW_BEHAVIOUR(SonarPanel, Behaviour)
{
    TW_FIELDS(fishIcon, fishNameText, fishPointText, fishTypeTag, newPointAni, nextCover);
}

void SonarPanel::Show(const FishAttribute& fish)
{
    SetActive(true);
    fishIcon->SetSprite(UIManager::GetSpriteWithFishAtlas(fish.FishID()));
    fishNameText->SetText(UIManager::FishTitle(fish.FishID()));
    ShowEstimate(fish);
    fishTypeTag->SetToggleObject(int(fish.FishType()));
    nextCover->SetActive(!CanCastAgain());
}

// The range holds the true points but is not centred on them, as each end has its own draw. For
// 1000 points and a spread of 20, low falls between 602 and 798 and high between 1002 and 1198. A
// spread of 0 gives the exact points twice.
void SonarPanel::ShowEstimate(const FishAttribute& fish)
{
    const Inventory& inventory = Inventory::Instance();
    const int option = inventory.GetEquippedInfo(fish.FisheryID())->GetOptionValue(GearOption::SONAR);
    const float spread = std::max(GameManager::FormulaData().SonarAccBase - float(option), 0.0f);
    const float below = Random::Range(spread * 0.01f, spread * 0.99f);
    const float above = Random::Range(spread * 0.01f, spread * 0.99f);
    const int32_t low = Rules::RoundHalfEven((100 - (below + spread)) * float(fish.Point()) * 0.01f);
    const int32_t high = Rules::RoundHalfEven((spread - above + 100) * float(fish.Point()) * 0.01f);
    fishPointText->SetText(Format("{0} ~ {1}", low, high));

    const auto record = inventory.GetBaitByFishID(fish.FishID());
    // A fish without an entry counts as a best of 0. The comparison uses the upper estimate, so
    // the highlight is a possibility: the fish itself may score less than the record.
    const bool mayBeRecord = (record ? record->BestPoint() : 0) < high;
    fishPointText->SetColor(point_color[mayBeRecord]);
    newPointAni->SetBool("isNewRecord", mayBeRecord);
}

} // namespace tw
