#pragma once

#include "battle/FishingResultInfo.h"
#include "foundation/Singleton.h"

#include <optional>

namespace tw {

class Animator;
class FishData;
class ParticleEmitter;
class RodController;
struct Reply;

/// How a fight has ended.
enum class BattleResult { SUCCESS = 1, FAIL_TENSION = 2, FAIL_DISTANCE = 3, FAIL_HOOK = 4, GIVE_UP = 6 };

/// Runs one catch: the state that all parts of the battle read, the rod in hand, the start and the end of a fight, and
/// its report to the server.
class Battle : public SingletonBehaviour<Battle> {
public:
    enum class BattleState { READY, CASTING, CATCH, FAILING, FAIL_MID, FAIL, BATTLE, CEREMONY, RESULT };
    using BattleResult = tw::BattleResult;
    using enum BattleState;

    // In seconds.
    static constexpr float oneTick = 0.1f;
    static constexpr float oneReel = 0.3f;
    static constexpr float oneFeverChargeTime = 0.025f;
    static constexpr float oneComboChargeTime = 0.25f;
    static constexpr float tensionChargeTime = 0.5f;

    static void Declare(Binder<Battle>& bind);

    /// One value for the whole game; READY at its start.
    static inline BattleState battleState = READY;

    /// In seconds.
    static float stunDuration();
    static float feverAreaPlusValue();

    /// Back to READY, with the rod at rest and a new float on the line.
    void Init();

    /// Shows the equipped rod, unless it is in hand already.
    void SetRod();

    /// The cast's swing lets go of the float.
    void OnFire();

    void StartBattle();

    /// Ends the fight and reports it. What follows a loss waits for the reply.
    void EndBattle(BattleResult result);

    float GetStartDistance() const { return float(fishStartDistance); }

    /// The depth in the world at which a fish on that much line swims.
    float FishDepthAt(float distance) const;

    /// Plays a splash from its start, on the water below that point.
    static void ShowSplash(Node& splash, Vec3 position);

    /// Hides the splashes of the fish's states and of the strike.
    void StopAllParticles();

    /// The replies to the last report; empty until one has come.
    const std::optional<FishingResultInfo>& FishingResult() const { return fishingResult; }
    const std::optional<RivalResultInfo>& RivalResult() const { return rivalResult; }
    /// Whether the rival battle had ended before the last fight began, so that its catch does not count there.
    bool RivalCatchTooLate() const { return rivalCatchTooLate; }

    BattleResult battleResult = BattleResult::SUCCESS;
    Ref<FishData> fishData;

    /// From StartBattle until EndBattle.
    bool startGame = false;
    /// Whether the report of the last fight has been answered.
    bool endGameResponse = false;

    Ref<RodController> rodController;
    /// Flags "IsCast", "IsBite", "IsHook", "IsPull", "Broken" and "Catch", and the float "ReleaseSpeed".
    Ref<Animator> rodAnimator;
    /// Flags "IsCast", "IsBite", "IsPull" and "Broken", and the triggers "StartBattle" and "Hold".
    Ref<Animator> reelAnimator;

    /// The depth at which a cast lands.
    int32_t fishStartPosition = 0;

    /// Where a fish leaves the water, and where it falls back. A splash plays each time that it is shown.
    std::vector<Ref<Node>> jumpSplash;
    std::vector<Ref<Node>> jumpSplash_Big;
    Ref<ParticleEmitter> waterRipple;
    Ref<Node> normalSplash;
    Ref<Node> crazySplash;
    Ref<Node> stunSplash;
    Ref<Node> strikeSplash;
    Ref<Node> lureSplash;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OnFlickCast();

    /// The scene is being left, perhaps in the middle of a fight. Nothing of the battle can do without the map or the
    /// HUD.
    void Leave();

    void SendReport();
    Json Report() const;

    /// The player's record takes a reply even when the scene has gone meanwhile, and `battle` is null.
    static void OnFishingResult(Battle* battle, const Reply& reply);
    static void OnRivalResult(Battle* battle, const Reply& reply);

    void OnEndBattle();
    void OnReportRefused();
    void ReturnToLobby();

    std::optional<FishingResultInfo> fishingResult;
    std::optional<RivalResultInfo> rivalResult;
    bool rivalCatchTooLate = false;
    uint32_t currentRodID = 0;
    Ref<Node> rodParentGO;
    Vec3 RodRotateInit{0};
    int32_t fishStartDistance = 0;
    float maxThrowDistance = 0;
    float maxThrowPosition = 0;
    float endFishPosition = 0;
};

} // namespace tw
