/*
 * Checks the settings, server constants, notices and fishery that the game remembers, by changing
 * them and reading them back, partly after a relaunch. Replies are built by hand and passed
 * straight to the handlers, so no server takes part.
 */
#include "data/GameManager.h"

#include "data/StageManager.h"
#include "foundation/PrefKey.h"
#include "support/FakePlatformTest.h"

namespace tw {
namespace {

using namespace testing;
using GameData = FakePlatformTest;

Reply Success(std::string_view text)
{
    return {Ret::SUCCESS, Json::Parse(text)};
}

TEST_F(GameData, OnlyAChangedSettingIsStoredAndHeard)
{
    std::string heard;
    GameManager::OnSettingClick().Connect([&](bool on) { heard += on ? "+" : "-"; });
    GameManager::OnBGMusic().Connect([&](bool on) { heard += on ? "M" : "m"; });
    // These values equal the defaults, so no key may be written.
    GameManager::SetBGMusic(true);
    GameManager::SetScreenLock(false);
    GameManager::SetPoundOn(false);
    EXPECT_FALSE(Prefs::HasKey(PrefKey::BGMusic) || Prefs::HasKey(PrefKey::PoundOn));

    GameManager::SetBGMusic(false);
    GameManager::SetSEffect(false);
    GameManager::SetNightNoti(false);
    GameManager::SetSEffect(true);
    GameManager::SetScreenLock(true);
    // Turning the music off gives "-m", the general signal before the music's own. The next two
    // calls pass false and change nothing, and the last two add a plus each.
    EXPECT_EQ(heard, "-m++");

    Relaunch();
    EXPECT_TRUE(GameManager::ScreenLock());
    EXPECT_EQ(Platform::Preferences().GetInt("BGMusic", 1), 0);
    Platform::Preferences().DeleteAll();
    EXPECT_TRUE(GameManager::BGMusic());
}

TEST_F(GameData, PoundsAreDecidedOnceByRegionAndLanguage)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"GBR", "EN", false}, {"USA", "KO", false}, {"USA", "EN", true}};
    for (const auto& [region, language, pounds] : cases) {
        // Without the stored key the next read decides afresh. The change to FRA below keeps the
        // key, so the earlier answer stands.
        Prefs::DeleteKey(PrefKey::PoundOn);
        Device().region = region;
        Prefs::SetString(PrefKey::Language, language);
        EXPECT_EQ(GameManager::PoundOn(), pounds);
    }
    Device().region = "FRA";
    EXPECT_TRUE(GameManager::PoundOn());
}

TEST_F(GameData, AConstantThatIsMissingOrTooLargeBecomesZero)
{
    int announced = 0;
    StageManager::Instance().onCastingEnergy.Connect([&](uint8_t energy) { announced = energy; });
    GameManager::OnGameBaseInfoSync(Success(R"({"rivalRetryCost":5,"maxUpgradeLV":5})"));
    // 70000 is above 65535, the most that 16 bits hold, and must give 0 instead of a wrapped 4464
    // or the earlier 5. The absent retry cost must not keep its 5 either.
    GameManager::OnGameBaseInfoSync(Success(R"({"castingEnergy":2,"maxUpgradeLV":70000,"energyChargeTime":300})"));
    GameManager::OnGameBaseInfoSync({.ret = 2});
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(GameManager::Constants().EnergyChargeSec, 300);
    EXPECT_EQ(GameManager::Constants().RivalRetryCost, 0);
    EXPECT_EQ(GameManager::Constants().MaxUpgradeLV, 0);
}

TEST_F(GameData, DismissedNoticesStayAway)
{
    const Reply reply = Success(R"({"serverNoticeData":[{"nIndex":3},{"nIndex":9},{"nIndex":5},{"nIndex":7}]})");
    // The x is no number and is dropped, so dismissing 9 makes the list 3,7,9 and leaves only
    // notice 5 after the relaunch.
    Prefs::SetString(PrefKey::NoticeCheck, "3,x,7");
    GameManager::OnServerNoticeData(reply);
    GameManager::OnServerNoticeData(reply);
    GameManager::DismissNotice(9);
    EXPECT_EQ(Prefs::GetString(PrefKey::NoticeCheck), "3,7,9");

    Relaunch();
    GameManager::OnServerNoticeData(reply);
    EXPECT_THAT(GameManager::ServerNoticeList(), ElementsAre(Field(&ServerNoticeData::nIndex, 5)));
}

TEST_F(GameData, TheFisherySurvivesARestart)
{
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 100);
    StageManager::Instance().SetCurrentFisheryID(300);
    // Zero does not replace the stored fishery, so 300 is what the relaunch finds.
    StageManager::Instance().SetCurrentFisheryID(0);
    Relaunch();
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 300);
}

} // namespace
} // namespace tw
