#pragma once

#include "signin/services/ServiceScreen.h"

namespace tw {

class AdCard;
class Image;
class Text;

/// The ads stand-in's card. It can be closed at any time, but counts as watched only after its countdown.
class AdvertScreen : public ServiceScreen {
public:
    static void Declare(Binder<AdvertScreen>& bind);

    static void Show(std::shared_ptr<AdCard> card);

private:
    void Update() override;
    void Close() override;
    void Refresh();

    Ref<Node> countdown;
    Ref<Image> countdownRing;
    Ref<Text> secondsText;
    Ref<Node> rewardWaiting;
    Ref<Node> rewardEarned;

    std::shared_ptr<AdCard> card;
    float secondsLeft = 0;
};

} // namespace tw
