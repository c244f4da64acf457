#pragma once

#include <string>
#include <string_view>

namespace tw {

/// Every key of the preference store. A key's text is its name, so renaming one loses what players have stored.
enum class PrefKey {
    NONE = -1,
    ShortcutMainID,
    ShortcutSubID,
    ShortcutItemIDX,
    BGMusic,
    SEffect,
    Vibration,
    ScreenLock,
    FreeCardpackNoti,
    ChampInfoNoti,
    EnergyFullNoti,
    PushNoti,
    NightNoti,
    PoundOn,
    SceneToLoad,
    NoticeCheck,
    USERGOOGLEID,
    UserID,
    UserSocialType,
    NICKNAME,
    Language,
    PlayGuideID,
    AppleRefreshToken, ///< In the protected store.
    localizeURL,
    LocalizeData,
    LocalDataVersion,
    LocalFishData,
    LocalRodData,
    LocalLineData,
    LocalBaitData,
    LocalBaitLevelData,
    LocalFormulaData,
    LocalQuestMainData,
    LocalQuestDailyData,
    LocalFisheryBaitLevelData,
    LocalFisheryLevelRewardData,
    LocalFishStarRewardData,
    LocalCardPackData,
    LocalFishTypePoint,
    LocalOptionData,
    LocalLevelUpFisheryOpen,
    LocalFishtankSizeData,
    LocalChampGroupRewardData,
    LocalEventChampGroupRewardData,
    LocalFishMissionData,
    LocalAttendanceReward,
    LocalFishingFestaReward,
    LocalRandomBoxRateData,
    LocalPassLVRewardData,
    LocalPassQuestDailyData,
    LocalPassQuestSeasonData,
    UserLevel,
    ChargeEnergyMax,
    ExpItem,
    FreeCardpackCnt,
    QuestMain,
    QuestDaily,
    InvenUserID,
    InvenRod,
    InvenLine,
    InvenBait,
    InvenItem,
    InvenEquippedInfo,
    LastCardpackIDX,
    InvenLockRod,
    InvenLockLine,
    CurrentFisheryID,
    OpenNewFisheryID,
    CurrentMainQuestID,
    Aquarium,
    AquariumFish,
    CheckedExpItem_,  ///< Followed by a number.
    ShowStarterPack_, ///< Followed by a number.
    ShowSingleMenu,
    ShowSpecialPack,
    RivalEntryDate,
    ChampEntryDate,
    PassEntryDate,
};

std::string_view KeyText(PrefKey key);

/// The text of a prefix key, as "ShowStarterPack_200".
std::string KeyText(PrefKey prefix, int number);

/// The preference store by PrefKey. An absent key reads as the fallback.
namespace Prefs {

bool HasKey(PrefKey key);
int GetInt(PrefKey key, int fallback = 0);
std::string GetString(PrefKey key, std::string_view fallback = {});
void SetInt(PrefKey key, int value);
void SetString(PrefKey key, std::string_view value);
void DeleteKey(PrefKey key);

} // namespace Prefs

} // namespace tw
