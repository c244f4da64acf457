#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/motion/Tween.h"
#include "foundation/Singleton.h"

#include <deque>

namespace tw {

class Text;

/// One toast on screen. It is free for another text while it is hidden.
class ToastElement : public CachedBehaviour {
public:
    static void Declare(Binder<ToastElement>& bind);

    void Set(std::string_view ment);

private:
    Ref<Text> mentLb;
    Tween mySequence;
};

/// Short messages that rise and fade by themselves, spaced so that each can be read.
class ToastManager : public SingletonBehaviour<ToastManager> {
public:
    static void Declare(Binder<ToastManager>& bind);

    /// Shows the text, or queues it; when five are waiting it is dropped. An empty text is ignored.
    void SetToast(std::string ment);

private:
    void LateUpdate() override;
    void Show(std::string_view ment);
    ToastElement& FreeElement();

    std::vector<Ref<ToastElement>> toasts;
    Ref<Node> currentRoot;
    AudioClip showClip;

    /// The server time after which the next toast may appear.
    int64_t lastToastTime = 0;
    std::deque<std::string> mentq;
};

/// Shows the localised text of that key as a toast.
void ToastKey(std::string_view key);

} // namespace tw
