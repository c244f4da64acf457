/*
 * Gives list rows their click and fade-in. A click plays the sound and then raises onClick,
 * through which the row's listener is called with the row itself.
 */
#include "ui/lists/ListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Widget.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(ListItem, CachedBehaviour)
{
    TW_FIELDS(onClick);
    TW_OPTIONAL(fadePanel);
    TW_HANDLERS(OnClick);
}

void ListItem::OnClick()
{
    SoundManager::Instance()->PlayPositive();
    onClick();
}

void ListItem::SetClickListener(std::function<void(ListItem&)> listener)
{
    // Without this, a reused row would call its old listener as well as the new one.
    onClick.Disconnect(this);
    if (listener) onClick.Connect(this, [this, listener = std::move(listener)] { listener(*this); });
}

void ListItem::PlayTween(float delay)
{
    constexpr float FADE_SECONDS = 0.2f;

    if (!fadePanel) return;
    SetActive(true);
    // Made once and kept, so later calls play the same tween.
    if (!myTweener) myTweener = Tween::Fade(*fadePanel, 1, FADE_SECONDS).From(0).SetDelay(delay).SetUnscaled();
    myTweener.Play();
}

} // namespace tw
