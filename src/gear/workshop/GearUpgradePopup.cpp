/*
 * Raises one piece of gear by a level in exchange for checked spares and gold. The checks decide
 * the counter and the dimming, and a press plays the animation before anything is sent. The
 * request is built when the animation ends, from checks that the running job has kept frozen. Its
 * reply changes the models first and then the popup, which removes the used rows and prepares the
 * price and counter for the next level.
 */
#include "gear/workshop/GearUpgradePopup.h"

#include "core/rules/GearRules.h"
#include "core/tables/GearRows.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Button.h"
#include "gear/GearUI.h"
#include "gear/rows/InvenGearListItem.h"
#include "gear/workshop/WorkshopPrice.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/AniController.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

// These codes belong to the upgrade request alone: 2 means the top level here, but too few jewels
// in GearOptionPopup.
constexpr int RET_TOP_LEVEL = 2;
constexpr int RET_NO_GOLD = 3;
constexpr int RET_BAD_PARTS = 4;

constexpr Color ENOUGH_PARTS_COLOR{0, 0.90588236f, 1, 1};

} // namespace

TW_BEHAVIOUR(GearUpgradePopup, WorkshopPopup)
{
    TW_FIELDS(gearItem, afterValueText, strengthArrowGO, spendingGold, partsGO, partsGrid, partTemplate);
    TW_FIELDS(countText, countTitleText, goStoreGO, topLevelGO, upgradeAni, upgradeButton);
    TW_HANDLERS(OnClickUpgrade, OnClickGoStore);
}

void GearUpgradePopup::Create(SortID kind, uint64_t idx)
{
    Build<GearUpgradePopup>("GearUpgradePopup").Init(kind, idx);
}

void GearUpgradePopup::Init(SortID kind, uint64_t idx)
{
    Open();
    _invenGear = Inventory::Instance().GetGear(kind, idx);
    gearItem->Set(*_invenGear);
    // The rows must exist before InitCheckBox, which reads them for the counter and the store
    // button.
    subItemList.Build(_invenGear->SparePieces(), *partsGrid, *partTemplate, [this](auto& row) { OnSelectedItem(row); });
    InitCheckBox();
}

void GearUpgradePopup::InitCheckBox()
{
    const ServerGearData& row = *_invenGear->GameData();
    const bool upgradable = _invenGear->Upgradable();

    // UpCost does double duty: it is the number of spares to choose and also goes into the gold
    // price.
    _upgradeCost = row.UpCost;
    // At the top level the amount is 0, which hides the price.
    spendingGold->SetAmount(upgradable ? Rules::GearUpgradeGold(row.UpCost, _invenGear->Level(), row.UpBaseVal) : 0);
    if (upgradable)
        afterValueText->SetText(
            std::to_string(Rules::GearStrength(row.Strength, row.Step, _invenGear->UpgradeLevel())));
    else
        afterValueText->SetKey("max");

    strengthArrowGO->SetActive(upgradable);
    partsGO->SetActive(upgradable);
    topLevelGO->SetActive(!upgradable);
    goStoreGO->SetActive(subItemList.Empty());
    SetUnavailable(!upgradable);
    UpdateCounter();
}

void GearUpgradePopup::UpdateCounter()
{
    // Coloured only on an exact match. With a cost of 3, two checks give white text and a dimmed
    // button; the third colours the text and lifts the dimming.
    const Color color = CheckCount() == _upgradeCost ? ENOUGH_PARTS_COLOR : Color::WHITE;
    countText->SetColorText(color, CheckCount(), _upgradeCost);
    countTitleText->SetColor(color);

    // Dimmed until enough spares are chosen, yet still pressable, so that a press can say what is missing.
    upgradeButton->SetDimmed(_invenGear->Upgradable() && CheckCount() < _upgradeCost);
}

void GearUpgradePopup::OnSelectedItem(GearUpgradeListItem& row)
{
    if (Processing()) return;
    // A checked row can always be unchecked, but a new check needs room. At 3 of 3, a tap on a
    // fourth row leaves it unchecked.
    row.SetChecked(!row.Checked() && CheckCount() < _upgradeCost);
    UpdateCounter();
}

void GearUpgradePopup::OnClickUpgrade()
{
    if (!Ready()) return;
    // The top level is tested first, since the dimming does not apply there and spares would be
    // beside the point. Gold comes last, so the offer to buy more appears only when the rest is in
    // order.
    if (!_invenGear->Upgradable()) return ToastKey("nomoreupgrade");
    if (CheckCount() < _upgradeCost) return ToastKey("checkgearparts");
    if (!spendingGold->CheckAffordable()) return;

    // Starting the job before the animation makes OnSelectedItem ignore taps, so the spares sent
    // later are the ones counted above.
    BeginJob();
    SetPartsMelting(true);
    upgradeAni->PlayAni([this] { OnCompleteAni(); });
}

void GearUpgradePopup::SetPartsMelting(bool melting)
{
    for (GearUpgradeListItem* row : subItemList.Checked()) row->SetMelting(melting);
}

// The models take the reply, so the upgrade counts even if the popup is gone by then.
void GearUpgradePopup::OnCompleteAni()
{
    upgradeAni->SetActive(false);
    const SpentGear parts = subItemList.CheckedGear(_invenGear->SID());
    const auto onReply = [popup = Ref<GearUpgradePopup>(this), gear = _invenGear, parts](const Reply& reply) {
        bool rose = false;
        if (reply.Ok()) {
            UserData::Instance().SetGold(reply.json.Get<int64_t>("userGold"));
            // Whether the level really rose is kept apart from the reply's success, because the
            // celebration depends on it.
            rose = Inventory::Instance().UpgradeGear(*gear);
            parts.DeleteFromInventory();
            GearUI::RefreshItems(parts.kind);
        }
        if (popup) popup->OnCompleteUpgrade(reply.ret, parts, rose);
    };
    NetworkManager::Instance()->SendWithDictionary(
        Packet::GEAR_UPGRADE, {{"sortID", parts.kind}, {"invenIDX", _invenGear->IDX()}, {"combineIDX", parts.Text()}},
        onReply);
}

void GearUpgradePopup::OnCompleteUpgrade(int ret, const SpentGear& parts, bool rose)
{
    // Melting is undone on the checked rows, so this comes before the job ends and taps can change
    // the checks. After a refusal the spares look whole again and stay chosen.
    SetPartsMelting(false);
    EndJob();
    switch (ret) {
    case Ret::SUCCESS: RefreshItems(parts); break;
    case RET_TOP_LEVEL: ToastKey("nomoreupgrade"); break;
    case RET_NO_GOLD: spendingGold->AskToBuyMore(); break;
    case RET_BAD_PARTS: ToastKey("checkgearparts"); break;
    default: break;
    }
    if (!rose) return;
    Celebrate();
    ToastKey("upgradecomplete");
}

void GearUpgradePopup::RefreshItems(const SpentGear& parts)
{
    gearItem->Set(*_invenGear);
    // The used rows go before InitCheckBox, so that the counter starts from the remaining rows and
    // the store button shows if none are left.
    subItemList.Remove(parts);
    InitCheckBox();
}

void GearUpgradePopup::OnClickGoStore()
{
    if (!Ready()) return;
    // Connected before closing, so that the store opens once the popup is out of the way.
    onBack.Connect(Store::GoCardpackStore);
    Close();
}

} // namespace tw
