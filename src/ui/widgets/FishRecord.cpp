/*
 * Shows a catch's weight, points and stars, or the node for no record, and lights stars by
 * counting down over the child nodes.
 */
#include "ui/widgets/FishRecord.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "ui/UITexts.h"

namespace tw {

TW_BEHAVIOUR(FishStar, Behaviour) {}

void FishStar::Set(int count)
{
    // A count of 2 compares 2, 1, 0 and so on with zero, so two stars show; zero or less hides
    // them all.
    for (Node* star : GetNode().Children()) star->SetActive(count-- > 0);
}

void FishStar::SetColor(int count, Color fg, Color bg)
{
    for (Node* star : GetNode().Children()) Ref<Graphic>(star->Get<Graphic>())->SetColor(count-- > 0 ? fg : bg);
}

TW_BEHAVIOUR(FishRecord, Behaviour)
{
    TW_OPTIONAL(noRecordGO, recordGO, weightText, pointText, fishStar);
}

void FishRecord::Set(float weight, int point, uint8_t star)
{
    // A record needs a weight or points; stars alone do not make one.
    const bool hasRecord = weight != 0 || point != 0;
    if (noRecordGO) noRecordGO->SetActive(!hasRecord);
    if (recordGO) recordGO->SetActive(hasRecord);
    if (!hasRecord) return;
    if (weightText) weightText->SetText(UITexts::FishWeight(weight));
    if (pointText) pointText->SetText(UITexts::FishPoint(point));
    if (fishStar) fishStar->Set(star);
}

} // namespace tw
