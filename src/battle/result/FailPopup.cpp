/*
 * Shows why a fight was lost and leads back to the lobby. Create builds the popup, and its routine
 * waits for one of the battle's fail states before opening it. Closing runs OnBack, which resets
 * the fish and the battle before entering the lobby.
 */
#include "battle/result/FailPopup.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/fish/Fish.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "foundation/Achievements.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

int GuidePage(Battle::BattleResult result)
{
    using enum Battle::BattleResult;
    return result == FAIL_DISTANCE ? 1 : result == FAIL_HOOK ? 2 : 0;
}

} // namespace

TW_BEHAVIOUR(FailPopup, StackedPopup)
{
    TW_FIELDS(body, guidePage, failClip);
    TW_HANDLERS(OnCompleteFail);
}

void FailPopup::Create()
{
    FailPopup& popup = Build<FailPopup>("FailPopup");
    popup.StartRoutine(popup.Init());
}

Routine FailPopup::Init()
{
    co_await Until([] { return Battle::battleState == Battle::FAIL_MID || Battle::battleState == Battle::FAIL; });
    OpenWithGuide();
}

void FailPopup::OpenWithGuide()
{
    Open();
    onBack.Connect(OnBack);
    // The result is read here, before OnBack starts the battle afresh with Init.
    guidePage->SetToggleObject(GuidePage(Battle::Instance()->battleResult));
    body->SetActive(true);
    SoundManager::Instance()->PlayEffect(failClip);
    Achievements::Unlock(Achievements::achievement_how_to_win);
}

void FailPopup::Back()
{
    // Clearing the flag lets just one press through, so a second tap cannot close it twice.
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

void FailPopup::OnBack()
{
    FishLineRenderer::Instance()->fish->EndBattle();
    Battle::Instance()->Init();
    BattleUI::Instance()->EnterLobby();
}

} // namespace tw
