/*
 * Shows short texts from a pool of reusable elements, at least SPACING_MILLIS apart. SetToast
 * shows a text at once when the spacing allows and otherwise queues it for LateUpdate, which
 * releases one at a time. Both go through Show, which sets the moment that SpacingIsOver compares
 * with the clock.
 */
#include "ui/popups/ToastManager.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "foundation/UITools.h"
#include "foundation/UtcTime.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

constexpr int64_t SPACING_MILLIS = 800;
constexpr size_t MAX_WAITING = 5;
constexpr float SHOW_SECONDS = 1;
constexpr float RISE = 70;

/// A moment that lies further ahead than any spacing was set before the clock went back, as it may at a login.
bool SpacingIsOver(int64_t end)
{
    // A toast shown at 10000 sets the end to 10800: at 10500, 300 are left and the next waits; at
    // 10801 it may show. With the clock back at 5000, 5800 are left, more than any spacing, so it
    // may show too.
    const int64_t left = end - UtcTime::NowMillis();
    return left < 0 || left > SPACING_MILLIS;
}

} // namespace

TW_BEHAVIOUR(ToastElement, CachedBehaviour)
{
    TW_FIELDS(mentLb);
}

TW_BEHAVIOUR(ToastManager, CachedBehaviour)
{
    TW_FIELDS(toasts, currentRoot, showClip);
}

void ToastElement::Set(std::string_view ment)
{
    SetActive(true);
    mentLb->SetText(ment);
    // Built on first use, then restarted for each text. Hiding the element on completion is what
    // returns it to the pool.
    if (!mySequence) {
        mySequence = Tween::Sequence(*this)
                         .Append(Tween::Fade(*this, 0, SHOW_SECONDS).From(1).SetEase(Ease::IN_QUART))
                         .Join(Tween::MoveY(*this, RISE, SHOW_SECONDS).From(0))
                         .SetUnscaled()
                         .OnComplete([this] { SetActive(false); });
    }
    mySequence.Restart();
}

void ToastManager::SetToast(std::string ment)
{
    if (ment.empty()) return;
    if (SpacingIsOver(lastToastTime))
        Show(ment);
    else if (mentq.size() < MAX_WAITING)
        mentq.push_back(std::move(ment));
}

void ToastManager::LateUpdate()
{
    if (mentq.empty() || !SpacingIsOver(lastToastTime)) return;
    // Show only views the string, so it must stay in the queue until Show returns.
    Show(mentq.front());
    mentq.pop_front();
}

void ToastManager::Show(std::string_view ment)
{
    FreeElement().Set(ment);
    lastToastTime = UtcTime::NowMillis() + SPACING_MILLIS;
    SoundManager::Instance()->PlayEffect(showClip);
}

ToastElement& ToastManager::FreeElement()
{
    for (const Ref<ToastElement>& toast : toasts)
        if (!toast->ActiveSelf()) return *toast;
    // A toast lasts 1000 ms but the next may come after 800, so two can overlap. The pool grows by
    // copying its first element, so it must never be empty.
    return *toasts.emplace_back(&UITools::AddObject(*currentRoot, *toasts.front()));
}

void ToastKey(std::string_view key)
{
    ToastManager::Instance()->SetToast(Localization::Get(key));
}

} // namespace tw
