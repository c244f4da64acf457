#include "ui/stack/StackedUI.h"

#include "engine/markup/Binder.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(StackedUI, CachedBehaviour)
{
    TW_FIELDS(destroyOnBack, isStack);
    TW_HANDLERS(Back);
}

void StackedUI::Open()
{
    if (StackManager::Contains(*this)) return StackManager::BringToTop(*this);

    if (StackedUI* showing = Current(); showing && StackManager::Contains(*showing)) {
        if (showing == mainUI.Get())
            showing->OnBottom(false);
        else if (isStack)
            showing->OnBottom(true);
        else
            showing->BackCauseOpen();
    }
    Push(true);
}

void StackedUI::Back()
{
    SoundManager::Instance()->PlayNagative();
    UIManager::Instance()->SetFade(WhileAlive([this] { BackCauseOpen(); }));
}

bool OverlayPanel::IsOpen() const
{
    return dynamic_cast<const Component&>(*this).ActiveInHierarchy();
}

void StackedUI::OnBackKey()
{
    // What comes later in the tree is drawn over what comes before it.
    const std::vector<OverlayPanel*> panels = GetAllInChildren<OverlayPanel>();
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
        if ((*panel)->IsOpen()) return (*panel)->CloseOnBack();
    Back();
}

void StackedUI::BackCauseOpen()
{
    if (!StackManager::Contains(*this)) return;
    HideOrDestroy();

    // A popup between the two gets the pop's OnTop, so the screen behind that popup is shown here.
    if (isStack && Bottom() && Bottom() != this && StackManager::Contains(*Bottom())) StackManager::Uncover(*Bottom());
    PopAndNotify();
}

} // namespace tw
