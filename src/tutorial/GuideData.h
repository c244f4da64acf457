#pragma once

#include "core/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

/// The guides, in the order in which they are played.
enum class GuideKind {
    NONE,
    FISHING_1ST,
    UPGRADE_BAIT,
    FISHING_2ND,
    RECYCLING_1ST,
    STORE_PURCHASES,
    EXCHANGE_GEAR,
    FISHING_3RD,
    FISHING_4TH,
    RECYCLING_2ND,
    FISHING_5TH,
    CHAMP_JOIN,
};
TW_ENUM_NAMES(GuideKind, NONE, FISHING_1ST, UPGRADE_BAIT, FISHING_2ND, RECYCLING_1ST, STORE_PURCHASES, EXCHANGE_GEAR,
              FISHING_3RD, FISHING_4TH, RECYCLING_2ND, FISHING_5TH, CHAMP_JOIN)

/// FOCUS shows a page, SET scripts or watches the game, TALK plays a talk and REWARD claims a gift.
enum class StepKind { NONE, FOCUS, SET, TALK, REWARD };
TW_ENUM_NAMES(StepKind, NONE, FOCUS, SET, TALK, REWARD)

struct StepData {
    int32_t stepID = 0;
    StepKind stepKind = StepKind::NONE;
    /// The talk's id, or the reward's index.
    int32_t valueID = 0;
    std::string guidePageName;
    /// The key of the words on the page.
    std::string caption;
};

struct GuideData {
    GuideKind guideKind = GuideKind::NONE;
    std::vector<StepData> stepList;
};

/// The script, from assets/tutorial/guides.xml; throws AssetError.
std::vector<GuideData> LoadGuideList();

} // namespace tw
