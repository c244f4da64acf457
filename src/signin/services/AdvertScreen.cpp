/*
 * Counts a card's seconds down and reports on closing whether they had run out. Show sets both the
 * seconds and the card before the first Refresh, which needs them.
 */
#include "signin/services/AdvertScreen.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsService.h"

namespace tw {

TW_BEHAVIOUR(AdvertScreen, ServiceScreen)
{
    TW_FIELDS(countdown, countdownRing, secondsText, rewardWaiting, rewardEarned);
}

void AdvertScreen::Show(std::shared_ptr<AdCard> card)
{
    auto& screen = Build<AdvertScreen>("AdvertScreen");
    // Read before the next statement moves the card away.
    screen.secondsLeft = card->Seconds();
    screen.card = std::move(card);
    screen.Refresh();
}

void AdvertScreen::Update()
{
    // Unscaled time keeps the countdown going when game time is slowed or stopped.
    secondsLeft -= Time::UnscaledDeltaTime();
    Refresh();
}

void AdvertScreen::Refresh()
{
    const bool running = secondsLeft > 0;
    const bool rewarded = card->Kind() == AdKind::REWARDED;
    countdown->SetActive(running);
    rewardWaiting->SetActive(rewarded && running);
    rewardEarned->SetActive(rewarded && !running);
    if (!running) return;
    countdownRing->SetFillAmount(secondsLeft / card->Seconds());
    // Rounded up, so 2.1 seconds show as 3 and the last number seen is 1.
    secondsText->SetText(std::to_string(int(std::ceil(secondsLeft))));
}

void AdvertScreen::Close()
{
    card->Close(secondsLeft <= 0);
    ServiceScreen::Close();
}

} // namespace tw
