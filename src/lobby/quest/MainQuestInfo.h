#pragma once

#include "engine/scene/Node.h"

namespace tw {

class FishStar;
class Image;
class Text;
struct ServerQuestMainData;

/// A main quest's goal: its picture, its subject, a sentence, and the points, stars or level asked for. Each text sits
/// in a parent of its own, which shows only while the text is in use. A template may leave out any part.
class MainQuestInfo : public Behaviour {
public:
    static void Declare(Binder<MainQuestInfo>& bind);

    void SetQuestInfo(const ServerQuestMainData& data);

private:
    void Init();
    void SetCatchGoal(const ServerQuestMainData& data, const std::string& catchName);
    void SetLevelGoal(const ServerQuestMainData& data, const std::string& target, int level);
    void SetIcon(std::string_view spriteName);

    Ref<Image> iconBg;
    Ref<Image> icon;
    Ref<Text> targetText;
    Ref<Text> pointText;
    Ref<Text> starsText;
    Ref<Text> levelText;
    Ref<Node> starsGO;
    Ref<FishStar> fishStar;
    Ref<Text> descText;
};

} // namespace tw
