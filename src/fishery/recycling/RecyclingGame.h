#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

#include <string_view>

namespace tw {

class Animator;
class Body2D;
class BoxMaker;
class FixedText;
class Text;
class TextTimer;
class TweenAnimation;
class Widget;

/// The box-stacking game: a crane swings by with a box, and a tap drops it on the stack. The template's animations
/// call the opening and closing steps. The only way out is through the reward popup.
class RecyclingGame : public StackedScreen<RecyclingGame> {
public:
    static void Declare(Binder<RecyclingGame>& bind);

    enum class GameState { READY, PLAY, OVER, RESULT };

    /// Entering, swinging, with its box released, and leaving.
    enum class CraneState { IN, MOVE, DROP, OUT };

    /// A crane's speed in units a second, and its chance in percent. A template writes it as "speed ratio".
    struct patternInfo {
        float speed = 0;
        int ratio = 0;
    };

    struct ResultInfo {
        int32_t slotIDX = 0;
        int32_t boxCount = 0;
        int32_t baseGold = 0;
        int32_t earnGold = 0;
    };

    /// The pattern that a roll from 0 to 99 selects; the last one when the ratios fall short.
    static size_t ChoosePattern(const std::vector<patternInfo>& patterns, int roll);

    /// Every box dropped makes the next crane faster.
    static float CraneSpeed(float patternSpeed, int droppedBoxes);

    /// Starts a game in that slot, counted from 1.
    void Init(int32_t slot);

    GameState State() const { return gameState; }
    bool CanDrop() const { return gameState == GameState::PLAY && craneState == CraneState::MOVE; }

    /// Only the first call of a game is heard.
    void PlayPressSound();

private:
    enum class BoxDir { LEFT = -1, RIGHT = 1 };

    void OnEnable() override;
    void ClearGame();

    void OnGameReady();
    void OnGameOpend();
    void SetBox(BoxDir dir);

    Routine RunGame();
    void StartPlay();
    void UpdatePlay();
    float TurnAtEnds(float x);
    void FollowTopBox();
    void BringNextBox();
    void UpdateOver();
    int CountStacked() const;
    void OnClickDropBox();
    Routine FollowMap(float to, float time);

    /// Ends the game, with the key of the text that says why.
    void SetGameOver(std::string_view cause);
    void OnGameOver();
    void OnCompleteGateClose();
    void OnCheckResult();
    void OnGameClose();
    void OnGameClosed();

    std::vector<patternInfo> speedPattern;
    int limitTime = 0;
    int dropCount = 0;

    /// How far from the middle the crane swings, and how far it enters and leaves.
    float moveWidth = 0;
    float limitWidth = 0;

    /// The seconds in which the view returns to the stand.
    float overCheckTime = 0;
    std::vector<Ref<BoxMaker>> boxTemplates;

    Ref<Text> DropCountText;
    Ref<Text> MaxDropText;
    Ref<Node> boxRoot;
    Ref<Node> bottomTrans;

    /// The view scrolls to keep the top box from standing higher than this.
    Ref<Node> followMe;
    Ref<Widget> moveMapTrans;
    Ref<Animator> gameAnimator;
    Ref<Widget> moveCraneTrans;
    Ref<Text> infoText;
    Ref<Node> recycleGateGO;
    Ref<BoxMaker> recycleCombineGO;
    std::vector<Ref<Body2D>> sideColliders;
    Ref<Node> gameOverGO;
    Ref<Text> gameOverText;
    Ref<Node> warningFlagGO;
    Ref<TextTimer> limitTimer;
    Ref<FixedText> stackedBoxText;
    std::vector<Ref<TweenAnimation>> craneTweens;
    AudioClip gateClip;
    AudioClip pressClip;
    AudioClip pincersClip;
    AudioClip gateOpenClip;
    AudioClip gateCloseClip;

    std::vector<Ref<BoxMaker>> boxList;
    GameState gameState = GameState::READY;
    CraneState craneState = CraneState::IN;
    int moveDir = 1;
    float moveSpeed = 0;
    bool bReadyBox = false;
    bool bPlayedPressSound = false;
    int droppedCount = 0;
    int stackedCount = 0;
    Vec2 startMapPos{0};
    int32_t slotIDX = 0;
};

void ReadValue(std::string_view text, RecyclingGame::patternInfo& pattern);

} // namespace tw
