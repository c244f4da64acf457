/*
 * Puts up the page that a tutorial step names and fills in the figures that a few steps need. Show
 * finds the page by the name of its node, shows it with the step's caption and then adds the
 * extras, chosen by page name or guide id. It does not ask CanShow itself, so that check is left
 * to the caller. The shield is separate from the pages and changes only in SetBetweenPages.
 */
#include "tutorial/GuidePages.h"

#include "battle/Battle.h"
#include "core/rules/GuideRules.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Widget.h"
#include "fishery/recycling/RecyclingGamePopup.h"
#include "gear/GearUI.h"
#include "gear/bait/BaitUpgradePopup.h"
#include "gear/rows/InvenGearListItem.h"
#include "lobby/profile/UserInfoUI.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "store/shop/StoreUI.h"
#include "tutorial/FocusPage.h"
#include "tutorial/GuideData.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

constexpr std::string_view CAST_PAGE = "Step_101";
constexpr int32_t UPGRADE_BAIT = 205;
constexpr int32_t SELECT_LINE = 606;
constexpr int32_t SELECT_ITEM = 1004;

// The main screen counts only before a cast or at a result, so a running fight is not covered. Any
// other screen on top has to be one of the four types below.
bool GuidedScreenIsOnTop()
{
    const IStacked* const top = StackManager::Peek();
    if (top == StackedUI::mainUI.Get())
        return Battle::battleState == Battle::READY || Battle::battleState == Battle::RESULT;
    return dynamic_cast<const StoreUI*>(top) || dynamic_cast<const GearUI*>(top) ||
           dynamic_cast<const BaitUpgradePopup*>(top) || dynamic_cast<const RecyclingGamePopup*>(top);
}

} // namespace

TW_BEHAVIOUR(GuidePages, Behaviour)
{
    TW_FIELDS(pageList, shield, energyText, energyMaxText, chargeTimer, fishPriceText, spendingGoldText, itemCountText,
              invenGearItem);
}

bool GuidePages::CanShow(const StepData& step)
{
    return step.guidePageName != CAST_PAGE || Battle::battleState == Battle::READY;
}

FocusPage* GuidePages::FindPage(std::string_view name) const
{
    const auto found = std::ranges::find_if(pageList, [&](const auto& page) { return page->GetNode().Name() == name; });
    return found == pageList.end() ? nullptr : found->Get();
}

FocusPage* GuidePages::Show(const StepData& step, int32_t guideID)
{
    FocusPage* const page = FindPage(step.guidePageName);
    if (!page) throw std::logic_error("there is no guide page " + step.guidePageName);

    page->Show(step.caption);
    if (step.guidePageName == CAST_PAGE) ShowEnergy();
    if (guideID == UPGRADE_BAIT) spendingGoldText->SetValue(BaitUpgradePopup::SpendingGold());
    if (guideID == SELECT_LINE) ShowNewLine(*page);
    if (guideID == SELECT_ITEM) itemCountText->SetValue(UserData::Instance().GetExpItem(ExpItemType::WEIGHT).Count());
    return page;
}

void GuidePages::SetFishPrice(int32_t price)
{
    fishPriceText->SetValue(price);
}

// With a screen on top that the guide does not lead through, the shield goes off even when between
// is true. The top is read only during the call, so a change of screens shows no effect until the
// next one.
void GuidePages::SetBetweenPages(bool between)
{
    shield->SetActive(between && GuidedScreenIsOnTop());
}

void GuidePages::ShowEnergy()
{
    energyText->SetValue(UserData::Instance().Energy());
    energyMaxText->SetValue(UserData::Instance().ChargeEnergyMax());
    ShowChargeCountdown(*chargeTimer);
}

// The page's own card lies exactly over that of the gear screen.
void GuidePages::ShowNewLine(FocusPage& page)
{
    const auto& lines = Inventory::Instance().MyLines();
    const auto line = std::ranges::find_if(lines, [](const auto& each) {
        return each->GearType() == GearGradeType::B &&
               Inventory::Instance().GetFisheryIDOf(SortID::LINE, each->IDX()) == Rules::GUIDE_FISHERY;
    });
    // Without such a line, or without a gear screen, the page keeps the card and the target that
    // it had.
    if (line == lines.end() || !GearUI::Instance()) return;

    invenGearItem->Set(**line);
    // A tap on this card is handed to the gear screen as a choice of its own card. The screen is
    // looked up again at the tap, because it may have gone since.
    invenGearItem->SetClickListener([](ListItem& card) {
        if (GearUI* screen = GearUI::Instance()) screen->OnSelectedItem(card);
    });
    // Rows are matched by idx, and an inactive row is passed over, so that the page does not point
    // at a card that is not in view.
    for (const auto* row : GearUI::Instance()->GetNode().Find("lineGrid")->GetAllInChildren<InvenGearListItem>())
        if (row->idx == invenGearItem->idx && row->ActiveSelf()) page.SetTarget(*row->Get<Widget>());
}

} // namespace tw
