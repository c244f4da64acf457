/*
 * Shows the result of a finished game as a chain of animations and then sends the claim. Start
 * plays the calculation box, Calculate counts up the total and rewinds that box, and the rewind
 * brings in the reward box, after which OnComplete_Reward shows the offers. A click locks the
 * buttons until the claim is answered, and the answer decides whether the player may leave or has
 * to try again.
 */
#include "fishery/recycling/MinigameRewardPopup.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "foundation/AnalyticsEvent.h"
#include "player/ads/AdsManager.h"
#include "player/event/GameEventManager.h"
#include "ui/lists/RewardListItem.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CounterText.h"

namespace tw {

namespace {

/// The server will never pay this claim, so asking again would trap the player here.
constexpr int RET_SETTLED = 2;

constexpr float COUNT_SECONDS = 1;
constexpr float READING_SECONDS = 1;

void Count(CounterText& counter, int32_t from, int32_t to, AudioClip clip = {})
{
    counter.SetCounter(float(from), float(to), COUNT_SECONDS, 0, clip);
    counter.Play();
}

} // namespace

TW_BEHAVIOUR(MinigameRewardPopup, StackedPopup)
{
    TW_FIELDS(baseGoldCounter, stackedCounter, earnGoldCounter, calculateBoxTween, rewardBoxTween);
    TW_FIELDS(rewardLists, rewardBtnLists, checkGOLists, effectClip, oneSecClip, rewardedClip);
    TW_HANDLERS(OnComplete_StartCaluate, OnComplete_Reward, OnClickReward, OnClickAdReward);
}

void MinigameRewardPopup::Create(const RecyclingGame::ResultInfo& result, Action backEvent)
{
    Build<MinigameRewardPopup>("MinigameRewardPopup").Init(result, std::move(backEvent));
}

void MinigameRewardPopup::Init(const RecyclingGame::ResultInfo& info, Action backEvent)
{
    Open();
    result = info;
    onBack.Connect(std::move(backEvent));
    for (const auto& cell : rewardLists) cell->SetActive(false);
    baseGoldCounter->Init(float(result.baseGold));
    stackedCounter->Init(float(result.boxCount));
    earnGoldCounter->Init(0);
}

void MinigameRewardPopup::Start()
{
    SoundManager::Instance()->PlayEffect(effectClip);
    calculateBoxTween->Play();
    // Calculate ends by playing this tween backwards, and its return to the start brings in the
    // reward box.
    calculateBoxTween->onRewind.Connect(this, [this] { rewardBoxTween->Play(); });
}

void MinigameRewardPopup::OnComplete_StartCaluate()
{
    StartRoutine(Calculate());
}

// The base pay and the crates keep their figures while the total adds them up, so that the sum reads true.
Routine MinigameRewardPopup::Calculate()
{
    Count(*earnGoldCounter, 0, result.baseGold, oneSecClip);

    // With a baseGold of 100 and an earnGold of 160, the total runs from 0 to 100 and then from
    // 100 to 160. Without boxes the second count is skipped and the box closes a second sooner.
    if (result.boxCount > 0) {
        co_await Seconds(COUNT_SECONDS);
        Count(*earnGoldCounter, result.baseGold, result.earnGold, oneSecClip);
    }
    co_await Seconds(COUNT_SECONDS + READING_SECONDS);
    calculateBoxTween->PlayBackwards();
}

void MinigameRewardPopup::OnComplete_Reward()
{
    ShowOffer(PLAIN);
    // The roll is from 0 to 99, so a ratio of 30 shows the doubled offer for rolls 0 to 29.
    if (Random::Range(0, 100) < GameManager::Constants().MinigameAdRatio) ShowOffer(DOUBLED);
}

void MinigameRewardPopup::ShowOffer(Offer offer)
{
    rewardLists[offer]->SetActive(true);
    rewardLists[offer]->Set(SortID::GOLD, 0, GoldOf(offer), true);
}

// Both the cell and the claim take their amount from here, so the gold shown is the gold asked
// for.
int32_t MinigameRewardPopup::GoldOf(Offer offer) const
{
    return offer == DOUBLED ? result.earnGold * Rules::RECYCLING_AD_FACTOR : result.earnGold;
}

void MinigameRewardPopup::OnClickReward()
{
    // Locked before the request goes out, so that a second click can't send a second claim. A
    // failed claim or an unrewarded advert unlocks the buttons; a settled one leaves them locked.
    SetButtonsEnabled(false);
    Claim(PLAIN);
}

void MinigameRewardPopup::OnClickAdReward()
{
    SetButtonsEnabled(false);
    AdsManager::Instance().ShowRewardedAd(AdType::MINIGAME_REWARD, WhileAlive([this](bool rewarded) {
                                              if (!rewarded) return SetButtonsEnabled(true);
                                              LogEvent(AnalyticsEvent::GET_MINIGAME_REWARD);
                                              Claim(DOUBLED);
                                          }));
}

void MinigameRewardPopup::Claim(Offer offer)
{
    const auto onReply = [this, offer](const Reply& reply) {
        // RET_SETTLED goes on like a success, which opens the way out. Other failures keep the
        // popup closed to Back and let the player claim again.
        if (!reply.Ok() && reply.ret != RET_SETTLED) return SetButtonsEnabled(true);
        backEnabled = true;
        checkGOLists[offer]->SetActive(true);
        SoundManager::Instance()->PlayEffect(rewardedClip);
    };
    GameEventManager::Instance().SyncRecyclingGmae(result.slotIDX, GoldOf(offer), WhileAlive(onReply));
}

void MinigameRewardPopup::SetButtonsEnabled(bool enabled)
{
    for (const auto& button : rewardBtnLists) button->SetInteractable(enabled);
}

void MinigameRewardPopup::Back()
{
    // Ignored until a claim is settled. The exchange uses up the permission, so repeated calls
    // close the popup once.
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

} // namespace tw
