/*
 * Gives typed access to the platform's preference store. A call turns its PrefKey into text
 * through KeyText and hands that to Platform::Preferences(); nothing is cached here, so a read
 * goes to the store each time. The Prefs functions accept a bare PrefKey only, so a numbered key
 * built by the two-argument KeyText has to be passed to the store directly.
 */
#include "foundation/PrefKey.h"

#include "core/Enum.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace tw {

// These spellings become the stored keys, upper and lower case included. The list follows the
// order of the enum in the header and leaves out NONE, so a new key has to be entered in both
// places.
TW_ENUM_NAMES(PrefKey, ShortcutMainID, ShortcutSubID, ShortcutItemIDX, BGMusic, SEffect, Vibration, ScreenLock,
              FreeCardpackNoti, ChampInfoNoti, EnergyFullNoti, PushNoti, NightNoti, PoundOn, SceneToLoad, NoticeCheck,
              USERGOOGLEID, UserID, UserSocialType, NICKNAME, Language, PlayGuideID, AppleRefreshToken, localizeURL,
              LocalizeData, LocalDataVersion, LocalFishData, LocalRodData, LocalLineData, LocalBaitData,
              LocalBaitLevelData, LocalFormulaData, LocalQuestMainData, LocalQuestDailyData, LocalFisheryBaitLevelData,
              LocalFisheryLevelRewardData, LocalFishStarRewardData, LocalCardPackData, LocalFishTypePoint,
              LocalOptionData, LocalLevelUpFisheryOpen, LocalFishtankSizeData, LocalChampGroupRewardData,
              LocalEventChampGroupRewardData, LocalFishMissionData, LocalAttendanceReward, LocalFishingFestaReward,
              LocalRandomBoxRateData, LocalPassLVRewardData, LocalPassQuestDailyData, LocalPassQuestSeasonData,
              UserLevel, ChargeEnergyMax, ExpItem, FreeCardpackCnt, QuestMain, QuestDaily, InvenUserID, InvenRod,
              InvenLine, InvenBait, InvenItem, InvenEquippedInfo, LastCardpackIDX, InvenLockRod, InvenLockLine,
              CurrentFisheryID, OpenNewFisheryID, CurrentMainQuestID, Aquarium, AquariumFish, CheckedExpItem_,
              ShowStarterPack_, ShowSingleMenu, ShowSpecialPack, RivalEntryDate, ChampEntryDate, PassEntryDate)

std::string_view KeyText(PrefKey key)
{
    return EnumName(key);
}

std::string KeyText(PrefKey prefix, int number)
{
    // The number follows in plain decimal, with no padding and no separator: CheckedExpItem_ with
    // 7 gives "CheckedExpItem_7". The underscore belongs to the enumerator's own name.
    return std::string(KeyText(prefix)) + std::to_string(number);
}

bool Prefs::HasKey(PrefKey key)
{
    return Platform::Preferences().HasKey(KeyText(key));
}

int Prefs::GetInt(PrefKey key, int fallback)
{
    return Platform::Preferences().GetInt(KeyText(key), fallback);
}

std::string Prefs::GetString(PrefKey key, std::string_view fallback)
{
    return Platform::Preferences().GetString(KeyText(key), fallback);
}

void Prefs::SetInt(PrefKey key, int value)
{
    Platform::Preferences().SetInt(KeyText(key), value);
}

void Prefs::SetString(PrefKey key, std::string_view value)
{
    Platform::Preferences().SetString(KeyText(key), value);
}

void Prefs::DeleteKey(PrefKey key)
{
    Platform::Preferences().DeleteKey(KeyText(key));
}

} // namespace tw
