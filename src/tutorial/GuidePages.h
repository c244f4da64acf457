#pragma once

#include "engine/scene/Node.h"

namespace tw {

class FixedText;
class FocusPage;
class InvenGearListItem;
class TextTimer;
struct StepData;

/// The tutorial's pages, and the figures that some of them show.
class GuidePages : public Behaviour {
public:
    static void Declare(Binder<GuidePages>& bind);

    /// The cast page has to wait until the last catch has been put away.
    static bool CanShow(const StepData& step);

    /// Fills the step's page and shows it; throws when there is no page of that name.
    FocusPage* Show(const StepData& step, int32_t guideID);

    void SetFishPrice(int32_t price);

    /// Between two pages, as while a request waits to be resent, keeps touches from the screens that the guide leads
    /// through. Fights, games and reward popups stay the player's.
    void SetBetweenPages(bool between);

private:
    FocusPage* FindPage(std::string_view name) const;
    void ShowEnergy();
    void ShowNewLine(FocusPage& page);

    std::vector<Ref<FocusPage>> pageList;
    Ref<Node> shield;
    Ref<FixedText> energyText;
    Ref<FixedText> energyMaxText;
    Ref<TextTimer> chargeTimer;
    Ref<FixedText> fishPriceText;
    Ref<FixedText> spendingGoldText;
    Ref<FixedText> itemCountText;
    Ref<InvenGearListItem> invenGearItem;
};

} // namespace tw
