#include "rival/champ/ChampUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Achievements.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UtcTime.h"
#include "lobby/help/UIManualPopup.h"
#include "lobby/hub/MainUI.h"
#include "player/contest/Contest.h"
#include "player/user/UserData.h"
#include "rival/champ/ChampResultPopup.h"
#include "rival/champ/ContestFishListItem.h"
#include "rival/champ/ContestUserListItem.h"
#include "store/offers/BannerBaitInfo.h"
#include "ui/lists/Rows.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

constexpr float FADE_STAGGER = 0.1f;

} // namespace

TW_BEHAVIOUR(ChampUI, ContestScreen)
{
    TW_FIELDS(fishScroll, fishTrans, fishTemplate, ranking, remainTimer, bannerBaitInfo);
    TW_HANDLERS(OnClickInfoBtn, OnClickViewResult);
}

void ChampUI::Init()
{
    Open();
    SetInitialized(false);
    Contest::Instance().SyncChamp([screen = Ref<ChampUI>(this)](const Reply& reply) {
        const auto champ = Contest::Instance().ChampInfo();
        if (reply.Ok() && champ->champStartReward > 0) UserData::Instance().SetJewel(champ->userJewel);
        if (screen) screen->OnSyncChamp(reply);
    });
}

void ChampUI::OnSyncChamp(const Reply& reply)
{
    if (reply.ret == Contest::RET_SETTLING) {
        // The lobby's banner was drawn before the round closed: it learns to count the settlement down, so that the
        // next press says why at once rather than come here again.
        MainUI::Instance()->UpdateChampStatus({});
        return LeaveSaying("contestcalculate");
    }
    if (!reply.Ok()) return Leave();

    Achievements::Unlock(Achievements::achievement_the_way_to_champ);
    const auto champ = Contest::Instance().ChampInfo();
    remainTimer->StartTimer(champ->endTime, WhileAlive([this] { LeaveSaying("content_timeover"); }),
                            Timer_Display_Type::HOUR_MIN_SEC);
    if (Leaving()) return;
    InitChamp(*champ);
    if (champ->champStartReward <= 0) return SyncMyChamp();

    SetInitialized(true);
    RewardPopup::Create(RewardPkgData(SortID::JEWEL, 0, champ->champStartReward),
                        Action(WhileAlive([this] { SyncMyChamp(); })));
}

void ChampUI::InitChamp(const ChampForSerialize& champ)
{
    InitTargets(champ);
    ranking->Set(champ.rankingData, champ.myRank, champ.myScore);
    bannerBaitInfo->Set(champ.GetProductItem());
}

void ChampUI::InitTargets(const ChampForSerialize& champ)
{
    const auto rows = ShowRows(fishList, ChampForSerialize::TARGET_COUNT, *fishTrans, *fishTemplate,
                               [this](ContestFishListItem& row) { row.onBack.Connect(this, [this] { Back(); }); });
    fishScroll->SetOffset(0);
    for (size_t place = 0, shown = 0; place < rows.size(); ++place) {
        ContestFishListItem& row = *rows[place];
        row.SetName(SceneObjectUtil::GetDecimalStringThree(champ.FishIDs()[place]));
        row.Set(champ.FishIDs()[place], champ.FishScores()[place]);
        if (!row.ActiveSelf()) continue;
        row.TweenReset();
        row.PlayTween(float(shown++) * FADE_STAGGER);
    }
}

void ChampUI::SyncMyChamp()
{
    SetInitialized(false);
    Contest::Instance().SyncMyChampRanking(WhileAlive([this](const Reply& reply) { OnSyncMyChamp(reply); }));
}

void ChampUI::OnSyncMyChamp(const Reply& reply)
{
    if (!reply.Ok()) return Leave();
    MainUI::Instance()->InitMyChampRanking();
    SetInitialized(true);
    if (Leaving()) return;
    if (!Prefs::HasKey(PrefKey::ChampEntryDate)) UIManualPopup::Create(MenuID::CHAMP);
    Prefs::SetString(PrefKey::ChampEntryDate, UtcTime::ServerDay());
}

void ChampUI::LeaveSaying(std::string_view textKey)
{
    ToastManager::Instance()->SetToast(Localization::Get(textKey));
    Leave();
}

void ChampUI::OnClickInfoBtn()
{
    fishScroll->SetOffset(0);
    UIManualPopup::Create(MenuID::CHAMP);
}

void ChampUI::OnClickViewResult()
{
    ChampResultPopup::Create();
}

} // namespace tw
