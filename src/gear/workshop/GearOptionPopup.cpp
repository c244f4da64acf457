/*
 * Re-rolls the unlocked options of one piece of gear and reveals the result in stages. A press
 * picks the rows to change, checks the price and sends the locked option IDs. The drawn options
 * then wait in ChangedOptions while the slot rows animate, are written to the inventory during
 * that animation, and show on the gear itself in a second one. The job spans all of this and ends
 * after the last animation, or at once on a refusal.
 */
#include "gear/workshop/GearOptionPopup.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "foundation/GameInfo.h"
#include "gear/GearUI.h"
#include "gear/rows/InvenGearListItem.h"
#include "gear/rows/OptionInfoListItem.h"
#include "gear/workshop/GearOptionInfoPopup.h"
#include "gear/workshop/OptionChangeListItem.h"
#include "gear/workshop/WorkshopPrice.h"
#include "net/NetworkManager.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/AniController.h"

namespace tw {

namespace {

// The one refusal that leaves the popup open, with an offer to buy jewels. The others refresh the
// gear and close.
constexpr int RET_NO_JEWELS = 2;

OptionSlots ReadOptions(const Json& reply)
{
    OptionSlots options;
    // The reply numbers its slots from 1 and the array from 0: option1ID and option1Target go to
    // options[0].
    for (int slot = 1; slot <= OPTION_SLOT_COUNT; ++slot)
        options[slot - 1] = {reply.Get<uint16_t>(Format("option{0}ID", slot)),
                             reply.Get<uint16_t>(Format("option{0}Target", slot))};
    return options;
}

void PlayChange(const Component& row, Action onUpdate = {}, Action onComplete = {})
{
    row.Get<AniController>()->SetBool("IsChange", true, std::move(onUpdate), std::move(onComplete));
}

} // namespace

TW_BEHAVIOUR(GearOptionPopup, WorkshopPopup)
{
    TW_FIELDS(optionBaseVal, gearItem, optionChangeList, spendingJewel, ratioBtnGO);
    TW_HANDLERS(OnClickChangeOption, OnClickOptionInfo, OnClickRatio);
}

void GearOptionPopup::Create(SortID kind, uint64_t idx)
{
    Build<GearOptionPopup>("GearOptionPopup").Init(kind, idx);
}

void GearOptionPopup::Init(SortID kind, uint64_t idx)
{
    Open();
    ratioBtnGO->SetActive(GameInfo::Current().OffersItemOdds());
    _invenGear = Inventory::Instance().GetGear(kind, idx);
    // How many options this kind of gear can have. It feeds the price, so it is set before the
    // first CalculateCost.
    GearOptionCount = int(OptionRatioData::Collect(kind).size());
    gearItem->Set(*_invenGear);
    // Each tap on a filled slot flips its lock, which changes the price.
    for (const auto& row : optionChangeList) row->SetClickListener([this](ListItem&) { CalculateCost(); });
    InitOptionList();
    CalculateCost();
}

void GearOptionPopup::InitOptionList()
{
    for (int slot = 0; slot < OPTION_SLOT_COUNT; ++slot) optionChangeList.at(slot)->Set(_invenGear->Options()[slot]);
}

void GearOptionPopup::CalculateCost()
{
    // The locks are counted afresh from the rows, which hold the only record of them. With slots 1
    // and 3 locked, the price is worked out for 2 locks.
    const int locked = int(std::ranges::count_if(optionChangeList, [](const auto& row) { return row->Locked(); }));
    const int32_t jewels = Rules::OptionRerollJewels(optionBaseVal, GearOptionCount, _invenGear->Grade(), locked);
    spendingJewel->SetAmount(jewels);
    // A price of 0 means there is nothing to buy, so the button is covered as well as the price
    // hidden.
    SetUnavailable(jewels == 0);
}

void GearOptionPopup::OnClickChangeOption()
{
    if (!Ready()) return;
    SlotRows changing = optionChangeList;
    std::erase_if(changing, [](const auto& row) { return !row->Changeable(); });
    if (changing.empty()) {
        // Tells two dead ends apart. With IDs 5, 0, 0 and the first locked, nothing can change but
        // an option exists, so the toast says all are locked. With 0, 0, 0 it says there are none.
        const bool hasOptions = std::ranges::any_of(optionChangeList, [](const auto& row) { return row->id != 0; });
        return ToastKey(hasOptions ? "option_all_locked" : "option_none");
    }
    if (!spendingJewel->CheckAffordable()) return;

    BeginJob();
    SendOptionChange(std::move(changing));
}

// The locks can be toggled between resends, so the reply is shown on the rows that were open when it was asked for.
void GearOptionPopup::SendOptionChange(SlotRows changing)
{
    // Each setOpID carries the ID of a locked option, or 0 for a slot that is open or empty.
    Json keys{{"sortID", _invenGear->SID()},
              {"equipIDX", _invenGear->IDX()},
              {"setOpID", optionChangeList[0]->LockedOptionID()},
              {"setOpID2", optionChangeList[1]->LockedOptionID()},
              {"setOpID3", optionChangeList[2]->LockedOptionID()}};
    // The shared pointer keeps the gear alive for the reply. With the popup gone there is no
    // animation to wait for, so the new options go straight into the inventory.
    const auto onReply = [popup = Ref<GearOptionPopup>(this), gear = _invenGear,
                          changing = std::move(changing)](const Reply& reply) {
        if (reply.Ok()) UserData::Instance().SetJewel(reply.json.Get<int64_t>("userJewel"));
        if (popup)
            popup->OnCompleteChange(reply, changing);
        else if (reply.Ok())
            Inventory::Instance().ChangeGear(*gear, ReadOptions(reply.json));
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::GEAR_OPTION_CHANGE, std::move(keys), onReply);
}

void GearOptionPopup::OnCompleteChange(const Reply& reply, const SlotRows& changing)
{
    if (reply.Ok()) {
        ChangedOptions = ReadOptions(reply.json);
        for (const auto& row : changing) PlayChange(*row);
        // Only the last row carries the callbacks, so the following steps run once, however many
        // rows animate. This needs a list that is not empty, which OnClickChangeOption ensures
        // before sending.
        return PlayChange(*changing.back(), [this] { OnChangeOptionList(); }, [this] { OnChangeInvenGear(); });
    }
    // The job must end before Close, which does nothing while one is under way.
    EndJob();
    if (reply.ret == RET_NO_JEWELS) return spendingJewel->AskToBuyMore();
    RefreshItems();
    Close();
}

void GearOptionPopup::OnChangeOptionList()
{
    // The inventory is changed first, because the slots and the price are then read back from the
    // gear. If the change is refused, they stay as they are.
    if (!Inventory::Instance().ChangeGear(*_invenGear, ChangedOptions)) return;
    InitOptionList();
    CalculateCost();
    ToastKey("optioncomplete");
}

void GearOptionPopup::OnChangeInvenGear()
{
    const auto reveal = [this] {
        RefreshItems();
        Celebrate();
    };
    // The gear is redrawn partway through its animation, and the job ends only when the animation
    // does, so no new roll can start in between.
    PlayChange(*gearItem, reveal, [this] { EndJob(); });
}

void GearOptionPopup::RefreshItems()
{
    gearItem->Set(*_invenGear);
    GearUI::RefreshItems(_invenGear->SID());
}

void GearOptionPopup::OnClickOptionInfo()
{
    GearOptionInfoPopup::Create(_invenGear->SID(), _invenGear->GearType());
}

void GearOptionPopup::OnClickRatio()
{
    Platform::Device().OpenWebAddress(GameInfo::Current().itemOddsURL);
}

} // namespace tw
