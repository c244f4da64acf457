#pragma once

#include "engine/scene/Signal.h"
#include "ui/stack/StackManager.h"

namespace tw {

/// What full screens and popups share. T is StackedUI or StackedPopup: each kind has its own `current` and `bottom`.
template <class T>
class Stacked : public IStacked {
public:
    virtual void Open() = 0;

    void OnTop() override
    {
        isTop = true;
        SetActive(true);
        current = this;
    }

    void OnBottom(bool fullscreen) override
    {
        isTop = false;
        if (!fullscreen) return;
        SetActive(false);
        bottom = this;
    }

    bool IsTop() const { return isTop; }

    /// Whether it was ever opened.
    bool IsOpen() const { return isOpen; }

    /// The entry of this kind that last heard OnTop, and the one that a full screen last hid.
    static T* Current() { return static_cast<T*>(current.Get()); }
    static T* Bottom() { return static_cast<T*>(bottom.Get()); }

    static void ClearStack() { current = bottom = nullptr; }

    /// Raised after it has closed.
    Signal<> onBack;

protected:
    void Push(bool fullscreen)
    {
        StackManager::Push(*this, fullscreen);
        isOpen = true;
    }

    void HideOrDestroy() { destroyOnBack ? DestroyNode() : SetActive(false); }

    void PopAndNotify()
    {
        StackManager::Pop(*this);
        onBack();
    }

    bool destroyOnBack = false;

private:
    static inline Ref<IStacked> current;
    static inline Ref<IStacked> bottom;

    bool isTop = false;
    bool isOpen = false;
};

} // namespace tw
