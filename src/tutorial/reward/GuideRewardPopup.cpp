/*
 * Shows one gift, settles it and only then offers the button that closes the popup. Init starts
 * with the button hidden and takes one of three ways: it equips gear, syncs the card packs or has
 * nothing to wait for. Each way ends in ShowButton. Back depends on that button and on
 * OnBackEnable, so the caller's backEvent cannot run before both.
 */
#include "tutorial/reward/GuideRewardPopup.h"

#include "battle/Battle.h"
#include "engine/markup/Binder.h"
#include "gear/packs/CardpackInfo.h"
#include "gear/packs/CardpackOpenPopup.h"
#include "gear/packs/GachaRewardListItem.h"
#include "net/Reply.h"
#include "player/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "ui/lists/RewardNameTag.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

/// The cell of a box's reward, which a card pack replaces by its own face.
class GuideRewardListItem : public GachaRewardListItem {
public:
    static void Declare(Binder<GuideRewardListItem>& bind);

    void Init(const RewardItemData& item, bool bigIcon) override;

private:
    Ref<Node> rewardInfo;
    Ref<CardpackInfo> cardpackInfo;
};

TW_BEHAVIOUR(GuideRewardListItem, GachaRewardListItem)
{
    TW_FIELDS(rewardInfo, cardpackInfo);
}

// Packs and consumables get a name tag of their own after the base has filled the cell; other
// gifts keep the base's. The consumables are tested as a range, which relies on the order of the
// SortID values.
void GuideRewardListItem::Init(const RewardItemData& item, bool bigIcon)
{
    GachaRewardListItem::Init(item, bigIcon);
    const bool isPack = IsCardPack(sortid);
    rewardInfo->SetActive(!isPack);
    cardpackInfo->SetActive(isPack);
    if (isPack) {
        cardpackInfo->Set(sortid, id, 0, item.amount);
        rewardNameTag->Init(sortid, id == ANY_FISHERY ? "" : UIManager::FisheryTitleWithIndex(id));
    } else if (IsBetween(sortid, SortID::ITEM_WEIGHT, SortID::ITEM_POINT)) {
        rewardNameTag->Init(sortid, Format("{0} {1}", Localization::Get("consumable_item"), TitleOf(item)));
    }
}

TW_BEHAVIOUR(GuideRewardPopup, StackedPopup)
{
    TW_FIELDS(btnToggle, titleToggle, rewardItem, effectClip);
    TW_HANDLERS(OnClickRewarded, OnBackEnable);
}

void GuideRewardPopup::Create(const RewardItemData& item, uint64_t inven_idx, Action backEvent)
{
    Build<GuideRewardPopup>("GuideRewardPopup").Init(item, inven_idx, std::move(backEvent));
}

void GuideRewardPopup::OnEnable()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

void GuideRewardPopup::Init(const RewardItemData& item, uint64_t inven_idx, Action backEvent)
{
    onBack.Connect(std::move(backEvent));
    Open();
    kind = item.sortID;
    // Hiding the button also blocks Back, which tests whether it is active.
    btnToggle->SetActive(false);
    titleToggle->SetToggleObject(kind == SortID::RECYCLE_GEAR);
    rewardItem->Set(0, item, &GachaRewardListItem::ToggleTag);

    if (inven_idx != 0)
        Equip(inven_idx);
    else if (IsCardPack(kind))
        Inventory::Instance().SyncCardpack(WhileAlive([this](const Reply&) { ShowButton(ButtonLook::PLAIN); }));
    else
        ShowButton(ButtonLook::PLAIN);
}

void GuideRewardPopup::Equip(uint64_t inven_idx)
{
    // The inventory, and the rod of a battle in progress, follow the server's answer even if the
    // popup has gone by then. So the kind is copied, and the popup is tested before its button is
    // touched.
    const auto onReply = [popup = Ref<GuideRewardPopup>(this), kind = kind, inven_idx](const Reply& reply) {
        const bool accepted = Inventory::EquipAccepted(reply);
        if (accepted) Inventory::Instance().Equip(kind, inven_idx);
        if (accepted && kind == SortID::ROD && Battle::Instance()) Battle::Instance()->SetRod();
        if (popup) popup->ShowButton(accepted ? ButtonLook::EQUIPPED : ButtonLook::PLAIN);
    };
    Inventory::Instance().SendEquipGear(kind, inven_idx, onReply);
}

void GuideRewardPopup::ShowButton(ButtonLook look)
{
    // The look is passed as its number, PLAIN as 0 and EQUIPPED as 1, so the enum's order has to
    // match that of the toggle's looks.
    btnToggle->SetToggleObject(int(look));
    btnToggle->SetActive(true);
}

void GuideRewardPopup::OnClickRewarded()
{
    Inventory& inventory = Inventory::Instance();
    // A pack that is not there to open closes the popup like any other gift. Otherwise this popup
    // stays until the one that opens the pack calls back.
    if (!IsCardPack(kind) || !inventory.CheckCardpack()) return Back();
    CardpackOpenPopup::Create(inventory.OpenCardpack(), WhileAlive([this] { Back(); }));
}

void GuideRewardPopup::Back()
{
    // The exchange lets one call through, so a second tap cannot close the popup twice. While the
    // button is hidden the exchange is not reached, and the permission is not used up.
    if (btnToggle->ActiveSelf() && std::exchange(backEnabled, false)) StackedPopup::Back();
}

} // namespace tw
