/*
 * Takes unopened card packs from server replies into a queue that is emptied oldest first. Both
 * the normal sync and the free pack's reply go through QueueCardpacks, which drops packs it has
 * seen before. The index of the last opened pack is kept in the preferences and sent with each
 * sync request.
 */
#include "core/Strings.h"
#include "foundation/Achievements.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "player/PlayerHost.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"

#include <algorithm>

namespace tw {
namespace {

/// The free pack's code for a pack that is not due.
constexpr int RET_NO_FREE_PACK = 2;

} // namespace

std::optional<CardpackData> Inventory::OpenCardpack()
{
    if (cardpackQ.empty()) return std::nullopt;
    const CardpackData oldest = cardpackQ.front();
    cardpackQ.pop_front();
    return oldest;
}

void Inventory::ClearCardpacks()
{
    cardpackQ.clear();
    // Has to be emptied along with the queue, or a pack known from before would not be queued
    // again.
    knownCardpacks.clear();
}

void Inventory::QueueCardpacks(const Reply& reply)
{
    // The server lists a pack until it has been opened, so most syncs repeat some.
    for (const CardpackData& pack : reply.json.Get<std::vector<CardpackData>>("cardPackData")) {
        // The test is against the known packs, not the queue, because a taken pack has left the
        // queue but may still be listed. With 5 and 6 known, a reply with 5, 6 and 7 adds 7.
        if (std::ranges::count(knownCardpacks, pack.cardpackIDX) > 0) continue;
        knownCardpacks.push_back(pack.cardpackIDX);
        cardpackQ.push_back(pack);
    }
}

void Inventory::SyncCardpack(ReplyHandler onEnd)
{
    const auto onReply = [this, onEnd = std::move(onEnd)](const Reply& reply) {
        // Queues first, so that the callback already finds the new packs.
        OnSyncCardpack(reply);
        if (onEnd) onEnd(reply);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::CARDPACK_SYNC, GetLastCardpack(), onReply);
}

void Inventory::OnSyncCardpack(const Reply& reply)
{
    if (reply.Ok()) QueueCardpacks(reply);
}

void Inventory::OnSyncFreeCardpack(const Reply& reply)
{
    if (reply.ret == RET_NO_FREE_PACK) PlayerHost::Current().ShowNotice("", Localization::Get("ad_fail"), {});
    if (!reply.Ok()) return;

    QueueCardpacks(reply);
    UserData::Instance().SetFreeCardpack(reply.json.Get<int64_t>("freeBaitTime"),
                                         reply.json.Get<int32_t>("freeBaitCnt"),
                                         reply.json.Get<int64_t>("freeBaitResetTime"));
    Achievements::Advance(Achievements::achievement_free_cardpack, Achievements::FREE_CARDPACK_STEPS);
}

Json Inventory::GetLastCardpack() const
{
    // Sends 0 when no index is stored or the text is not a number.
    return {{"cardpackIDX", ParseNumber<uint64_t>(Prefs::GetString(PrefKey::LastCardpackIDX)).value_or(0)}};
}

void Inventory::SaveLastCardpack(uint64_t cardpackIdx)
{
    Prefs::SetString(PrefKey::LastCardpackIDX, std::to_string(cardpackIdx));
}

void Inventory::DeleteLastCardpack()
{
    Prefs::DeleteKey(PrefKey::LastCardpackIDX);
}

} // namespace tw
