/*
 * Tries palettes on a live tank before one is saved. The cursor marks the palette being shown,
 * while checkToggle's current mark stays on the saved one, so a difference between the two means
 * an unsaved preview. Close relies on that difference to decide whether the tank has to be painted
 * back.
 */
#include "fishery/aquarium/AquariumColorPopup.h"

#include "engine/markup/Binder.h"
#include "fishery/aquarium/AquariumTank.h"
#include "player/fishery/Aquarium.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(AquariumColorPopup, AnimatedPopup)
{
    TW_FIELDS(checkToggle, cursorTrans);
    TW_HANDLERS(SelectedColor, OnClickConfirm);
}

void AquariumColorPopup::Init(uint16_t fisheryId, AquariumTank& shownTank)
{
    Open();
    fisheryID = fisheryId;
    tank = &shownTank;
    const auto record = Aquarium::Instance().GetAquarium(fisheryID);
    // A missing record or a colour beyond the marks starts at 0; with eight marks, a stored 9 does
    // so.
    SetCursor(record && record->ColorID() < checkToggle->Count() ? record->ColorID() : 0);
    checkToggle->SetToggleObject(cursor);
}

void AquariumColorPopup::SetCursor(int index)
{
    cursor = index;
    cursorTrans->SetLocalPosition(checkToggle->GetObject(cursor)->Parent()->LocalPosition());
}

void AquariumColorPopup::SelectedColor(int index)
{
    if (index == cursor || status == Status::HIDE) return;
    SetCursor(index);
    tank->SetColor(index);
}

void AquariumColorPopup::OnClickConfirm()
{
    if (status == Status::HIDE) return;
    if (cursor != checkToggle->Current()) {
        Aquarium::Instance().SaveColor(fisheryID, uint8_t(cursor));
        // Moves the saved mark before closing, or Close would undo the new colour.
        checkToggle->SetToggleObject(cursor);
    }
    Close();
}

void AquariumColorPopup::Close()
{
    if (cursor != checkToggle->Current()) tank->SetColor(checkToggle->Current());
    AnimatedPopup::Close();
}

} // namespace tw
