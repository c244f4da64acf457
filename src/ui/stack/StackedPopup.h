#pragma once

#include "engine/markup/Template.h"
#include "ui/stack/Stacked.h"

namespace tw {

/// A popup: it lies over what is showing, and closes without an animation.
class StackedPopup : public Stacked<StackedPopup> {
public:
    static void Declare(Binder<StackedPopup>& bind);

    void Open() override { Push(false); }

    /// Closes it, if it is on the stack. A popup that must finish something first overrides this and refuses.
    void Back() override;

    Kind StackKind() const final { return Kind::POPUP; }
    void CloseAtOnce() override { StackedPopup::Back(); }
    bool UncoversEntryBelow() const final { return !OnBackIsPoppup; }

    /// Set it when closing opens the next popup, so that the entry below does not hear OnTop in between.
    bool OnBackIsPoppup = false;

protected:
    /// Builds a popup's template above everything on the stack: the first step of every popup's Create.
    template <class T>
    static T& Build(std::string_view templateName)
    {
        return Instantiate<T>(templateName, PopupRoot());
    }

private:
    static Node& PopupRoot();
};

} // namespace tw
