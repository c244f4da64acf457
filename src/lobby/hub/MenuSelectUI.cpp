#include "lobby/hub/MenuSelectUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(MenuSelectUI, Behaviour)
{
    TW_FIELDS(gamesServiceIcon);
    TW_HANDLERS(Hide, OnClickMyInfo, OnClickStore, OnClickSetting, OnClickWorldRanking, OnClickAchievement);
}

void MenuSelectUI::Awake()
{
    SingletonBehaviour::Awake();
    gamesServiceIcon->SetSprite(UIManager::GetSpriteWithUIAtlas("ico_gamegoogle"));
}

void MenuSelectUI::OnClickMyInfo()
{
    UIManager::Instance()->OpenStackedUI(MenuID::MYINFO, "DETAIL");
}

void MenuSelectUI::OnClickStore()
{
    UIManager::Instance()->OpenStackedUI(MenuID::STORE, "SPECIAL");
}

void MenuSelectUI::OnClickSetting() {}

void MenuSelectUI::OnClickWorldRanking()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_WORLDRANKING);
    UIManager::Instance()->OpenStackedUI(MenuID::WORLDRANKING, "WEEK");
}

void MenuSelectUI::OnClickAchievement() {}

} // namespace tw
