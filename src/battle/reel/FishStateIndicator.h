#pragma once

#include "foundation/Singleton.h"

namespace tw {

class FixedText;
class Image;
class Text;
enum class FishBattleState;

/// The marker over the hooked fish, with its hit points and its distance. The distance is ruled here: 0 lands the fish,
/// and beyond the maximum it is gone.
class FishStateIndicator : public CachedBehaviour {
public:
    static void Declare(Binder<FishStateIndicator>& bind);

    /// Prepares a fight, and shows the marker.
    void Initialize();

    /// Shows or hides the marker.
    void SetEnabled(bool shown) { SetActive(shown); }

    /// One frame of the fight, after the tension's and the fever spot's.
    void SetDistance(bool isPress);

    float CurrentDistance() const { return currentDistance; }
    void SetCurrentDistance(float value);

    /// From 0 to 1.
    void SetHPGauge(float value);

    /// Switches the icon and the splashes on the water.
    void SetFishState(FishBattleState state);
    void AddHP(int value);

    /// The factor on a fish's escape, which grows after a minute of fighting.
    static float playTimePenalty(float playTime);

private:
    void LateUpdate() override { Follow(); }
    void Follow();
    void Land();
    void OnAddHPEnd() { addHPGO->SetActive(false); }

    uint32_t maxDistance = 0;
    /// The last share of the maximum, in which the distance shows as dangerous.
    float warnRatio = 0;
    Vec3 positionOffset{0};
    Ref<Image> fishHPGauge;
    /// By FishBattleState.
    std::vector<Ref<Node>> fishStates;
    Ref<FixedText> normalDistanceText;
    Ref<FixedText> dangerDistanceText;
    Ref<FixedText> normalMaxDistanceText;
    Ref<FixedText> dangerMaxDistanceText;
    Ref<Node> normalDistanceGO;
    Ref<Node> dangerDistanceGO;
    Ref<Node> addHPGO;
    Ref<Text> addHPText;

    float currentDistance = 0;
    float warnDistance = 0;
};

} // namespace tw
