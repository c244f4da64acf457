#pragma once

#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/contest/ChampData.h"
#include "player/contest/RivalBattleData.h"

namespace tw {

/// The last replies about the championship, and the rival battle in progress. A record is null until its first
/// successful reply, and a refusal keeps the one before.
class Contest : public Singleton<Contest> {
public:
    using ChampRankingData = tw::ChampRankingData;
    using ChampForSerialize = tw::ChampForSerialize;
    using ChampRewardForSerialize = tw::ChampRewardForSerialize;
    using ChampResultForSerialize = tw::ChampResultForSerialize;
    using MyChampForSerialize = tw::MyChampForSerialize;

    /// SyncChamp's code while the championship is being settled.
    static constexpr int RET_SETTLING = 2;

    /// SyncChampResult's code for a player who took no part.
    static constexpr int RET_NOT_ENTERED = 2;

    /// These share one pending callback. The first two call back on every code, the third only on success.
    void SyncChamp(ReplyHandler onSync);
    void SyncChampResult(ReplyHandler onSync);
    void SendChampReward(uint64_t champIdx, ReplyHandler onSync);

    /// Also takes the level-up marker into UserData. Calls back on every code.
    void SyncMyChampRanking(ReplyHandler onSync);

    std::shared_ptr<const ChampForSerialize> ChampInfo() const { return champ; }
    std::shared_ptr<const ChampResultForSerialize> ChampResult() const { return champResult; }
    std::shared_ptr<const ChampRewardForSerialize> ChampReward() const { return champReward; }

    /// The ranking of the last result.
    std::vector<ContestRankingData> ChampRanker() const;

    /// The championship's bait offer, as a new product at every call.
    std::shared_ptr<ProductItem> ChampBannerBaitStore() const { return champ ? champ->GetProductItem() : nullptr; }

    /// All 0 until the first successful reply.
    const MyChampForSerialize& MyChamp() const { return myChamp; }
    int64_t RivalCalculateStartTime() const { return myChamp.rivalCalculate_start; }
    int64_t RivalCalculateEndTime() const { return myChamp.rivalCalculate_end; }

    /// Null until a battle is first started or resumed; from then on the same record, overwritten by each battle.
    const RivalBattleData* RivalBattleInfo() const { return rivalBattleInfo ? &*rivalBattleInfo : nullptr; }

    void SetRivalUser(std::string userId, std::string userName, int32_t pictureId, std::string countryCode);

    /// A new battle leaves the scores out; a resumed one passes them.
    void SetRivalBattleInfo(uint64_t battleIdx, int64_t battleEndTime, uint16_t fishery, uint16_t fish1Target,
                            uint16_t fish2Target, uint16_t fish3Target, int32_t score = 0, int32_t fishScore1 = 0,
                            int32_t fishScore2 = 0, int32_t fishScore3 = 0);

    /// After a catch. Without a battle it does nothing.
    void UpdateBattleInfo(int64_t battleEndTime, int32_t score, int32_t fishScore1, int32_t fishScore2,
                          int32_t fishScore3);

private:
    RivalBattleData& RivalBattle() { return rivalBattleInfo ? *rivalBattleInfo : rivalBattleInfo.emplace(); }

    std::shared_ptr<const ChampForSerialize> champ;
    std::shared_ptr<const ChampResultForSerialize> champResult;
    std::shared_ptr<const ChampRewardForSerialize> champReward;
    MyChampForSerialize myChamp;
    std::optional<RivalBattleData> rivalBattleInfo;
    ReplyHandler onEndChampSync;
    ReplyHandler onEndMyChampSync;
};

} // namespace tw
