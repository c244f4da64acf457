#include "lobby/ProgressSteps.h"

#include "engine/markup/Template.h"
#include "lobby/events/FishingFestaInfo.h"
#include "player/quest/Quest.h"
#include "server/account/Festa.h"
#include "ui/UIManager.h"

namespace tw {

void AdvanceDailyQuest(QuestTypeID type, int steps)
{
    for (int step = 0; step < steps; ++step) Quest::Instance().UpdateQuestDaily(type);
    Driver::Frames(3);
}

void CountFestaCatches(server::Arranger& account, int catches)
{
    for (int fish = 0; fish < catches; ++fish) account.Edit(server::CountFestaCatch);
}

void ShowRivalFestaPanel()
{
    Instantiate(Template::Parse(R"(<Widget name="rivalFesta"><FestaPanel anchor="center"/></Widget>)"),
                UIManager::Instance()->Root())
        .GetInChildren<FishingFestaInfo>()
        ->SetEnable(FishingFestaInfo::ViewType::RIVAL);
}

} // namespace tw
