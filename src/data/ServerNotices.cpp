/*
 * Holds the notices still to show and the indices of the dismissed ones. A new reply replaces the
 * notices, then merges the stored indices into the list in memory and erases the matches; a
 * dismissal extends that list and stores it whole.
 */
#include "data/ServerNotices.h"

#include "core/Format.h"
#include "core/Shutdown.h"
#include "core/Strings.h"
#include "foundation/PrefKey.h"

#include <algorithm>

namespace tw {

namespace {

std::vector<ServerNoticeData> notices;
std::vector<int32_t> noticeCheckList;
const ResetOnShutdown reset{notices, noticeCheckList};

/// Whether it was not in the list yet.
bool Check(int32_t nIndex)
{
    if (std::ranges::count(noticeCheckList, nIndex) > 0) return false;
    noticeCheckList.push_back(nIndex);
    return true;
}

void CheckNotice()
{
    const std::string stored = Prefs::GetString(PrefKey::NoticeCheck);
    // Pieces that are not numbers are skipped, and Check drops repeats, so reading the same string
    // after each reply does not lengthen the list.
    for (const std::string_view piece : Split(stored, ','))
        if (const auto nIndex = ParseNumber<int32_t>(piece)) Check(*nIndex);

    for (const int32_t nIndex : noticeCheckList)
        if (const auto found = std::ranges::find(notices, nIndex, &ServerNoticeData::nIndex); found != notices.end())
            notices.erase(found);
}

} // namespace

std::vector<ServerNoticeData>& GameManager::ServerNoticeList()
{
    return notices;
}

void GameManager::OnServerNoticeData(const Reply& reply)
{
    if (!reply.Ok()) return;
    notices = reply.json.Get<std::vector<ServerNoticeData>>("serverNoticeData");
    CheckNotice();
}

void GameManager::DismissNotice(int32_t nIndex)
{
    // The current notices stay as they are; the index takes effect when the next reply is
    // filtered.
    if (Check(nIndex)) Prefs::SetString(PrefKey::NoticeCheck, JoinNumbers(noticeCheckList));
}

} // namespace tw
