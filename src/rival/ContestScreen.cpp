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
    if (touchBlock) return;
    closing = true;
    StackedUI::Back();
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

// Closing takes a fade of its own, which would be dropped during the one that opens the screen: a screen that leaves
// while that one runs goes at once under it, rather than show itself empty and then fade to black a second time.
void ContestScreen::Update()
{
    if (!leaving || StackManager::Peek() != this) return;
    if (!UIManager::Instance()->IsFading())
        Back();
    else if (!closing)
        BackCauseOpen();
}

void ContestScreen::OnDestroy()
{
    if (UIManager::Instance()) SetInitialized(true);
}

} // namespace tw
