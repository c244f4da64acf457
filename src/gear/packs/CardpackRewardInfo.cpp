/*
 * Fills a panel with the contents of one kind of card pack, read from the server's pack table. Set
 * looks the kind up, writes the icon, total and bonus, and passes the row to ShowGrades and
 * ShowBonusCard for the parts that can be hidden.
 */
#include "gear/packs/CardpackRewardInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(CardpackRewardInfo, Behaviour)
{
    TW_FIELDS(cardpackIcon, totalText, gradeGO, gradeText, fishGradeGO, gearGradeGO, bonusIcon, bonusText);
    TW_FIELDS(bonusCardGradeToggle, bonusCardRateText, bonusCardAmountText);
}

void CardpackRewardInfo::Set(SortID sortID)
{
    const ServerCardPackData* pack = GameManager::ServerGD().GetCardpackData(sortID);
    // Leaves before touching any part, so an unknown kind keeps what was shown before.
    if (!pack) return;

    cardpackIcon->SetSprite(UIManager::CardpackIconName(sortID));
    WritePart(totalText, pack->Total);
    ShowGrades(*pack, UIManager::CheckCardpackType(sortID) == SortID::BAIT);
    UIManager::SetIcon(*bonusIcon, pack->BonusSortID(), 0);
    WritePart(bonusText, pack->BonusAmount());
    ShowBonusCard(*pack);
}

void CardpackRewardInfo::ShowGrades(const ServerCardPackData& pack, bool holdsBaits)
{
    for (const Ref<Node>& label : fishGradeGO) label->SetActive(holdsBaits);
    for (const Ref<Node>& label : gearGradeGO) label->SetActive(!holdsBaits);

    const std::vector<int16_t> counts = pack.GradeCount();
    for (size_t grade = 0; grade < gradeText.size(); ++grade) {
        // The table may list fewer grades than there are labels: with counts {0, 2} and four
        // labels, only the second grade is shown, and the third and fourth count as 0.
        const int count = grade < counts.size() ? counts[grade] : 0;
        gradeGO.at(grade)->SetActive(count >= 1);
        WritePart(gradeText[grade], count);
    }
}

void CardpackRewardInfo::ShowBonusCard(const ServerCardPackData& pack)
{
    // The toggle's node carries the whole line, so a rate of 0 hides the texts too and they need
    // no clearing.
    bonusCardGradeToggle->SetActive(pack.BonusCardRate() > 0);
    if (pack.BonusCardRate() <= 0) return;
    bonusCardGradeToggle->SetToggleObject(pack.BonusCardType());
    WritePart(bonusCardRateText, pack.BonusCardRate());
    WritePart(bonusCardAmountText, pack.BonusCardAmount());
}

} // namespace tw
