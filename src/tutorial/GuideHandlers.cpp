/*
 * Carries out the touch that a guide page asks for, then moves the guide on. Where the action is
 * immediate, the handler calls NextGuideStep itself; where it takes time, it hands NextAction to
 * the popup or screen, to run when that is done. Actions that can be refused also get
 * AbandonAction, which ends in the guide's way out.
 */
#include "tutorial/GuideHandlers.h"

#include "battle/BattleUI.h"
#include "battle/hud/ExpItemInfo.h"
#include "battle/reel/ReelController.h"
#include "battle/result/ResultPvE.h"
#include "core/rules/GuideRules.h"
#include "engine/markup/Binder.h"
#include "fishery/recycling/RecyclingGamePopup.h"
#include "gear/GearUI.h"
#include "gear/bait/BaitUpgradePopup.h"
#include "gear/bait/QuickBaitInfo.h"
#include "lobby/hub/MainUI.h"
#include "player/user/UserData.h"
#include "store/shop/StoreUI.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideSteps.h"

namespace tw {

namespace {

// The pages last only as long as the fishing scene, so the guide and the lobby are always there.
GuideManager& Guide()
{
    return *GuideManager::Instance();
}

MainUI& Lobby()
{
    return *MainUI::Instance();
}

// Wrapped in WhileAlive because the screen that receives it may call it much later.
Action AbandonAction()
{
    return Guide().WhileAlive([] { Guide().Abandon(); });
}

/// Hides the page if a popup is on top, and gives that popup if it is a T.
template <class T>
T* TakeTopPopup()
{
    auto* const popup = dynamic_cast<StackedPopup*>(StackManager::Peek());
    if (popup) Guide().HidePage();
    return dynamic_cast<T*>(popup);
}

// The step ends when onBack fires, not at the call to Close, so the next page does not come up
// over a popup that is still closing. Connecting has to come first, or an onBack fired within
// Close would be missed.
void CloseThenNext(AnimatedPopup* popup)
{
    if (!popup) return;
    popup->onBack.Connect(Guide().NextAction());
    popup->Close();
}

void LeaveThenNext(StackedUI* screen)
{
    if (!screen) return;
    // NextGuideStep would hide the page too, but not until onBack fires; hidden here, it is gone
    // while the screen leaves.
    Guide().HidePage();
    screen->onBack.Connect(Guide().NextAction());
    screen->Back();
}

} // namespace

TW_BEHAVIOUR(GuideHandlers, Behaviour)
{
    TW_HANDLERS(OnClick_Step101, OnPress_Step106, OnClick_Step111, OnClick_Step203, OnClick_Step205, OnClick_Step207);
    TW_HANDLERS(OnClick_Step405, OnClick_Step408, OnClick_Step411);
    TW_HANDLERS(OnClick_Step502, OnClick_Step504, OnClick_Step506, OnClick_Step509);
    TW_HANDLERS(OnClick_Step602, OnClick_Step604, OnClick_Step606, OnClick_Step607, OnClick_Step609, OnClick_Step1004);
}

void GuideHandlers::OnClick_Step101()
{
    Lobby().OnStartCasting();
    Guide().NextGuideStep();
}

void GuideHandlers::OnPress_Step106(bool isOn)
{
    BattleUI::Instance()->reelController->OnPress(isOn);
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step111()
{
    BattleUI::Instance()->pveResult->OnGuideSell(AbandonAction());
    // The end of the step is left to EndSale, so there is no NextGuideStep here.
    GuideSteps::EndSale(Guide());
}

void GuideHandlers::OnClick_Step203()
{
    Lobby().quickBaitInfo->OnClickUpgradeBtn();
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step205()
{
    if (auto* popup = TakeTopPopup<BaitUpgradePopup>())
        popup->OnClickGuideUpgrade(Guide().NextAction(), AbandonAction());
}

void GuideHandlers::OnClick_Step207()
{
    CloseThenNext(TakeTopPopup<BaitUpgradePopup>());
}

void GuideHandlers::OnClick_Step405()
{
    Lobby().OnClickMinigame_Recycling();
    Guide().NextGuideStep();
}

// Moves the guide on twice: once here, as the game is started, and once more when the popup runs
// the action it was given.
void GuideHandlers::OnClick_Step408()
{
    auto* const popup = TakeTopPopup<RecyclingGamePopup>();
    if (!popup) return;
    popup->OnClickGuideStartGame(Guide().NextAction());
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step411()
{
    CloseThenNext(TakeTopPopup<RecyclingGamePopup>());
}

void GuideHandlers::OnClick_Step502()
{
    Lobby().OnClickStore();
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step504()
{
    // Also builds the tab's rows, among which the purchase in OnClick_Step506 searches.
    if (StoreUI* store = StoreUI::Instance()) store->InitTab(StoreUI::Tabs::CARDPACK);
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step506()
{
    if (StoreUI* store = StoreUI::Instance()) store->OnClickGuideBuy(AbandonAction());
    // Ends the step of the touch, not that of the purchase: the product's row holds its own
    // callback, which calls NextGuideStep again.
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step509()
{
    LeaveThenNext(StoreUI::Instance());
}

void GuideHandlers::OnClick_Step602()
{
    Lobby().OnClickGear();
    Guide().NextGuideStep();
}

void GuideHandlers::OnClick_Step604()
{
    if (GearUI* screen = GearUI::Instance()) screen->InitTab(GearUI::Tabs::LINE, Rules::GUIDE_FISHERY);
    Guide().NextGuideStep();
}

// The touch has no action of its own here; it just ends the step.
void GuideHandlers::OnClick_Step606()
{
    Guide().NextGuideStep();
}

// Does not end the step itself: the state stays SHOW, so Run goes on checking the step's condition
// while the equipping is under way. The refusal is connected before the click, in case it comes
// within that call.
void GuideHandlers::OnClick_Step607()
{
    GearUI* const screen = GearUI::Instance();
    if (!screen) return;
    Guide().HidePage();
    screen->onEquipRefused.Connect(AbandonAction());
    screen->OnClickEquip();
}

void GuideHandlers::OnClick_Step609()
{
    LeaveThenNext(GearUI::Instance());
}

void GuideHandlers::OnClick_Step1004()
{
    // Clicked just when it is unchecked, so that an item the player has already switched on stays
    // on.
    if (!UserData::Instance().GetExpItem(ExpItemType::WEIGHT).Checked())
        Lobby().expItemInfo->GetListItem(ExpItemType::WEIGHT)->OnClickItem();
    Guide().NextGuideStep();
}

} // namespace tw
