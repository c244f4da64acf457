/*
 * Binds the colour and the additive flag for markup.
 */
#include "engine/ui/Graphic.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(Graphic, Widget)
{
    TW_FIELDS(color, additive);
    TW_HANDLERS(SetColor);
}

} // namespace tw
