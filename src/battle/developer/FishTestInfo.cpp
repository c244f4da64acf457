/*
 * Keeps the developer's wishes for the next fish, an ID and a ratio, and prints the figures of a
 * given one. The input handlers check and store the values in public fields for others to read,
 * while SetFishInfo just writes text and leaves those fields alone.
 */
#include "battle/developer/FishTestInfo.h"

#include "battle/developer/InfoDisplay.h"
#include "battle/fish/FishAttribute.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "core/rules/CatchRules.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"

namespace tw {

TW_BEHAVIOUR(FishTestInfo, Behaviour)
{
    TW_FIELDS(MAX_FISH_ID, titleText, infoText, inputGo);
    TW_HANDLERS(OnClickInfo, OnClickInput, OnEndEditFishID, OnEndEditFishRatio);
}

FishTestInfo* FishTestInfo::Current()
{
    return InfoDisplay::Instance() ? InfoDisplay::Instance()->fishInfo.Get() : nullptr;
}

void FishTestInfo::Awake()
{
    inputGo->SetActive(false);
    ShowTitle();
}

void FishTestInfo::ShowTitle()
{
    titleText->SetText(fishID != 0 ? "Custom" : "Random");
}

void FishTestInfo::OnEndEditFishID(const std::string& value)
{
    // Parsed wide and capped before the narrowing, so 70000 becomes MAX_FISH_ID instead of
    // wrapping round to 4464. Entering 0 brings back the random fish.
    if (const auto id = ParseNumber<uint64_t>(value)) fishID = uint16_t(std::min<uint64_t>(*id, MAX_FISH_ID));
    ShowTitle();
}

void FishTestInfo::OnEndEditFishRatio(const std::string& value)
{
    // Small and negative ratios are raised to LEAST_RATIO; there is no upper limit here.
    if (const auto ratio = ParseNumber<float>(value)) fishRatio = std::max(LEAST_RATIO, *ratio);
}

void FishTestInfo::SetFishInfo(const FishAttribute& fa)
{
    const ServerFishData* row = GameManager::ServerGD().GetFishDataByID(fa.FishID());
    // For an ID without a row, the panel keeps its previous text.
    if (!row) return;
    // With a base of 1, the weight rule yields the bare ratio as that rule treats it, which can
    // differ from the raw one.
    const float roundedRatio = Rules::FishWeight(1, fa.Ratio());
    // Base weight and base point come from the server's row; the other figures are the attribute's
    // own.
    infoText->SetText(Format("FishID: {0}\nBaseWgt: {1}\nBaseStr: {2}\nBaseTen: {3}\nBaseSpd: {4}\nBaseHP: {5}\n"
                             "BasePoint: {6}\nRatio: {7}\nFishWeight: {8}\nFishPoint: {9}",
                             fa.FishID(), row->FishBaseWgt, fa.STR(), fa.Tension(), fa.EscapeSpeed(), fa.HP(),
                             row->FishBasePoint, roundedRatio, fa.Weight(), fa.Point()));
}

} // namespace tw
