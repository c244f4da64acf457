/*
 * Runs scene changes, fades and key input for the whole UI. LoadScene starts a routine that covers
 * the screen, clears the old content, builds the new root and uncovers. Fades go through
 * StartFadeIn or StartFadeInAsync, which share one fader and the `fading` flag, so they do not
 * overlap. The same flag sets keyBlock, which makes Update ignore keys until the fade is over.
 */
#include "ui/UIManager.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widget.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "ui/SceneCover.h"
#include "ui/UIHooks.h"
#include "ui/stack/StackedPopup.h"
#include "ui/stack/StackedUI.h"
#include "ui/widgets/AniController.h"

namespace tw {

namespace {

constexpr std::string_view LOADING_COVER = "LoadingCover";

// The LoadingCover template must have a SceneCover on its root node.
SceneCover& CoverOf(const Node& node)
{
    SceneCover* const cover = node.Get<SceneCover>();
    if (!cover) ThrowWrongTemplateRoot(LOADING_COVER);
    return *cover;
}

void Run(const Action& action)
{
    if (action) Guarded(action);
}

/// The message box lies over everything, even over what was stacked after it appeared.
IStacked* FrontmostEntry()
{
    for (IStacked* entry : StackManager::Stacks())
        if (entry->StackKind() == IStacked::Kind::MESSAGE_BOX) return entry;
    return StackManager::Peek();
}

} // namespace

TW_BEHAVIOUR(UIManager, CachedBehaviour)
{
    TW_FIELDS(root, guideRoot, overlayRoot, simpleLoad, touchBlocker, fader, screenTransEffect, fadeTime);
}

void UIManager::Awake()
{
    SingletonBehaviour::Awake();
    GetNode().KeepAcrossScenes();
    Platform::Device().SetKeepAwake(GameManager::ScreenLock());
    // Leads to the createTitle hook, which must therefore be set before this object wakes.
    LoadScene(SceneState::TO_ENTRY, false);
}

void UIManager::Update()
{
    if (keyBlock || TouchBlock()) return;

    const UIHooks& hooks = UIHooks::Current();
    if (Input::KeyDown(Key::ESCAPE)) {
        // The locks hold back the Back key alone; SPACE still reaches pauseKey. When both go down
        // in one frame, ESCAPE wins.
        const bool locked = std::ranges::any_of(hooks.backKeyLocks, [](const auto& holds) { return holds(); });
        if (IStacked* entry = FrontmostEntry(); entry && !locked) entry->OnBackKey();
    } else if (Input::KeyDown(Key::SPACE)) {
        hooks.pauseKey();
    }
}

void UIManager::OpenLoad()
{
    ++simpleLoadCount;
    simpleLoad->SetActive(true);
}

void UIManager::EndLoad(bool forced)
{
    // Stops at 0, so a surplus EndLoad does not cancel a later OpenLoad. After two OpenLoad calls,
    // one EndLoad leaves the count at 1 and the indicator on.
    simpleLoadCount = forced ? 0 : std::max(0, simpleLoadCount - 1);
    if (simpleLoadCount == 0) simpleLoad->SetActive(false);
}

void UIManager::LoadScene(SceneState where, bool showTransition)
{
    StartRoutine(StartChangeScene(where, showTransition));
}

// From the title, the fishing scene paints its map in its first frame and the lobby waits for its syncs, which would
// leave the screen black for most of a second; a cover hides the way until the lobby shows.
Routine UIManager::StartChangeScene(SceneState where, bool showTransition)
{
    // Both covers must be complete before the old content is cleared, or the player would see the
    // screen empty itself.
    if (showTransition) co_await PlayTransition(true);
    if (where == SceneState::ENTRY_TO_BATTLE) co_await PutUpCover();
    ClearSceneContent();
    co_await ChangeScene(where);
    // Started beside this routine and not awaited, so the transition can finish while the cover
    // still waits for the lobby.
    if (cover) StartRoutine(UncoverOnceTheLobbyShows());
    if (showTransition) co_await PlayTransition(false);
}

Routine UIManager::PutUpCover()
{
    if (!cover) {
        cover = &Instantiate(LOADING_COVER, *overlayRoot);
        CoverOf(*cover).Init();
    }
    // The cover can go during the wait, when UncoverOnceTheLobbyShows from an earlier change takes
    // it away. The wait has to end then too.
    co_await Until([this] { return !cover || CoverOf(*cover).Covered(); });
}

// A message box, such as for a failed sync, or another change of scene shows at once.
Routine UIManager::UncoverOnceTheLobbyShows()
{
    const auto done = [this] {
        const IStacked* front = FrontmostEntry();
        const bool lobby = StackedUI::mainUI && StackManager::Contains(*StackedUI::mainUI);
        return !cover || lobby || sceneState != SceneState::ENTRY_TO_BATTLE ||
               (front && front->StackKind() == IStacked::Kind::MESSAGE_BOX);
    };
    co_await Until(done);
    // The member is emptied before Uncover, so IsCovered turns false at once and a second waiting
    // routine finds nothing left to uncover.
    if (cover) CoverOf(*std::exchange(cover, nullptr)).Uncover();
}

void UIManager::ClearSceneContent()
{
    // Emptied before the node is destroyed, so CurrentRoot does not hand out a node that is going
    // away.
    if (currentRoot) std::exchange(currentRoot, nullptr)->DestroyNode();
    StackManager::ClearForSceneChange();
    StackedUI::ClearStack();
    StackedPopup::ClearStack();
}

Routine UIManager::ChangeScene(SceneState where)
{
    // Set first, because OnEntry below reads it.
    sceneState = where;
    if (where == SceneState::BATTLE_TO_BATTLE || where == SceneState::BATTLE_TO_ENTRY) UIHooks::Current().destroyMap();
    if (OnEntry()) {
        currentRoot = &UIHooks::Current().createTitle();
        co_return;
    }

    // currentRoot stays empty while the scene loads, as ClearSceneContent has already released the
    // old one.
    co_await Scene::Load("Battle");
    currentRoot = &Instantiate("BattleUI_Canvas", *root);
    StackedUI::mainUI = currentRoot->GetInChildren<StackedUI>();
}

Routine UIManager::PlayTransition(bool covering)
{
    // Shared with the callback, which may fire after this routine is gone. With no fade time the
    // flag starts out true, and nothing is waited for.
    const auto ended = std::make_shared<bool>(fadeTime <= 0);
    const Action onEnd = [ended] { *ended = true; };
    if (covering)
        screenTransEffect->PlayAni(onEnd);
    else
        screenTransEffect->SetTrigger("on", onEnd);
    co_await Until([ended] { return *ended; });
    // After covering, the effect stays active, because it is what hides the screen until the
    // second call opens it.
    if (!covering) screenTransEffect->SetActive(false);
}

void UIManager::SetFade(Action onFadeInEnd, Action onFadeOutEnd, float time)
{
    StartRoutine(StartFadeIn(std::move(onFadeInEnd), std::move(onFadeOutEnd), time == 0 ? fadeTime : time, false));
}

void UIManager::SetFadeWithTransEffect(Action onFadeInEnd)
{
    StartRoutine(StartFadeIn(std::move(onFadeInEnd), {}, fadeTime, true));
}

void UIManager::SetFadeForLoad(Routine routine)
{
    StartRoutine(fading ? std::move(routine) : StartFadeInAsync(std::move(routine)));
}

void UIManager::SetFader(bool on)
{
    fader->SetAlpha(on ? 1 : 0);
    fader->SetActive(on);
}

Routine UIManager::StartFadeIn(Action onFadeInEnd, Action onFadeOutEnd, float time, bool withTransition)
{
    if (fading) co_return;
    SetFading(true);
    co_await (withTransition ? PlayTransition(true) : MoveFader(0, 1, time));
    // MoveFader sets the last alpha without waiting for a frame. This wait lets full black be
    // drawn before the action, whose work could otherwise hold up a half-faded picture.
    co_await NextFrame();
    Run(onFadeInEnd);
    co_await (withTransition ? PlayTransition(false) : MoveFader(1, 0, time));
    co_await NextFrame();
    // The fader was not used when the transition effect did the covering.
    if (!withTransition) SetFader(false);
    Run(onFadeOutEnd);
    SetFading(false);
}

Routine UIManager::StartFadeInAsync(Routine routine)
{
    SetFading(true);
    co_await MoveFader(0, 1, fadeTime);
    co_await NextFrame();

    // Beside this one and not inside it, so that its failure cannot leave the screen black.
    const RoutineHandle load = StartRoutine(std::move(routine));
    // The screen stays black for as long as the load runs, and keys stay blocked with it.
    co_await Until([load] { return !load.Running(); });

    co_await MoveFader(1, 0, fadeTime);
    co_await NextFrame();
    SetFader(false);
    SetFading(false);
}

// Uses unscaled time, so a fade goes on while game time stands still. With time 0.5 and frames of
// 0.2, a fade from 0 to 1 shows 0, 0.4 and 0.8, and then ends on exactly 1. A time of 0 ends in
// the same frame. The fader is left active, and the caller turns it off.
Routine UIManager::MoveFader(float from, float to, float time)
{
    fader->SetActive(true);
    for (float elapsed = 0;;) {
        fader->SetAlpha(Lerp(from, to, InverseLerp(0, time, elapsed)));
        elapsed += Time::UnscaledDeltaTime();
        if (elapsed >= time) break;
        co_await NextFrame();
    }
    fader->SetAlpha(to);
}

} // namespace tw
