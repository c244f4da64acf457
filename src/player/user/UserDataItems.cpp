/*
 * Keeps the four battle items in step between memory, the preferences and the server. A cast
 * spends the selected items locally, and SyncUsingExpItem reports the used counts. Once the server
 * accepts, its counts replace the local ones, the used counts are cleared and the result is saved.
 * A counter of unanswered reports holds back the actions given to AfterCastsReported until it
 * returns to 0.
 */
#include "core/Log.h"
#include "data/StageManager.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/PlayerHost.h"
#include "player/pass/SeasonPass.h"
#include "player/user/UserData.h"

#include <algorithm>

namespace tw {
namespace {

struct StoredItems {
    std::vector<ExpItem> itemData;

    TW_JSON_FIELDS(itemData)
};

std::optional<StoredItems> ReadStoredItems()
{
    // A missing copy and an unreadable one give the same empty answer; only the second is logged.
    if (!Prefs::HasKey(PrefKey::ExpItem)) return std::nullopt;
    try {
        return Json::Parse(Prefs::GetString(PrefKey::ExpItem)).As<StoredItems>();
    } catch (const JsonError& error) {
        Log::Warning(std::string("the stored battle items cannot be read: ") + error.what());
        return std::nullopt;
    }
}

/// Every selected item is spent once a cast, so the first used count is the number of casts.
int32_t CastsWithItems(std::span<const EncExpItem> items)
{
    for (const EncExpItem& item : items)
        if (item.UsedCount() >= 1) return item.UsedCount();
    return 0;
}

} // namespace

bool UserData::UseExpItem(ExpItemType type)
{
    EncExpItem& item = GetExpItem(type);
    // The selection is tested first, so an unselected item is never spent.
    return item.Checked() && item.UseItem(PlayerHost::Current().IsGuidePlaying());
}

bool UserData::UsableExpItems() const
{
    return std::ranges::none_of(expItems, [](const EncExpItem& item) { return item.Checked() && item.Count() <= 0; });
}

bool UserData::LoadMyExpItem()
{
    const std::optional<StoredItems> stored = ReadStoredItems();
    const std::vector<ExpItem> records = stored.value_or(StoredItems{}).itemData;
    for (EncExpItem& item : expItems) {
        // Matched by type, not position, so a missing record just leaves that item empty.
        const auto record = std::ranges::find(records, item.Type(), &ExpItem::type);
        item = EncExpItem(record != records.end() ? *record : ExpItem{item.Type()});
    }
    return stored.has_value();
}

void UserData::SaveMyExpItem() const
{
    StoredItems stored;
    // The used counts are saved too, so uses not yet reported survive a restart.
    for (const EncExpItem& item : expItems) stored.itemData.push_back(item.Decrypted());
    Prefs::SetString(PrefKey::ExpItem, Json(stored).Dump());
}

void UserData::SyncUsingExpItem(Action onSync, Action onRefused)
{
    const int32_t casts = CastsWithItems(expItems);
    std::vector<SortID> usedKinds;
    for (const EncExpItem& item : expItems)
        if (item.UsedCount() >= 1) usedKinds.push_back(ToSortID(item.Type()));

    const auto& [weight, bite, big, point] = expItems;
    // A cast without items still costs energy, hence at least 1: at 5 energy a cast, 0 counted
    // casts report 5 and 3 report 15. The product is taken in 64 bits.
    const Json report{{"energy", int64_t{StageManager::Instance().CastingEnergy()} * std::max(casts, 1)},
                      {"weightItem", weight.UsedCount()},
                      {"ratioItem", bite.UsedCount()},
                      {"luckItem", big.UsedCount()},
                      {"sonarItem", point.UsedCount()}};
    onExpItemSync = std::move(onSync);
    // The casts and kinds are copied as they were at sending, since the items may change before
    // the reply.
    const auto onReply = [this, onRefused, casts, usedKinds](const Reply& reply) {
        --castReportsOut;
        if (reply.Ok()) {
            // Counted only once the server has taken the casts, for a refused report goes out again with the next.
            for (const SortID kind : usedKinds)
                SeasonPass::Instance().CheckQuestUpdate(QuestTypeID::PASSDAILY_USEITEM_EXPENDABLE, kind, casts);
            OnSyncUsingExpItem(reply);
        } else if (onRefused) {
            onRefused();
        }
        // Runs after refusals too, so waiting actions are not stuck. The queue is emptied before
        // they run, so one that queues another action does not disturb the loop.
        if (castReportsOut == 0)
            for (const Action& then : std::exchange(afterCastsReported, {})) then();
    };
    // Raised before sending, so that this report is already counted when its reply is handled.
    ++castReportsOut;
    NetworkManager::Instance()->SendWithDictionary(Packet::USE_ITEMS, report, onReply, Blocking::NO);
}

void UserData::AfterCastsReported(Action then)
{
    if (castReportsOut == 0)
        then();
    else
        afterCastsReported.push_back(std::move(then));
}

void UserData::OnSyncUsingExpItem(const Reply& reply)
{
    // The server's counts must be in place before ResetCount, which deselects an item whose count
    // is 0. This step already saves, but with the old used counts, so the save at the end is
    // needed to store them as 0.
    SetGameInfo(reply.json.As<GameInfo>(), GameInfoID::ENERGY | GameInfoID::EXPITEM);
    for (EncExpItem& item : expItems) item.ResetCount();
    CallOnce(onExpItemSync);
    SaveMyExpItem();
}

void UserData::SyncExpItemCount(const std::array<int32_t, EXP_ITEM_COUNT>& counts)
{
    // Assigned by position, so the counts must follow the order of the array.
    for (size_t index = 0; index < counts.size(); ++index) expItems[index].SetCount(counts[index]);
    OnExpItem();
    SaveMyExpItem();
}

} // namespace tw
