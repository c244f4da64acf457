#pragma once

#include "engine/audio/AudioClip.h"
#include "net/Reply.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Text;

/// Celebrates a new level and claims its reward, which the reward popup shows on the way out.
class LevelUpPopup : public AnimatedPopup {
public:
    static void Declare(Binder<LevelUpPopup>& bind);

    static void Create();

    /// Refuses until the server has answered.
    void Close() override;

private:
    void Init();
    void SendReward();
    void OnReward(const Reply& reply);
    void OnEndLevelUp();

    Ref<Text> levelText;
    Ref<Text> beforeEnergyText;
    Ref<Text> nowEnergyText;
    Ref<Node> tapGO;
    AudioClip effectClip;

    bool backEnabled = false;
};

} // namespace tw
