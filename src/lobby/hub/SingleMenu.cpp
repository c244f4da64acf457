/*
 * Folds and unfolds the row with two tweens and keeps its state in the preferences. Clicks are
 * ignored until both tweens have reported their creation.
 */
#include "lobby/hub/SingleMenu.h"

#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"
#include "foundation/PrefKey.h"

namespace tw {

TW_BEHAVIOUR(SingleMenu, Behaviour)
{
    TW_FIELDS(singleMenuIconTween, singleMenuBtnTween, singleMenuDot, buttonDots);
    TW_HANDLERS(OnClickSingleMenu, OnCreated_SingleMenuIcon, OnCreated_SingleMenuBtn);
}

void SingleMenu::OnCreated(TweenAnimation& tween, SingleMenuFlag flag)
{
    const bool expanded = Prefs::GetInt(PrefKey::ShowSingleMenu) == 1;
    // Jumps straight to the remembered end, so the row does not play its animation on creation.
    expanded ? tween.Complete() : tween.Rewind();
    // The tweens may report in either order: ICON is 1 and BTN is 2, and only 3 counts as ready.
    singleMenuFlag |= flag;
    if (!Initialized()) return;
    _bSingleMenuShow = expanded;
    UpdateDot();
}

void SingleMenu::OnClickSingleMenu()
{
    if (!Initialized()) return;
    SetSingleMenuShow(!_bSingleMenuShow);
    Prefs::SetInt(PrefKey::ShowSingleMenu, _bSingleMenuShow);
    UpdateDot();
}

// Changes neither the preference nor the folded dot; OnClickSingleMenu updates both afterwards.
void SingleMenu::SetSingleMenuShow(bool show)
{
    _bSingleMenuShow = show;
    for (const auto& tween : {singleMenuIconTween, singleMenuBtnTween})
        show ? tween->Restart() : tween->PlayBackwards();
}

void SingleMenu::UpdateDot()
{
    const bool waiting = std::ranges::any_of(buttonDots, [](const Ref<Node>& dot) { return dot->ActiveSelf(); });
    singleMenuDot->SetActive(!_bSingleMenuShow && waiting);
}

} // namespace tw
