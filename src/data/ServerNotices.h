#pragma once

#include "net/Reply.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

/// One piece of news from the server.
struct ServerNoticeData {
    enum class ActionType { CONFIRM, WEB_LINK, SHORTCUT };

    int32_t nIndex = 0;
    std::string titleText;
    std::string bodyURL;  ///< The picture; empty or "0" for none.
    std::string bodyText; ///< Empty or "0" for none.
    std::string redirectURL;
    ActionType actionType = ActionType::CONFIRM;
    uint16_t shortcutID = 0;
    uint16_t shortcutDetail = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    TW_JSON_FIELDS(nIndex, titleText, bodyURL, bodyText, redirectURL, actionType, shortcutID, shortcutDetail, startTime,
                   endTime)

    bool operator==(const ServerNoticeData&) const = default;
};

namespace GameManager {

/// The notices still to show, in the server's order. Whoever shows one removes it.
std::vector<ServerNoticeData>& ServerNoticeList();

/// Replaces the list by the reply's, less the dismissed notices.
void OnServerNoticeData(const Reply& reply);

/// Keeps the notice out of every later list, also after a restart.
void DismissNotice(int32_t nIndex);

} // namespace GameManager

} // namespace tw
