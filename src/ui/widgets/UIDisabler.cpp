/*
 * Paints the graphics of the listed nodes grey or white, and passes over entries that are empty or
 * carry no graphic.
 */
#include "ui/widgets/UIDisabler.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Graphic.h"

namespace tw {

TW_BEHAVIOUR(UIDisabler, Behaviour)
{
    TW_FIELDS(objectList);
    TW_HANDLERS(Set);
}

void UIDisabler::Set(bool disabled)
{
    constexpr Color GREY = Color::FromHex(0x878787);
    for (const Ref<Node>& node : objectList)
        if (Graphic* graphic = node ? node->Get<Graphic>() : nullptr) graphic->SetColor(disabled ? GREY : Color::WHITE);
}

} // namespace tw
