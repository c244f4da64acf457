/*
 * Drives the season pass screen with its level track, daily quests and season quests. Init opens
 * it, draws the season and fills the chosen tab, and tab changes fill the others when they are
 * needed. After a claim or a purchase the rows and cells call back into Refresh, which redraws
 * from the SeasonPass model. When the server reports outdated data or the day runs out, Resync
 * fetches the pass anew and Reload rebinds the rows.
 */
#include "store/pass/SeasonPassUI.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "foundation/PrefKey.h"
#include "foundation/SceneObjectUtil.h"
#include "lobby/hub/MainUI.h"
#include "player/pass/SeasonPass.h"
#include "store/offers/BannerPopups.h"
#include "store/pass/PassInfo.h"
#include "store/pass/PassQuestListItem.h"
#include "store/pass/PassRewardListItem.h"
#include "store/pass/PassStartPopup.h"
#include "ui/UIManager.h"
#include "ui/lists/RewardNameTag.h"
#include "ui/lists/Rows.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/TextTimer.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

/// With fewer whole days left, a season is too old to be greeted.
constexpr int FRESH_SEASON_DAYS = 7;

bool PremiumOnSale()
{
    return UtcTime::NowMillis() < SeasonPass::Instance().PremiumBuyLimitTime();
}

std::vector<const ServerPassLVRewardData*> LevelRows()
{
    return GameManager::ServerGD().GetPassLevelRewardData(SeasonPass::Instance().FisheryID());
}

} // namespace

TW_BEHAVIOUR(SeasonPassUI, StackedUI)
{
    TW_FIELDS(tabMenuList, tabMenuDot, tierMenuList, tierMenuDot, contentToggle, levelTemplate, questTemplate);
    TW_FIELDS(levelScroll, dailyScroll, seasonScroll, dailyQuestTimer, seasonQuestTimer, rewardLevelGage,
              passLevelInfo);
    TW_FIELDS(mapTitleText, mapImage, levelInfoGO, PremiumBtnGO, PremiumLockGO, rewardNameTag, passStartPopup, bgm);
    TW_HANDLERS(OnChangedTab, InitTierTab, CloseNameTag, OnClickBuyPremium, OnClickLevelInfoBtn);
}

void SeasonPassUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
}

// Greets a season at most once, with its start time as the stored key. The key is saved even when
// no greeting was due, for example at level 2 or with 6 days left, so that season is not
// considered again.
void SeasonPassUI::Start()
{
    const SeasonPass& pass = SeasonPass::Instance();
    const std::string season = std::to_string(pass.StartTime());
    if (Prefs::GetString(PrefKey::PassEntryDate) == season) return;
    if (pass.PassLevel() == 1 && UtcTime::GetRemainDay(pass.EndTime()) >= FRESH_SEASON_DAYS) passStartPopup->Open();
    Prefs::SetString(PrefKey::PassEntryDate, season);
}

void SeasonPassUI::Init(Tabs tab)
{
    Open();
    // The fade that is opening the screen would swallow the one of Back.
    if (UtcTime::NowMillis() >= SeasonPass::Instance().EndTime()) BackCauseOpen();
    StartDailyTimer();
    ShowSeason();
    InitTab(tab);
}

void SeasonPassUI::StartDailyTimer()
{
    // When the day ends the callback is Resync, which brings the next day's quests. The season
    // timers below have no callback and just count down.
    dailyQuestTimer->StartTimer(SeasonPass::Instance().DailyEndTime(), Resync, Timer_Display_Type::MULTI_DAY);
}

void SeasonPassUI::ShowSeason()
{
    const SeasonPass& pass = SeasonPass::Instance();
    for (const auto& timer : seasonQuestTimer) timer->StartTimer(pass.EndTime(), {}, Timer_Display_Type::MULTI_DAY);
    mapTitleText->SetText(UIManager::FisheryTitleWithIndex(pass.FisheryID()));
    mapImage->SetSprite(UIManager::FisheryIconName(pass.FisheryID()));
    passLevelInfo->ShowCurrent();
    ShowPremium();
    CheckAlarms();
}

void SeasonPassUI::ShowPremium()
{
    const bool locked = !SeasonPass::Instance().Premium();
    PremiumLockGO->SetActive(locked);
    // After the sale ends the lock stays but the button goes, as the pass can no longer be bought.
    PremiumBtnGO->SetActive(locked && PremiumOnSale());
}

