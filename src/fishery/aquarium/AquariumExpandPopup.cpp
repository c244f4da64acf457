/*
 * Offers the next tank size and buys it from the server. A click sets expanding, which blocks
 * Close and further clicks while the request and then the animation run. The animation's first
 * callback refreshes the figures here and on the screens behind, and its second ends the
 * expansion. The popup then stays open for another purchase, or closes when no size is left.
 */
#include "fishery/aquarium/AquariumExpandPopup.h"

#include "battle/BattleUI.h"
#include "battle/result/ResultPvE.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishery/aquarium/AquariumUI.h"
#include "foundation/Achievements.h"
#include "player/fishery/Aquarium.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/AniController.h"

namespace tw {

TW_BEHAVIOUR(AquariumExpandPopup, AnimatedPopup)
{
    TW_FIELDS(nowSizeText, expandSizeText, costIcon, costText, offerGO, aniController);
    TW_HANDLERS(OnClickExpand);
}

void AquariumExpandPopup::Create(uint16_t fisheryId)
{
    Build<AquariumExpandPopup>("AquariumExpandPopup").Init(fisheryId);
}

void AquariumExpandPopup::Init(uint16_t fisheryId)
{
    fisheryID = fisheryId;
    SetExpandInfo();
    Open();
}

AquariumData AquariumExpandPopup::Tank() const
{
    const auto tank = Aquarium::Instance().GetAquarium(fisheryID);
    // Without a record the callers get a default AquariumData, so they need no null check.
    return tank ? *tank : AquariumData{};
}

void AquariumExpandPopup::OnTop()
{
    AnimatedPopup::OnTop();
    // The balance may have changed while something else was on top, so the price is coloured
    // again.
    CheckCost(false);
}

void AquariumExpandPopup::Close()
{
    if (!expanding) AnimatedPopup::Close();
}

void AquariumExpandPopup::SetExpandInfo()
{
    const AquariumData tank = Tank();
    // Kept in a field because OnClickExpand sends this size, the one the player was shown.
    expandSize = tank.ExpendSize();
    nowSizeText->SetText(std::to_string(tank.NowSize()));
    expandSizeText->SetText(tank.Expandable() ? std::to_string(expandSize) : "MAX");
    CheckCost(false);

    offerGO->SetActive(tank.Expandable());
    if (!tank.Expandable()) return;
    costIcon->SetSprite(UIManager::CurrencyIconName(tank.ExpandCostSID()));
    costText->SetText(std::to_string(tank.ExpandCostValue()));
}

bool AquariumExpandPopup::CheckCost(bool askBuy)
{
    const AquariumData tank = Tank();
    const SortID kind = tank.ExpandCostSID();
    const UserData& user = UserData::Instance();
    // Only gold and jewels are compared with a balance. At a price of 500 gold, 499 is lacking and
    // 500 is enough.
    const bool lacking = (kind == SortID::GOLD && user.Gold() < tank.ExpandCostValue()) ||
                         (kind == SortID::JEWEL && user.Jewel() < tank.ExpandCostValue());

    costText->SetColor(lacking ? Color::RED : Color::WHITE);
    if (lacking && askBuy) Store::ShowAskBuyCurrency(kind);
    return !lacking;
}

void AquariumExpandPopup::OnClickExpand()
{
    if (expanding || !ButtonActivity() || !CheckCost(true)) return;
    expanding = true;
    Aquarium::Instance().SendExpandAquarium(
        fisheryID, expandSize, WhileAlive([this](const Reply& reply) {
            // A refused request unlocks the popup at once; an accepted one keeps it locked until
            // OnCompleteExpand.
            expanding = reply.Ok();
            if (expanding)
                aniController->SetBool("IsChange", true, [this] { OnUpdateExpand(); }, [this] { OnCompleteExpand(); });
        }));
}

void AquariumExpandPopup::OnUpdateExpand()
{
    SetExpandInfo();
    if (AquariumUI* screen = AquariumUI::Instance()) screen->UpdateAquariumSize();
    if (BattleUI::Instance()) BattleUI::Instance()->pveResult->CheckAquariumFull();
}

void AquariumExpandPopup::OnCompleteExpand()
{
    // Has to come first, since Close does nothing while this is set.
    expanding = false;
    aniController->SetBool("IsChange", false);
    if (Tank().Expandable()) {
        ToastKey("expandcomplete");
        Achievements::Unlock(Achievements::achievement_maintenance);
    } else {
        onBack.Connect([] { ToastKey("maxleveldesc"); });
        Close();
    }
}

} // namespace tw
