#pragma once

#include "foundation/Singleton.h"
#include "player/SharedList.h"

#include <cstdint>
#include <functional>

namespace tw {

class Advert;

/// What an advert is shown for. The two test types stand in for all others of their kind in the TEST mode.
enum class AdType {
    TEST_REWARDED,
    FREE_BAIT,
    FREE_ITEM,
    MINIGAME_REWARD,
    FREE_GACHA,
    TEST_INTERSTITIAL,
    BATTLE_RESULT,
    GAME_RESUME,
};

/// Keeps one advert of each type loaded, shows it on request, and loads the next.
class AdsManager : public Singleton<AdsManager> {
public:
    /// The advert mode, which the login reply sets.
    enum class AdStatus : uint8_t { LIVE_REWARDED, LIVE_ALL, TEST };

    using Outcome = std::function<void(bool)>;

    AdsManager();

    /// Drops every advert, starts the service, and then loads what the mode allows, unless the player is free of
    /// adverts.
    void InitAdStatus(AdStatus status);

    /// The player has bought the removal of adverts.
    bool AdFree() const { return adFree; }
    void SetAdFree(bool value) { adFree = value; }

    bool InterstitialAdEnabled() const { return adStatus != AdStatus::LIVE_REWARDED && !adFree; }

    /// True from showing an advert until it is paid for, closed or has failed.
    bool CheckShowAd() const { return showingAd; }

    /// When the last result interstitial ended (ms, server clock); until then, when this manager was made.
    int64_t AdShowTime() const { return adShowTime; }
    void SetAdShowTime(int64_t value) { adShowTime = value; }

    /// False only while a slot of the type waits for its advert.
    bool CheckAdLoaded(AdType type) const;

    /// `onReward` hears exactly once whether the reward was earned: at once when the player is free of adverts, or when
    /// none can be shown. Returns false in that last case.
    bool ShowRewardedAd(AdType type, Outcome onReward = {});

    /// Returns whether it is shown. Only then `onEnd` runs, once: with true when it is closed, false when it fails.
    bool ShowInterstitialAd(AdType type, Outcome onEnd = {});

private:
    enum class AdLoadStatus { READY, LOADING, LOADED };

    struct AdItem {
        AdType adType;
        AdLoadStatus adLoading = AdLoadStatus::READY;
        std::shared_ptr<Advert> advert;
        Outcome onOutcome;
    };

    void Preload();
    AdType SlotType(AdType type) const;
    std::shared_ptr<AdItem> FindSlot(AdType type) const;
    std::shared_ptr<AdItem> ShowableSlot(AdType type) const;
    void LoadAd(AdType type);
    void OnLoaded(AdItem& slot, std::shared_ptr<Advert> advert);
    void Show(AdItem& slot, Outcome onOutcome);
    void OnEnded(AdType type, bool closed);
    void Uncover();

    SharedList<AdItem> adItemList;
    AdStatus adStatus = AdStatus::LIVE_REWARDED;
    int64_t adShowTime;
    bool adFree = false;
    bool showingAd = false;
    bool bInitialized = false;
};

} // namespace tw
