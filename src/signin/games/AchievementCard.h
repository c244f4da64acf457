#pragma once

#include "foundation/Singleton.h"

namespace tw {

class Image;
class Text;

/// Shows one achievement and how far the player has come with it. Its texts are "<id>" and "<id>_desc".
class AchievementCard : public CachedBehaviour {
public:
    static void Declare(Binder<AchievementCard>& bind);

    /// Every achievement of the game, in the order in which they are listed.
    static std::vector<std::string_view> AllIds();

    void Show(std::string_view id);

private:
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> descText;
    std::vector<Ref<Node>> whenUnlocked;
    std::vector<Ref<Node>> whenLocked;
    Ref<Node> progress;
    Ref<Image> progressFill;
};

} // namespace tw
