#include "rival/ContestScreen.h"

#include "engine/markup/Binder.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(ContestScreen, StackedUI)
{
    TW_FIELDS(bgm);
}

void ContestScreen::Back()
{
    if (!touchBlock) StackedUI::Back();
}

void ContestScreen::SetInitialized(bool initialized)
{
    if (touchBlock == !initialized) return;
    touchBlock = !initialized;
    touchBlock ? UIManager::Instance()->OpenLoad() : UIManager::Instance()->EndLoad();
}

void ContestScreen::Leave()
{
    SetInitialized(true);
    leaving = true;
}

void ContestScreen::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
}

// Closing takes a fade, which would be dropped during the one that opens the screen.
void ContestScreen::Update()
{
    if (leaving && StackManager::Peek() == this && !UIManager::Instance()->IsFading()) Back();
}

void ContestScreen::OnDestroy()
{
    if (UIManager::Instance()) SetInitialized(true);
}

} // namespace tw
