#pragma once

#include "engine/scene/Node.h"

namespace tw {

class FixedText;
class Image;
class Text;
class TextTimer;

/// Counts down to the next point of energy, over and over, and says so when the energy is full.
void ShowChargeCountdown(TextTimer& timer);

/// The player at a glance. It follows the player's record for as long as it exists; a template may leave out any part.
class UserInfoUI : public Behaviour {
public:
    static void Declare(Binder<UserInfoUI>& bind);

    /// The world rank; a dash for 0 and below.
    void SetMyRanking(int rank);
    void UpdateName(std::string_view name);

protected:
    void Awake() override;

private:
    void OnEnable() override;
    void Start() override;

    void SetProfile(uint8_t pictureID);
    void SetXp(float share);
    void UpdateEnergy();
    void OnClickWorldRanking();

    Ref<Text> userNameText;
    Ref<FixedText> levelText;
    Ref<Image> profileImg;
    Ref<Image> xpFillGage;
    Ref<Text> energyText;
    Ref<FixedText> energyMaxText;
    Ref<TextTimer> chargeTimer;
    Ref<Text> myRanking;
};

} // namespace tw
