#pragma once

#include "ui/lists/ListItem.h"

namespace tw {

class Text;

/// The player's championships in three numbers.
class ContestRecordListItem : public ListItem {
public:
    static void Declare(Binder<ContestRecordListItem>& bind);

    void Set(int win_count, int join_count, int best_point);

private:
    Ref<Text> winCountText;
    Ref<Text> joinCountText;
    Ref<Text> bestPointText;
};

} // namespace tw
