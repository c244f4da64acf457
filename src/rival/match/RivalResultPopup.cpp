/*
 * Lists settled battles and sums them up. Each row works out its own outcome, and the popup reads
 * it back through Status, so the totals agree with what the rows show.
 */
#include "rival/match/RivalResultPopup.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/pass/SeasonPass.h"
#include "ui/lists/Rows.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(RivalResultListItem, ListItem)
{
    TW_FIELDS(winGO, loseGO, upGO, downGO, angler, scoreText, myScoreText, pointText, coinText);
}

void RivalResultListItem::Set(const RivalResultData& result)
{
    status = RivalOutcome(result.myScore, result.score);
    winGO->SetActive(status == RivalStatus::WIN);
    loseGO->SetActive(status == RivalStatus::LOSE);
    angler->Set(result);
    scoreText->SetText(std::to_string(result.score));
    myScoreText->SetText(std::to_string(result.myScore));
    upGO->SetActive(result.getBP > 0);
    downGO->SetActive(result.getBP < 0);
    // Widened before abs, as the lowest int32_t has no positive counterpart. The arrow stands for
    // the sign: -12 shows 12 with downGO, and 0 shows no arrow.
    pointText->SetText(std::to_string(std::abs(int64_t(result.getBP))));
    coinText->SetText(Format(result.getRP > 0 ? "+ {0}" : "{0}", result.getRP));
}

TW_BEHAVIOUR(RivalResultPopup, AnimatedPopup)
{
    TW_FIELDS(resultTrans, resultTemplate, winText, loseText, coinText, celebration, winClip, loseClip);
}

void RivalResultPopup::Init(const std::vector<RivalResultData>& results)
{
    Open();
    int32_t wins = 0;
    // Wider than getRP, so that the sum has room.
    int64_t coins = 0;
    const auto rows = ShowRows(resultList, results.size(), *resultTrans, *resultTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Set(results[i]);
        wins += rows[i]->Status() == RivalStatus::WIN;
        coins += results[i].getRP;
    }
    winText->SetText(std::to_string(wins));
    // RivalOutcome knows no draw, so the rest are losses: 5 results with 3 wins leave 2.
    loseText->SetText(std::to_string(std::ssize(results) - wins));
    coinText->SetText(std::to_string(coins));

    // A single win is enough for the celebration and the winning sound.
    for (const Ref<Node>& part : celebration) part->SetActive(wins > 0);
    SoundManager::Instance()->PlayEffect(wins > 0 ? winClip : loseClip);
    SeasonPass::Instance().CheckQuestUpdate(QuestTypeID::PASSSEASON_WIN_RIVAL, wins);
}

} // namespace tw
