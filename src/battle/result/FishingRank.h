#pragma once

#include "engine/scene/Node.h"

namespace tw {

class ProfileInfo;
class Text;
struct FishingRankInfo;

/// The line of the catch result that names the holder of a fish's record.
class FishingRank : public Behaviour {
public:
    static void Declare(Binder<FishingRank>& bind);

    void SetRank(const FishingRankInfo& rinfo);

private:
    Ref<Text> nicknameLb;
    Ref<Text> fishweight;
    Ref<ProfileInfo> profile;
};

} // namespace tw
