/*
 * Posts the permission answer, so IsPermitted is asked when the action runs, not before.
 */
#include "platform/NotificationService.h"

#include "platform/Platform.h"

namespace tw {

void NotificationService::RequestPermission(std::function<void(bool granted)> onAnswer)
{
    Platform::Post([this, onAnswer = std::move(onAnswer)] { onAnswer(IsPermitted()); });
}

} // namespace tw
