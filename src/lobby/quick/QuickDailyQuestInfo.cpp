/*
 * Shows how many daily quests are done, counted again whenever the button is enabled, and opens
 * their popup on a tap.
 */
#include "lobby/quick/QuickDailyQuestInfo.h"

#include "engine/markup/Binder.h"
#include "foundation/AnalyticsEvent.h"
#include "lobby/quest/DailyQuestPopup.h"
#include "player/quest/Quest.h"
#include "ui/widgets/FixedText.h"

namespace tw {

TW_BEHAVIOUR(QuickDailyQuestInfo, Behaviour)
{
    TW_FIELDS(progressText);
    TW_HANDLERS(OnClickQuestInfo);
}

void QuickDailyQuestInfo::Start()
{
    Quest::Instance().CheckDailyQuestAlarm();
}

void QuickDailyQuestInfo::RefreshQuest()
{
    const Quest& quests = Quest::Instance();
    // The done count goes first and the total second: 2 and 5 when two of five quests are done.
    progressText->SetText(int(quests.GetQuestDailyCompletedCount()), int(quests.MyQuestDaily().size()));
}

void QuickDailyQuestInfo::OnClickQuestInfo()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_DAILYQUEST);
    DailyQuestPopup::Create();
}

} // namespace tw
