#pragma once

#include "core/kinds/SortID.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Text;
class ToggleObject;
struct ServerCardPackData;

/// Lists what a kind of card pack holds. Its template is `<CardpackContents/>`.
class CardpackRewardInfo : public Behaviour {
public:
    static void Declare(Binder<CardpackRewardInfo>& bind);

    /// A kind that the table lacks changes nothing.
    void Set(SortID sortID);

private:
    void ShowGrades(const ServerCardPackData& pack, bool holdsBaits);
    void ShowBonusCard(const ServerCardPackData& pack);

    Ref<Image> cardpackIcon;
    Ref<Text> totalText;
    /// One of each for every grade, best first.
    std::vector<Ref<Node>> gradeGO;
    std::vector<Ref<Text>> gradeText;
    std::vector<Ref<Node>> fishGradeGO;
    std::vector<Ref<Node>> gearGradeGO;
    Ref<Image> bonusIcon;
    Ref<Text> bonusText;
    /// Its node is the whole line of the bonus card.
    Ref<ToggleObject> bonusCardGradeToggle;
    Ref<Text> bonusCardRateText;
    Ref<Text> bonusCardAmountText;
};

} // namespace tw