void SeasonPassUI::Resync()
{
    SeasonPass::Instance().ResyncPassInfo([](const Reply&) {
        // The screen is looked up when the reply arrives, because it may have been closed since
        // the request. The shortcut to the pass is followed either way.
        if (SeasonPassUI* screen = Instance()) screen->Reload();
        UIManager::Instance()->GoShortcutUI(ShortcutID::SEASONPASS, 0);
    });
}

// A sync replaces every quest record, and may bring a new season at another fishery.
void SeasonPassUI::Reload()
{
    _bChagnedAlarm = true;
    // Starts the timer only if the new end lies ahead. With one already past, its callback would
    // ask for yet another sync.
    if (SeasonPass::Instance().DailyEndTime() > UtcTime::NowMillis()) StartDailyTimer();
    ShowSeason();
    // Called directly because InitContent fills the daily list only while it is empty, and the
    // existing rows still hold the replaced quests. The level list below needs the same. Season
    // rows are rebuilt each time their tab is filled.
    InitDailyQuest();
    InitTab(Tabs::LEVEL);
    InitLevelList();
}

void SeasonPassUI::InitTab(Tabs tab)
{
    Toggle& toggle = *tabMenuList.at(size_t(tab));
    // Turning a toggle on leads through OnChangedTab to InitContent. One that is on already would
    // report no change, so its content is filled directly.
    toggle.IsOn() ? InitContent(tab) : toggle.SetIsOn(true);
}

void SeasonPassUI::OnChangedTab(Tabs tab)
{
    contentToggle->SetToggleObject(int(tab));
    InitContent(tab);
}

void SeasonPassUI::InitContent(Tabs tab)
{
    _currentTab = tab;
    // The name tag points at a cell of the level track, so it must not outlive a change of tab.
    CloseNameTag();
    switch (tab) {
    case Tabs::LEVEL: return levelList.empty() ? InitLevelList() : UpdateRewardLevel();
    case Tabs::DAILY: return dailyQuestList.empty() ? InitDailyQuest() : dailyScroll->SetOffset(0);
    case Tabs::SEASON: return InitTierTab(TierType::PLAY_FISHING);
    }
}

void SeasonPassUI::InitLevelList()
{
    const auto levels = LevelRows();
    Widget& track = levelScroll->Content();
    const auto rows = ShowRows(levelList, levels.size(), track, *levelTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(i)));
        rows[i]->Set(
            *levels[i], [this](ListItem& cell) { OnSelectedReward(cell); }, [this] { Refresh(); },
            WhileAlive([this] { OnEndBuyPremium(); }));
    }
    UpdateRewardLevel();
    // Scrolls to the player's level, taking the flow's horizontal gap as the step between rows:
    // with a gap of 200, level 1 gives 0 and level 5 gives 800.
    levelScroll->SetOffset(track.GetFlow().gap.x * float(SeasonPass::Instance().PassLevel() - 1));
}

void SeasonPassUI::InitDailyQuest()
{
    const SeasonPass& pass = SeasonPass::Instance();
    // Keeps the daily quests of the current season's fishery and drops those of others.
    const auto isHere = [&](const EncPassQuest& quest) { return quest.FisheryID() == pass.FisheryID(); };
    ShowQuests(FindAll(pass.MyPassQuestDaily(), isHere), dailyQuestList, *dailyScroll);
}

void SeasonPassUI::InitTierTab(TierType tier)
{
    // Tiers count from 1 and the toggles from 0. The toggle is set silently, since its change
    // handler is this very method.
    tierMenuList.at(size_t(tier) - 1)->SetIsOnWithoutNotify(true);
    const auto isInTier = [tier](const EncPassQuest& quest) { return quest.GameData().tabID == int(tier); };
    ShowQuests(FindAll(SeasonPass::Instance().MyPassQuestSeason(), isInTier), seasonQuestList, *seasonScroll);
}

void SeasonPassUI::ShowQuests(const SharedList<EncPassQuest>& quests, QuestRows& rows, ScrollView& view)
{
    const auto shown = ShowRows(rows, quests.size(), view.Content(), *questTemplate);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetName(SceneObjectUtil::GetDecimalStringThree(int64_t(i)));
        shown[i]->Set(quests[i], [this] { Refresh(); }, WhileAlive([this] { Back(); }), int(i) + 1);
    }
    // Each pass moves the rows of one state to the end, so claimable quests come first, then
    // running ones, then finished ones. States OVER, DONE, ING, DONE end up as the second, fourth,
    // third and first row. Within a state the order is kept.
    for (const QuestState state : {QuestState::DONE, QuestState::ING, QuestState::OVER})
        for (size_t i = 0; i < shown.size(); ++i)
            if (quests[i]->State() == state) shown[i]->GetNode().SetAsLastSibling();
    view.SetOffset(0);
}

