/*
 * Builds a popup for one fishery, fills it from the server tables and localized texts, and on the
 * go button starts a PVE battle there. Create hands the id to Init, which keeps it for the
 * button's handler.
 */
#include "fishery/select/FisheryOpenPopup.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(FisheryOpenPopup, AnimatedPopup)
{
    TW_FIELDS(mapName, mapIcon, fisheryDescText, cardpackDescText, fishesDescText, effectClip);
    TW_HANDLERS(OnClickGoBtn);
}

void FisheryOpenPopup::Create(uint16_t fisheryID)
{
    Build<FisheryOpenPopup>("FisheryOpenPopup").Init(fisheryID);
}

void FisheryOpenPopup::OnEnable()
{
    AnimatedPopup::OnEnable();
    // Tied to enabling rather than to Init, so the sound plays again whenever the popup is enabled
    // again.
    SoundManager::Instance()->PlayEffect(effectClip);
}

void FisheryOpenPopup::Init(uint16_t fisheryID)
{
    Open();
    _fisheryID = fisheryID;

    const std::string title = UIManager::FisheryTitle(fisheryID);
    const int fishCount = int(GameManager::ServerGD().GetFishesOnFishery(fisheryID).size());
    mapName->SetText(Localization::Get("fisheryopen", title));
    mapIcon->SetSprite(UIManager::FisheryIconName(fisheryID));
    // Fishery 3 gives the key "fishery3_desc". The other descriptions take an argument, so they
    // are resolved here and set as text.
    fisheryDescText->SetKey(Format("fishery{0}_desc", fisheryID));
    cardpackDescText->SetText(Localization::Get("newfishery_desc1", title));
    fishesDescText->SetText(Localization::Get("newfishery_desc2", fishCount));
}

void FisheryOpenPopup::OnClickGoBtn()
{
    UIManager::Instance()->GoBattle(_fisheryID, GameMode::PVE);
}

} // namespace tw
