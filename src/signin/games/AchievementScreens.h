#pragma once

#include "engine/audio/AudioClip.h"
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

/// Announces unlocked achievements at the top of the screen, one after another, and takes no touches.
class AchievementBanner : public SingletonBehaviour<AchievementBanner> {
public:
    static void Declare(Binder<AchievementBanner>& bind);

    static void Announce(const std::string& id);

private:
    void ShowNext();

    Ref<AchievementCard> card;
    AudioClip effectClip;
    std::deque<std::string> waiting;
};

} // namespace tw
