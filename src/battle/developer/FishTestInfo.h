#pragma once

#include "engine/scene/Node.h"

namespace tw {

class FishAttribute;
class Text;

/// The developer overlay's fish panel: shows the figures of the fish just drawn, and forces the next one.
class FishTestInfo : public Behaviour {
public:
    static void Declare(Binder<FishTestInfo>& bind);

    static constexpr float LEAST_RATIO = 0.4f;

    /// Null without the overlay.
    static FishTestInfo* Current();

    void SetFishInfo(const FishAttribute& fa);

    /// A text that is no number changes nothing.
    void OnEndEditFishID(const std::string& value);
    void OnEndEditFishRatio(const std::string& value);

    /// 0 leaves the fish to chance.
    uint16_t fishID = 0;
    float fishRatio = LEAST_RATIO;

private:
    void Awake() override;

    void OnClickInfo() { inputGo->SetActive(!inputGo->ActiveSelf()); }
    void OnClickInput() { inputGo->SetActive(false); }
    void ShowTitle();

    uint16_t MAX_FISH_ID = 0;
    Ref<Text> titleText;
    Ref<Text> infoText;
    Ref<Node> inputGo;
};

} // namespace tw
