/*
 * Lists a fishery's unlocked, unequipped rods and lines on two tabs, adds up what the checked rows
 * are worth and sends their indexes in one request. Both lists are built once, on opening. After
 * that a tap or a tab change alters the checks, and UpdateSelection works out the total, the marks
 * and the cover again from the rows. The reply updates the coins and the inventory first, and then
 * the popup if it still exists, which drops the sold rows.
 */
#include "gear/workshop/GearExchangePopup.h"

#include "core/StableSort.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {
constexpr Color NO_GAIN_COLOR{1, 0, 0, 1};
} // namespace

TW_BEHAVIOUR(GearExchangePopup, WorkshopPopup)
{
    TW_FIELDS(rowTemplate, gainRcoinText, checkAllGO, emptyGO, rivalStoreBtnGO, tabToggles, listViews, listGrids);
    TW_HANDLERS(OnChangeTab_Rod, OnChangeTab_Line, OnClickCheckAll, OnClickExchange, OnClickStore);
}

void GearExchangePopup::Create(SortID kind, uint16_t fisheryID)
{
    Build<GearExchangePopup>("GearExchangePopup").Init(kind, fisheryID);
}

void GearExchangePopup::Init(SortID kind, uint16_t fisheryID)
{
    Open();
    // Both lists are built before the toggle is set, since showing a tab reads its rows for the
    // total and the empty notice.
    InitList(Tabs::ROD, fisheryID);
    InitList(Tabs::LINE, fisheryID);
    tabToggles.at(size_t(GearTabOf(kind)))->SetIsOn(true);
    rivalStoreBtnGO->SetActive(UserData::Instance().Level() >= MainUI::Instance()->RivalLockedLevel());
}

void GearExchangePopup::InitList(Tabs tab, uint16_t fisheryID)
{
    SharedList<EncInvenGear> spares = FindAll(Inventory::Instance().MyGear(GearKindOf(tab)), [=](const auto& gear) {
        return gear.FisheryID() == fisheryID && !gear.Locked() && !gear.Equipped();
    });
    // Lowest grade first, then lowest level: grade 1 at level 9 comes before grade 2 at level 0.
    // Equal pairs keep the order in which they were found.
    StableSort(spares, std::less(), [](const auto& gear) { return std::pair(gear->Grade(), gear->Level()); });
    RowsOf(tab).Build(spares, *listGrids.at(size_t(tab)), *rowTemplate, [this](auto& row) { OnSelectedItem(row); });
}

void GearExchangePopup::ShowTab(Tabs tab, bool isOn)
{
    listViews.at(size_t(tab))->SetActive(isOn);
    // Leaving a tab drops its checks, so that no hidden row stays chosen. The total is left alone
    // here; the tab that turns on works it out again.
    if (!isOn) return RowsOf(tab).CheckAll(false);

    _currentTab = tab;
    UpdateSelection();
    if (GearUI* screen = GearUI::Instance()) screen->ChangeTab(tab);
}

void GearExchangePopup::UpdateSelection()
{
    const Rows& rows = RowsOf(_currentTab);
    int gainRcoin = 0;
    for (const GearExchangeListItem* row : rows.Checked()) gainRcoin += row->GainRcoin();

    gainRcoinText->SetText(std::to_string(gainRcoin));
    gainRcoinText->SetColor(gainRcoin == 0 ? NO_GAIN_COLOR : Color::WHITE);
    SetUnavailable(gainRcoin == 0);
    // AllChecked also holds for an empty list, where 0 equals 0, so the mark needs the separate
    // test for rows.
    checkAllGO->SetActive(!rows.Empty() && rows.AllChecked());
    emptyGO->SetActive(rows.Empty());
}

void GearExchangePopup::OnSelectedItem(GearExchangeListItem& row)
{
    if (Processing()) return;
    row.SetChecked(!row.Checked());
    UpdateSelection();
}

void GearExchangePopup::OnClickCheckAll()
{
    Rows& rows = RowsOf(_currentTab);
    rows.CheckAll(!rows.AllChecked());
    UpdateSelection();
}

// The tab and the checks can change between resends, so the reply acts on what was sent.
void GearExchangePopup::OnClickExchange()
{
    const SpentGear sold = RowsOf(_currentTab).CheckedGear(GearKindOf(_currentTab));
    // The cover lets taps through, so an empty choice has to be turned away here.
    if (!Ready() || sold.indexes.empty()) return;

    BeginJob();
    // The sold gear is captured by value and the popup is tested before use, so a reply that
    // outlives the popup still updates the models.
    const auto onReply = [popup = Ref<GearExchangePopup>(this), sold](const Reply& reply) {
        if (reply.Ok()) {
            UserData::Instance().SetRcoin(reply.json.Get<int64_t>("userRP"));
            ToastManager::Instance()->SetToast(Localization::Get("exchange_success", reply.json.Get<int32_t>("getRP")));
            sold.DeleteFromInventory();
            GearUI::RefreshItems(sold.kind);
        }
        if (popup) popup->OnCompleteExchange(reply.Ok(), sold);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::GEAR_EXCHANGE,
                                                   {{"sortID", sold.kind}, {"sellIDX", sold.Text()}}, onReply);
}

void GearExchangePopup::OnCompleteExchange(bool accepted, const SpentGear& sold)
{
    // The job ends on a refusal too. The rows then keep their checks, ready for another try.
    EndJob();
    if (!accepted) return;
    RowsOf(GearTabOf(sold.kind)).Remove(sold);
    UpdateSelection();
    Celebrate();
}

void GearExchangePopup::OnClickStore()
{
    if (!Ready()) return;
    onBack.Connect([] { UIManager::Instance()->OpenStackedUI(MenuID::RIVAL, "STORE"); });
    Back();
}

} // namespace tw
