/*
 * Writes one record holder's name, best points and profile picture into the result's line.
 */
#include "battle/result/FishingRank.h"

#include "battle/FishingResultInfo.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "lobby/profile/ProfileInfo.h"
#include "ui/UITexts.h"

namespace tw {

TW_BEHAVIOUR(FishingRank, Behaviour)
{
    TW_FIELDS(nicknameLb, fishweight, profile);
}

void FishingRank::SetRank(const FishingRankInfo& rinfo)
{
    nicknameLb->SetText(rinfo.userName);
    // Despite its name, fishweight shows points.
    fishweight->SetText(UITexts::FishPoint(rinfo.bestPoint));
    profile->SetOtherProfile(PROFILE_TYPE(rinfo.profileType), rinfo.pictureID);
}

} // namespace tw
