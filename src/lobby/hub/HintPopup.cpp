/*
 * Opens the hint popup and turns it to the page asked for.
 */
#include "lobby/hub/HintPopup.h"

#include "engine/markup/Binder.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(HintPopup, StackedPopup)
{
    TW_FIELDS(hintPage);
}

void HintPopup::Create(uint16_t hint_id)
{
    Build<HintPopup>("HintPopup").Init(hint_id);
}

void HintPopup::Init(uint16_t hint_id)
{
    Open();
    // Hint 3 selects index 2. Without the zero check, hint 0 would ask for index -1.
    if (hint_id != 0 && hint_id <= hintPage->Count()) hintPage->SetToggleObject(hint_id - 1);
}

} // namespace tw
