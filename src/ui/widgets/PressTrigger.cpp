/*
 * Lets a template bind what a press on the widget does.
 */
#include "ui/widgets/PressTrigger.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(PressTrigger, Behaviour)
{
    TW_FIELDS(onPress);
}

} // namespace tw