void SeasonPassUI::UpdateRewardLevel()
{
    const SeasonPass& pass = SeasonPass::Instance();
    // The gauge spans the gaps between levels, one fewer than the rows: with 31 rows, level 16
    // fills 15 of 30, or 0.5. The lower bound of 1 covers an empty or single-row table.
    const int steps = std::max(int(LevelRows().size()) - 1, 1);
    rewardLevelGage->SetFillAmount(pass.IsTopLevel() ? 1 : float(pass.PassLevel() - 1) / float(steps));
    for (const auto& row : levelList) row->RefreshItem();
}

void SeasonPassUI::CheckAlarms()
{
    const SeasonPass& pass = SeasonPass::Instance();
    tabMenuDot.at(size_t(Tabs::LEVEL))->SetActive(pass.CheckLevelRewardAlarm());
    tabMenuDot.at(size_t(Tabs::DAILY))->SetActive(pass.CheckDailyAlarm());
    tabMenuDot.at(size_t(Tabs::SEASON))->SetActive(pass.CheckSeasonAlarm());
    // Season tiers are numbered from 1, so dot 0 asks for tier 1.
    for (size_t i = 0; i < tierMenuDot.size(); ++i) tierMenuDot[i]->SetActive(pass.CheckSeasonTabAlarm(int32_t(i) + 1));
}

// Call it after the model has changed, since it reads the new level, pearls and alarms from there.
// The flag makes Back update the lobby's alarm as well.
void SeasonPassUI::Refresh()
{
    _bChagnedAlarm = true;
    passLevelInfo->SetTarget(SeasonPass::Instance().PassLevel(), SeasonPass::Instance().NowPassXp());
    UpdateRewardLevel();
    CheckAlarms();
}

void SeasonPassUI::CloseNameTag()
{
    // Forgetting the cell makes the next tap fill the tag again, even on the same cell.
    _focusedReward = nullptr;
    rewardNameTag->Close();
}

void SeasonPassUI::OnSelectedReward(ListItem& item)
{
    // A second tap on the same cell keeps the tag's content. The position is set on each tap,
    // because the track may have scrolled in between.
    if (_focusedReward.Get() != &item) {
        _focusedReward = item.Get<PassRewardListItem>();
        rewardNameTag->Init(item.sortid, _focusedReward->RewardTitle());
    }
    rewardNameTag->GetNode().SetPosition(item.GetNode().Position());
    rewardNameTag->OnClick();
}

void SeasonPassUI::OnClickBuyPremium()
{
    const SeasonPass& pass = SeasonPass::Instance();
    if (pass.Premium()) return;
    // The sale can end while the button is still showing. The tap then gets a message, and
    // ShowPremium removes the button.
    if (!PremiumOnSale()) {
        ToastManager::Instance()->SetToast(Localization::Get("productbuy_warn4"));
        return ShowPremium();
    }
    if (_currentTab != Tabs::LEVEL) InitTab(Tabs::LEVEL);
    BannerPremiumPopup::Create(pass.GetPremiumProduct(), WhileAlive([this] { OnEndBuyPremium(); }));
}

void SeasonPassUI::OnEndBuyPremium()
{
    // The model is switched first, because ShowPremium and the cells' states both ask it whether
    // the pass is premium.
    SeasonPass::Instance().SetEnablePremium();
    ShowPremium();
    Refresh();
}

void SeasonPassUI::OnClickLevelInfoBtn()
{
    levelInfoGO->SetActive(!levelInfoGO->ActiveSelf());
}

void SeasonPassUI::Back()
{
    // The exchange clears the flag, so a repeated Back does not connect the handler twice. The
    // lobby is looked up when the handler runs and may be absent.
    if (std::exchange(_bChagnedAlarm, false)) {
        onBack.Connect([] {
            if (MainUI* lobby = MainUI::Instance()) lobby->UpdateSeasonPassAlarm();
        });
    }
    StackedScreen::Back();
}

} // namespace tw
