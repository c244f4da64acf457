#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

class Image;

/// The line's tension and its gauge. It rises while the reel turns and falls while that is released. Too long at the
/// top snaps the line; too long slack under automatic reeling loses the hook.
class TensionGauge : public CachedBehaviour {
public:
    static void Declare(Binder<TensionGauge>& bind);

    /// The length of a full gauge.
    static constexpr float FILL_SIZE = 817;

    void OnStartBattle();

    /// One frame of the fight; false when that ended it.
    bool Pull(bool isPull);

    /// Held between 0 and the fish's maximum.
    float CurrentTension() const { return currentTension; }
    void SetCurrentTension(float value);

    float TensionRatio() const { return maxTension ? currentTension / float(maxTension) : 0; }

    /// How well the reel grips: the ratio on an S-curve.
    float TensionEase() const;

    /// The factor on damage, which is best near half tension.
    float DamageRatio() const;
    float GaugeRatio() const;

    /// Where the fill ends, from the gauge's centre.
    Vec3 GaugeEdgePosition() const;
    float GaugeEdgeFromCenter() const { return GaugeEdgePosition().x; }

    void SetGauge(float value);
    void ShowThumb(bool shown) { thumbTrans->SetActive(shown); }
    void SetFeverEffect(bool isOn) { feverTrans->SetActive(isOn); }
    void SetFreezeEffect(bool isOn);

private:
    float RiseFactor();
    bool LineSnaps();
    bool HookSlips();
    bool MayFail() const;
    void ShowStrain(float factor);

    /// The ratios from which the danger shows, and at which a fight starts.
    float warnRange = 1;
    float startRange = 0;
    Ref<Image> gauge;
    Ref<Node> needleTrans;
    Ref<Node> thumbTrans;
    Ref<Node> feverTrans;
    Ref<Node> dangerGO;
    Ref<Node> warningTensionGO;
    Ref<Node> brokenLineGO;
    Ref<Node> freezeGO;
    Ref<Node> feezeEndGO;
    AudioClip dangerClip;
    AudioClip freezeEndClip;

    float currentTension = 0;
    uint32_t maxTension = 0;
    float tensionInc = 0;
    /// How long the present press has lasted.
    float pullTime = 0;
    /// A spell at the top, which only a press below the top ends.
    bool bTensionOut = false;
    float tensionOutDuration = 0;
    float tensionOutLimitTime = 0;
    /// Summed over the whole fight.
    float tensionZeroDuration = 0;
    /// The first guided fight cannot be lost here.
    bool bTutorial = false;
};

} // namespace tw
