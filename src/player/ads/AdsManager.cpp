/*
 * Keeps a slot for each advert type and takes it from READY through LOADING to LOADED, then back
 * to READY once its advert has ended. InitAdStatus comes first, as it sets the mode and empties
 * the slots. Showing an advert stores the caller's callback in the slot, where either the reward
 * or the end of the advert takes it out, so it runs once.
 */
#include "player/ads/AdsManager.h"

#include "foundation/GameInfo.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "net/NetworkManager.h"
#include "platform/AdsService.h"
#include "platform/Platform.h"
#include "player/CallOnce.h"
#include "player/PlayerHost.h"

namespace tw {
namespace {

constexpr AdKind KindOf(AdType type)
{
    // Relies on the order of AdType: FREE_GACHA (4) lies before TEST_INTERSTITIAL (5) and is
    // rewarded, BATTLE_RESULT (6) is not. A new type must go on the side of its kind.
    return type < AdType::TEST_INTERSTITIAL ? AdKind::REWARDED : AdKind::INTERSTITIAL;
}

void ShowFailure()
{
    PlayerHost::Current().ShowToast(Localization::Get("ad_fail"));
}

} // namespace

AdsManager::AdsManager() : adShowTime(UtcTime::NowMillis()) {}

void AdsManager::InitAdStatus(AdStatus status)
{
    adStatus = status;
    adItemList.clear();
    Platform::Ads().Initialize([this] {
        // `adFree` is read when the service is ready, so a value set after InitAdStatus was called
        // still counts.
        if (!adFree) Preload();
        bInitialized = true;
    });
}

void AdsManager::Preload()
{
    using enum AdType;
    for (const AdType type : {FREE_BAIT, FREE_ITEM, MINIGAME_REWARD, FREE_GACHA}) LoadAd(type);
    if (adStatus == AdStatus::LIVE_REWARDED) return;
    for (const AdType type : {BATTLE_RESULT, GAME_RESUME}) LoadAd(type);
}

AdType AdsManager::SlotType(AdType type) const
{
    // In TEST both BATTLE_RESULT and GAME_RESUME give TEST_INTERSTITIAL. A test type gives itself,
    // so a slot's own type can be passed in again.
    if (adStatus != AdStatus::TEST) return type;
    return KindOf(type) == AdKind::REWARDED ? AdType::TEST_REWARDED : AdType::TEST_INTERSTITIAL;
}

std::shared_ptr<AdsManager::AdItem> AdsManager::FindSlot(AdType type) const
{
    return FindFirst(adItemList, [wanted = SlotType(type)](const AdItem& slot) { return slot.adType == wanted; });
}

std::shared_ptr<AdsManager::AdItem> AdsManager::ShowableSlot(AdType type) const
{
    const auto slot = FindSlot(type);
    return slot && slot->advert && slot->advert->CanShow() ? slot : nullptr;
}

bool AdsManager::CheckAdLoaded(AdType type) const
{
    const auto slot = FindSlot(type);
    return adStatus == AdStatus::TEST || !slot || slot->adLoading == AdLoadStatus::LOADED;
}

void AdsManager::LoadAd(AdType type)
{
    auto slot = FindSlot(type);
    if (!slot) slot = adItemList.emplace_back(std::make_shared<AdItem>(AdItem{SlotType(type)}));
    // A slot that is loading or loaded is left alone, so repeated calls start no second request.
    if (slot->adLoading != AdLoadStatus::READY) return;

    slot->adLoading = AdLoadStatus::LOADING;
    slot->advert = nullptr;
    const std::string& unitId = GameInfo::Current().adUnitIds.at(static_cast<size_t>(slot->adType));
    Platform::Ads().Load(KindOf(type), unitId, [this, waiting = std::weak_ptr(slot)](std::shared_ptr<Advert> advert) {
        // A new login may have dropped the slot meanwhile.
        if (const auto loading = waiting.lock()) OnLoaded(*loading, std::move(advert));
    });
}

void AdsManager::OnLoaded(AdItem& slot, std::shared_ptr<Advert> advert)
{
    // Without an advert the slot is READY again, and a later request to show one can retry.
    slot.adLoading = advert ? AdLoadStatus::LOADED : AdLoadStatus::READY;
    slot.advert = std::move(advert);
    if (!slot.advert) return;
    slot.advert->onPaid = [this] { Uncover(); };
    // The callbacks keep the type and look the slot up later; a shared pointer to the slot would
    // make it own itself through its advert.
    slot.advert->onClosed = [this, type = slot.adType] { OnEnded(type, true); };
    slot.advert->onFailed = [this, type = slot.adType] { OnEnded(type, false); };
}

bool AdsManager::ShowRewardedAd(AdType type, Outcome onReward)
{
    if (adFree) {
        CallOnce(onReward, true);
        return true;
    }
    if (const auto slot = ShowableSlot(type)) {
        Show(*slot, std::move(onReward));
        return true;
    }
    CallOnce(onReward, false);
    ShowFailure();
    if (bInitialized) LoadAd(type);
    return false;
}

bool AdsManager::ShowInterstitialAd(AdType type, Outcome onEnd)
{
    if (const auto slot = ShowableSlot(type)) {
        Show(*slot, std::move(onEnd));
        return true;
    }
    if (bInitialized)
        LoadAd(type);
    else
        ShowFailure();
    return false;
}

void AdsManager::Show(AdItem& slot, Outcome onOutcome)
{
    slot.onOutcome = std::move(onOutcome);
    PlayerHost::Current().SetMusicPaused(true);
    showingAd = true;
    PlayerHost::Current().SetFader(true);
    // CallOnce empties the callback, so the `false` that OnEnded has for a rewarded advert finds
    // nobody waiting after a reward.
    slot.advert->Show([this, type = slot.adType] {
        if (const auto shown = FindSlot(type)) CallOnce(shown->onOutcome, true);
    });
}

void AdsManager::OnEnded(AdType type, bool closed)
{
    const auto slot = FindSlot(type);
    if (!slot) return;
    PlayerHost::Current().SetMusicPaused(false);
    Uncover();
    if (closed || NetworkManager::Instance()->CheckInternet()) {
        // LoadAd passes over a slot that is not READY, so this has to come first.
        slot->adLoading = AdLoadStatus::READY;
        LoadAd(type);
    }

    // A reward that was earned has been given by now, so whoever still waits for one gets none.
    CallOnce(slot->onOutcome, closed && KindOf(type) == AdKind::INTERSTITIAL);
}

// Can run twice for one advert, when it is paid for and when it ends; the music waits for the end.
void AdsManager::Uncover()
{
    PlayerHost::Current().SetFader(false);
    showingAd = false;
}

} // namespace tw
