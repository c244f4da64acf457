/*
 * Plays adverts as cards that a presenter draws. Show posts a call to Present, which wraps the
 * advert in an AdCard and hands it over; the card's Close or Fail then raises the advert's events,
 * each as a posted action of its own. Cards and waiting actions hold the advert weakly, so one
 * that its owner drops meanwhile raises nothing.
 */
#include "platform/AdsService.h"

#include "platform/Platform.h"

namespace tw {

namespace {
constexpr float REWARDED_SECONDS = 5;
constexpr float INTERSTITIAL_SECONDS = 3;
} // namespace

Advert::Advert(AdsService& service, AdKind kind, std::string unitId)
    : service(service), kind(kind), unitId(std::move(unitId))
{}

void Advert::Show(std::function<void()> onReward)
{
    // A second Show leaves before onEarned is replaced, so the reward of the first showing is
    // kept.
    if (std::exchange(shown, true)) return Raise(&Advert::onFailed);
    onEarned = std::move(onReward);
    Platform::Post([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->service.Present(self);
    });
}

void Advert::Raise(std::function<void()> Advert::* event)
{
    Platform::Post([weak = weak_from_this(), event] {
        const auto self = weak.lock();
        // The handler is looked up when the action runs, not when it is posted, and called through
        // a copy, so it may replace its own field.
        if (const auto handler = self ? *self.*event : nullptr) handler();
    });
}

float AdCard::Seconds() const
{
    return kind == AdKind::REWARDED ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
}

void AdCard::Close(bool watchedToEnd)
{
    const auto shown = advert.lock();
    // Clearing `open` first lets the destructor's Close(false) pass without raising the events
    // again.
    if (!std::exchange(open, false) || !shown) return;
    if (watchedToEnd && kind == AdKind::REWARDED) shown->Raise(&Advert::onEarned);
    shown->Raise(&Advert::onPaid);
    shown->Raise(&Advert::onClosed);
}

void AdCard::Fail()
{
    const auto shown = advert.lock();
    if (std::exchange(open, false) && shown) shown->Raise(&Advert::onFailed);
}

void AdsService::Initialize(std::function<void()> onDone)
{
    Platform::Post(std::move(onDone));
}

void AdsService::Load(AdKind kind, std::string_view unitId, std::function<void(std::shared_ptr<Advert>)> onDone)
{
    Platform::Post([this, kind, unit = std::string(unitId), onDone = std::move(onDone)] {
        onDone(loadsFail ? nullptr : std::make_shared<Advert>(*this, kind, unit));
    });
}

void AdsService::Present(const std::shared_ptr<Advert>& advert)
{
    const auto card = std::make_shared<AdCard>(advert);
    const auto other = onScreen.lock();
    // A refused card never reaches the presenter, and onScreen keeps pointing at the other one.
    if (showsFail || !presenter || (other && other->IsOpen())) return card->Fail();
    onScreen = card;
    presenter(card);
}

} // namespace tw
