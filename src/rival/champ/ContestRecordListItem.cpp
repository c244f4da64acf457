#include "rival/champ/ContestRecordListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"

namespace tw {

TW_BEHAVIOUR(ContestRecordListItem, ListItem)
{
    TW_FIELDS(winCountText, joinCountText, bestPointText);
}

void ContestRecordListItem::Set(int win_count, int join_count, int best_point)
{
    winCountText->SetText(std::to_string(win_count));
    joinCountText->SetText(std::to_string(join_count));
    bestPointText->SetText(std::to_string(best_point));
}

} // namespace tw
