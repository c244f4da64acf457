#pragma once

#include "ui/stack/Stacked.h"

namespace tw {

/// A part of a screen that slides over it without a place on the stack, such as a side menu. While one is open, the
/// Back key closes it rather than the screen under it.
class OverlayPanel {
public:
    /// By default, while it shows.
    virtual bool IsOpen() const;
    virtual void CloseOnBack() = 0;

protected:
    ~OverlayPanel() = default;
};

/// A full screen. It replaces the one that is showing, unless that is the lobby or it has `isStack`.
class StackedUI : public Stacked<StackedUI> {
public:
    static void Declare(Binder<StackedUI>& bind);

    /// The lobby, while the fishing scene is up.
    static inline Ref<StackedUI> mainUI;

    /// A screen that is stacked already comes back to the top instead.
    void Open() override;

    /// Closes it behind a fade.
    void Back() override;

    /// Closes it at once.
    void BackCauseOpen();

    /// Closes a panel that is open over it first, the one drawn over the others first of all.
    void OnBackKey() override;

    Kind StackKind() const final { return Kind::SCREEN; }
    void CloseAtOnce() final { BackCauseOpen(); }

private:
    bool isStack = false;
};

/// The base of a screen that others reach through `T::Instance()`. An override of Awake calls this one first.
template <class T>
class StackedScreen : public StackedUI {
public:
    /// None unless the screen exists and is not being destroyed.
    static T* Instance() { return instance && !instance->Doomed() ? static_cast<T*>(instance.Get()) : nullptr; }

protected:
    void Awake() override { instance = this; }

private:
    static inline Ref<StackedUI> instance;
};

} // namespace tw
