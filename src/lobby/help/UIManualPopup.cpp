/*
 * Turns a menu into its help page and fills the parts that need live data, the contest fish and
 * the festa's end. Init derives backEnabled from the page, and Back obeys it, so the flag must be
 * set before Init can close the popup itself. On the championship's page it stays off until
 * OnEnableBack runs.
 */
#include "lobby/help/UIManualPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "lobby/events/FestaOpenPopup.h"
#include "player/contest/Contest.h"
#include "rival/champ/ContestFishListItem.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

using GUIDE = UIManualPopup::GUIDE;

GUIDE PageOf(MenuID menu)
{
    switch (menu) {
    case MenuID::GEAR: return GUIDE::GEAR_UI;
    case MenuID::BAIT: return GUIDE::BAIT_UI;
    case MenuID::FISHERYSTAR: return GUIDE::FISHERYSTAR_UI;
    case MenuID::QUEST: return GUIDE::QUEST_UI;
    case MenuID::EXPITEM: return GUIDE::EXPITEM_USE;
    case MenuID::CHAMP: return GUIDE::CHAMP_UI;
    case MenuID::FISHINGFESTA: return GUIDE::FISHINGFESTA_UI;
    case MenuID::RIVAL: return GUIDE::RIVAL_UI;
    case MenuID::GEAR_STATS: return GUIDE::GEAR_STATS;
    default: return GUIDE::NONE;
    }
}

} // namespace

TW_BEHAVIOUR(UIManualPopup, StackedPopup)
{
    TW_FIELDS(manualPage, contestFish, endTime);
    TW_HANDLERS(OnEnableBack);
}

void UIManualPopup::Create(MenuID menu_id)
{
    Build<UIManualPopup>("UIManualPopup").Init(menu_id);
}

void UIManualPopup::Init(MenuID menu_id)
{
    Open();
    const GUIDE page = PageOf(menu_id);
    // For NONE this gives true, without which the Back below would be refused and an empty popup
    // would stay.
    backEnabled = page != GUIDE::CHAMP_UI;
    if (page == GUIDE::NONE) return Back();

    // Without contest data the page still opens, and the fish item is left as it was.
    if (const auto champ = Contest::Instance().ChampInfo(); champ && page == GUIDE::CHAMP_UI)
        contestFish->Set(champ->fishID1, champ->fishScore1);
    if (page == GUIDE::FISHINGFESTA_UI) ShowFestaEnd(*endTime);
    // The enum's value is the page's index, from 0 for BAIT_UI to 8 for RIVAL_UI.
    manualPage->SetToggleObject(int(page));
}

void UIManualPopup::Back()
{
    if (backEnabled) StackedPopup::Back();
}

} // namespace tw
