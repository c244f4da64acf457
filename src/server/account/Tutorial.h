#pragma once

#include "core/rules/GuideRules.h"
#include "server/account/Account.h"

namespace tw::server {

/// How far the player has come in the tutorial.
struct Tutorial {
    static constexpr std::string_view SECTION = "tutorial";

    /// The saved guide id from which the game resumes.
    int32_t step = Rules::GUIDE_NONE;
    std::vector<int32_t> paidRewards;
    /// The guided purchase's line was sold or, after an interruption, given.
    bool hasLine = false;

    TW_JSON_FIELDS(step, paidRewards, hasLine)

    bool IsPlaying() const { return step != Rules::GUIDE_NONE && step != Rules::GUIDE_FINISHED; }

    /// The game sends the purchase and the save that follows it side by side, so either may arrive first.
    bool CanBuyLine() const { return IsPlaying() && step <= Rules::GUIDE_AFTER_PURCHASE && !hasLine; }
    bool ListsLine() const { return CanBuyLine() && step < Rules::GUIDE_AFTER_PURCHASE; }

    void NoteLineBought()
    {
        hasLine = true;
        step = Rules::GUIDE_AFTER_PURCHASE;
    }

    /// The upgrade uses up the gift, so its guide could not be played a second time.
    void NoteBaitUpgraded()
    {
        if (step == Rules::GUIDE_BAIT_UPGRADE) step = Rules::GUIDE_AFTER_BAIT_UPGRADE;
    }
};

} // namespace tw::server
