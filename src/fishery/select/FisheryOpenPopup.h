#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Image;
class Text;

/// Announces a fishery that has just opened, and offers the way there.
class FisheryOpenPopup : public AnimatedPopup {
public:
    static void Declare(Binder<FisheryOpenPopup>& bind);
    static void Create(uint16_t fisheryID);

private:
    void OnEnable() override;
    void Init(uint16_t fisheryID);
    void OnClickGoBtn();

    Ref<Text> mapName;
    Ref<Image> mapIcon;
    Ref<Text> fisheryDescText;
    Ref<Text> cardpackDescText;
    Ref<Text> fishesDescText;
    AudioClip effectClip;

    uint16_t _fisheryID = 0;
};

} // namespace tw
