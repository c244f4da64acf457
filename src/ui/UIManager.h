#pragma once

#include "foundation/Singleton.h"
#include "ui/Menus.h"
#include "ui/UIIcons.h"
#include "ui/UITexts.h"

namespace tw {

class AniController;
class Widget;
enum class GameMode;

/// The keeper of the UI root: it changes scenes, opens the full screens, fades, and sends the Back key to the stack.
class UIManager : public SingletonBehaviour<UIManager>, public UIIcons, public UITexts {
public:
    static void Declare(Binder<UIManager>& bind);

    using MenuID = tw::MenuID;
    using ShortcutID = tw::ShortcutID;

    /// The kind of the last scene change.
    enum class SceneState { TO_ENTRY, ENTRY_TO_BATTLE, BATTLE_TO_BATTLE, BATTLE_TO_ENTRY };

    bool OnEntry() const { return !OnBattle(); }
    bool OnBattle() const
    {
        return sceneState == SceneState::ENTRY_TO_BATTLE || sceneState == SceneState::BATTLE_TO_BATTLE;
    }
    SceneState LastSceneState() const { return sceneState; }

    /// The parent of the title, the fishing scene's UI and the full screens.
    Node& Root() const { return *root; }

    /// The title, or the fishing scene's UI; none between the two.
    Node* CurrentRoot() const { return currentRoot.Get(); }

    /// Above the screens and popups, and below the message box: the tutorial's place.
    Node& GuideRoot() const { return *guideRoot; }

    /// Above even the fader: the place of what stands in for the system's own windows, such as an advert.
    Node& OverlayRoot() const { return *overlayRoot; }

    /// While either is set, keys are ignored.
    bool KeyBlock() const { return keyBlock; }
    void SetKeyBlock(bool blocked) { keyBlock = blocked; }
    bool TouchBlock() const { return touchBlocker->ActiveSelf(); }
    void SetTouchBlock(bool blocked) { touchBlocker->SetActive(blocked); }

    /// Shows the loading indicator until as many EndLoad calls have come, or a forced one.
    void OpenLoad();
    void EndLoad(bool forced = false);
    bool IsLoading() const { return simpleLoadCount > 0; }

    /// Whether the cover that hides the way from the title to the lobby is up.
    bool IsCovered() const { return bool(cover); }

    /// Fades to black and back, each half in `time` or the default. A fade asked for during another is dropped with
    /// its actions.
    void SetFade(Action onFadeInEnd, Action onFadeOutEnd = {}, float time = 0);
    void SetFadeWithTransEffect(Action onFadeInEnd);

    /// Runs the routine at full black; during another fade it runs at once.
    void SetFadeForLoad(Routine routine);

    /// Covers the screen in black, or uncovers it, without a fade.
    void SetFader(bool on);
    bool IsFading() const { return fading; }

    void LoadScene(SceneState where, bool showTransition);

    /// Builds the screen behind a fade, or starts it again in place when it exists. See Menus::Register.
    void OpenStackedUI(MenuID menuID, std::string value1 = {}, std::string value2 = {});

    /// Enters a fishery. For the one that is showing it only goes back to the lobby, and only then, with the
    /// transition, does `onTransEnd` run.
    void GoBattle(uint16_t fisheryID, GameMode mode, bool showTransEffect = false, Action onTransEnd = {});
    void GoTitle();

    /// Keeps one shortcut for the next time that the lobby comes to the top.
    void SaveShortcutUI(ShortcutID mainID, uint16_t subID, uint64_t itemIDX = 0);

    /// Runs and removes the saved shortcut; whether there was one to run.
    bool LoadShortcutUI();
    void GoShortcutUI(ShortcutID mainID, uint16_t subID, uint64_t itemIDX = 0);

    /// Whether the shortcut that was last loaded leaves the lobby.
    bool CheckShortcutOpenUI() const { return _shortcutMainID < ShortcutID::OPENUI_END; }

private:
    void Awake() override;
    void Update() override;

    Routine StartChangeScene(SceneState where, bool showTransition);
    Routine PutUpCover();
    Routine UncoverOnceTheLobbyShows();
    void ClearSceneContent();
    Routine ChangeScene(SceneState where);
    Routine StartFadeIn(Action onFadeInEnd, Action onFadeOutEnd, float time, bool withTransition);
    Routine StartFadeInAsync(Routine routine);
    Routine MoveFader(float from, float to, float time);
    Routine PlayTransition(bool covering);
    void SetFading(bool value) { fading = keyBlock = value; }
    Routine BuildScreen(MenuID menuID);
    void OpenBaitShortcut(uint16_t baitID);

    Ref<Node> root;
    Ref<Node> guideRoot;
    Ref<Node> overlayRoot;
    Ref<Node> simpleLoad;
    Ref<Node> touchBlocker;
    Ref<Widget> fader;
    Ref<AniController> screenTransEffect;
    float fadeTime = 0;

    SceneState sceneState = SceneState::TO_ENTRY;
    Ref<Node> currentRoot;
    Ref<Node> cover;
    int simpleLoadCount = 0;
    bool keyBlock = false;
    bool fading = false;
    MenuValues stackuivalues;
    ShortcutID _shortcutMainID = ShortcutID::NONE;
};

} // namespace tw
