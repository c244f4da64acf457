#pragma once

#include "foundation/Singleton.h"

namespace tw {

/// An entry of the screen stack: a full screen, a popup or the message box.
class IStacked : public CachedBehaviour {
public:
    enum class Kind { SCREEN, POPUP, MESSAGE_BOX };

    virtual Kind StackKind() const = 0;

    /// It has become the top of the stack.
    virtual void OnTop() = 0;

    /// Something was pushed above it; `fullscreen` when that is a full screen.
    virtual void OnBottom(bool fullscreen) = 0;

    /// Asks it to close. It may take its time, or refuse.
    virtual void Back() = 0;

    /// What the Back key does to it.
    virtual void OnBackKey() { Back(); }

    /// Closes it before this returns, willing or not.
    virtual void CloseAtOnce() = 0;

    /// Whether the entry below hears OnTop when this one leaves.
    virtual bool UncoversEntryBelow() const { return true; }
};

/// The one stack of screens and popups. Its top is what the player looks at, and what the Back key closes.
namespace StackManager {

void Push(IStacked& entry, bool fullscreen);

/// Takes the entry off the stack, if it is on it. When it was the top, the new top hears OnTop.
void Pop(IStacked& entry);

/// None when the stack is empty.
IStacked* Peek();
int StackCount();

/// From the bottom to the top.
std::vector<IStacked*> Stacks();
bool Contains(const IStacked& entry);

/// Closes everything above the target, behind a fade or the transition. Only the transition runs `onTransEnd`.
void PopTo(Ref<IStacked> target, bool showTransEffect = false, Action onTransEnd = {});

/// Closes the screens and popups above the entry at once, and then tells it OnTop, once. A message box stays.
void BringToTop(IStacked& entry);

/// Tells the entry OnTop, unless BringToTop is about to close it or tell it anyway.
void Uncover(IStacked& entry);

/// Destroys the screens and popups without telling any of them. A message box stays, showing and stacked.
void ClearForSceneChange();

} // namespace StackManager

} // namespace tw
