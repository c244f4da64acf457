/*
 * Hands out the one UIHooks instance that the Singleton template holds.
 */
#include "ui/UIHooks.h"

#include "foundation/Singleton.h"

namespace tw {

UIHooks& UIHooks::Current()
{
    return Singleton<UIHooks>::Instance();
}

} // namespace tw
