#pragma once

#include "battle/fish/FishBattleState.h"
#include "foundation/Singleton.h"

namespace tw {

class Animator;
class FishInfo;
class FishSwimmer;
class JumpInfo;
struct FishScaler;

/// The fish that the player sees. It swims by turning the line's float anchor, follows the fight's distance, and jumps.
class Fish : public CachedBehaviour {
public:
    enum class FishState { IDLE, CHANGEDIR, MOVE, JUMP, DIE };

    /// The swim's bounds, as angles from 0 to 360.
    static constexpr float MIN_ROTATE_Z = 343;
    static constexpr float MAX_ROTATE_Z = 17;

    static void Declare(Binder<Fish>& bind);

    /// How a species is shown; plain values for one without a model.
    static const FishScaler& ScaleOf(uint16_t fishID);

    /// Shows the hooked fish, which answers the hook with a leap.
    void StartBattle();

    /// Hides it, and ends a jump that the fight's end has cut short.
    void EndBattle();

    /// Puts the last fish back under its jump holder, from wherever it was shown.
    void StowBody();

    /// Moves the fish under another node, at its origin and in its size.
    void Hold(Node& holder);

    /// Where the line ends.
    Node& EndOfMouth() const;

    /// A hidden model of one of this fishery's species, to be copied; null for any other.
    Node* GetFishTemplate(uint16_t fishID) const;

    // Each also draws the speed that goes with the state.
    void SetMoveRandom(FishBattleState battleState);
    void SetMoveReverse(FishBattleState battleState);
    void SetMoveFlee(FishBattleState battleState);

    /// -1 while it is to the left of the boat, else 1.
    int CheckFleeDir() const;

    void SetJump();
    void JumpEnd();
    void StartFinalJump();

    void SetAnimatorBool(const std::string& key, bool value);

    /// -1, 0 or 1.
    int directive = 0;
    /// In degrees a second.
    float floatSpeed = 1;
    /// While it is not 0 the fish follows the distance: -1 as it is reeled in, 1 as it runs.
    int distanceFlag = 0;
    /// The leap with which it answers the hook is under way.
    bool IsFirstJump = false;
    FishState state = FishState::IDLE;

    // All empty before the first fight.
    Ref<Node> fishBody;
    Ref<FishInfo> fishInfo;
    Ref<Animator> fishAnimator;
    Ref<JumpInfo> currentFish;
    bool isBigFish = false;

    /// Whether it holds the fish of the fishery that the player is in. Once the game has set off for another, this
    /// scene still shows for a while, but a cast would draw a fish of the other.
    bool HoldsCurrentFishery() const;

private:
    void Awake() override;
    void Update() override;

    FishInfo* Find(uint16_t fishID) const;
    JumpInfo& JumpOf(uint16_t fishID) const;
    void SetFirstJump();
    void Leap();
    void Dive();
    void RestJumpHolder();
    void SetSpeed(FishBattleState battleState);
    void FollowWithCamera();
    void Swim();

    float speedMin = 4;
    float speedMax = 12;
    Ref<FishSwimmer> swimmer;
    std::vector<Ref<JumpInfo>> jumpinfoList;
    std::vector<Ref<FishInfo>> appearFishes;
    uint16_t fisheryID = 0;
};

} // namespace tw
