#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/LayoutRules.h"
#include "signin/services/ServiceScreen.h"

#include <deque>

namespace tw {

class AchievementCard;
class FixedText;
class Image;

/// The games stand-in's list of achievements.
class AchievementsScreen : public ServiceScreen {
public:
    static void Declare(Binder<AchievementsScreen>& bind);

    static void Show();

private:
    void Awake() override;

    Ref<Node> list;
    Ref<AchievementCard> cardTemplate;
    Ref<FixedText> countText;
    Ref<Image> countFill;
};

/// Announces unlocked achievements low on the screen, one after another, and takes no touches. While the guide speaks
/// there, it shows at the top instead.
class AchievementBanner : public SingletonBehaviour<AchievementBanner> {
public:
    static void Declare(Binder<AchievementBanner>& bind);

    static void Announce(const std::string& id);

private:
    void Awake() override;
    void LateUpdate() override;
    void ShowNext();

    Ref<AchievementCard> card;
    AudioClip effectClip;
    std::deque<std::string> waiting;
    /// The card's place low on the screen, as its template gives it.
    Placement low;
};

} // namespace tw
