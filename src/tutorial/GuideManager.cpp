#include "tutorial/GuideManager.h"

#include "engine/markup/Binder.h"

namespace tw {

namespace {

int32_t savedGuideID = 0;
const ResetOnShutdown reset{savedGuideID};

} // namespace

TW_BEHAVIOUR(GuideManager, Behaviour) {}

int32_t GuideManager::SavedGuideID()
{
    return savedGuideID;
}

void GuideManager::SetSavedGuideID(int32_t guideID)
{
    savedGuideID = guideID;
}

} // namespace tw
