/*
 * Keeps replies in a table and finds them again by device, time, packet and request, so that a
 * resend can be answered from the first result.
 */
#include "server/storage/SentReply.h"

#include "server/account/DeviceKeys.h"
#include "server/storage/Database.h"

namespace tw::server {

namespace {

constexpr int64_t KEPT_PER_DEVICE = 128;

} // namespace

std::optional<Json> SentReply::Find() const
{
    // Replies kept by earlier versions name their request by its whole text.
    const auto reply = database.FindText(
        "SELECT reply FROM replies WHERE device = ? AND time = ? AND packet = ? AND request IN (?, ?) "
        "ORDER BY id DESC LIMIT 1",
        {request.Device(), request.Time(), packet, HashOf(text), std::string(text)});
    if (!reply) return std::nullopt;
    return Json::Parse(*reply);
}

void SentReply::Keep(const Json& reply) const
{
    database.Run("INSERT INTO replies (device, time, packet, request, reply) VALUES (?, ?, ?, ?, ?)",
                 {request.Device(), request.Time(), packet, HashOf(text), reply.Dump()});
    // Skips the device's 128 newest rows and deletes the 129th. Each call adds one row and drops
    // at most one; with fewer rows the subquery gives NULL and nothing is deleted.
    database.Run("DELETE FROM replies WHERE id = "
                 "(SELECT id FROM replies WHERE device = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
                 {request.Device(), KEPT_PER_DEVICE});
}

} // namespace tw::server
