#pragma once

#include "engine/motion/Tween.h"
#include "foundation/Singleton.h"

namespace tw {

class ComboCounter;
class FeverPlusPool;
class Widget;

/// The spot that wanders along the tension gauge, as its template moves it. While the tension's edge is inside, the
/// fever gauge fills and the combo grows; outside, the gauge drains.
class FeverArea : public CachedBehaviour {
public:
    static void Declare(Binder<FeverArea>& bind);

    static constexpr float SPOT_WIDTH = 260;
    static constexpr float SPOT_HEIGHT = 80;

    void Init();

    /// One frame of the fight, after the tension's.
    void Check();

    /// Shows the count, and the plus mark when `plus` is above 0.
    void UpdateCombo(int count, int plus);

    bool SpotOn() const { return bSpotOn; }
    bool SpotAreaEnter() const { return spotAreaEnter; }

    /// The spot's middle, from the gauge's centre.
    float SpotX() const { return GetNode().LocalPosition().x; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WatchEdge();
    void SetSpotOn(bool on);
    void SetSpotAreaEnter(bool inside);
    void AddCombo();

    Ref<Widget> area;
    Ref<Node> insideGO;
    Ref<Widget> effectTrans;
    Ref<FeverPlusPool> feverPlusPool;
    Ref<ComboCounter> comboCounter;

    bool bSpotOn = false;
    bool spotAreaEnter = false;
    /// The time inside, towards the next fever step and the next combo.
    float feverTime = 0;
    float comboTime = 0;
    Tween fade;
};

} // namespace tw
