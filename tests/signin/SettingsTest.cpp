/*
 * Drives the settings popup and the reminder schedule on a simulated device, pressing controls by
 * path and reading back what the game shows, stores and sends. The popup tests share a fixture
 * that starts in the lobby with the settings open; those that change the game info go Back first
 * and open the popup anew. A restart in the middle of a test tells a stored choice from one that
 * lived only on screen. The reminder tests minimise the game and compare the local day and hour of
 * what was scheduled.
 */
#include "data/GameManager.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameInfo.h"
#include "foundation/UtcTime.h"
#include "signin/SignInSteps.h"
#include "signin/account/LoginManager.h"

namespace tw {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct SettingsPopup : Play {
    SettingsPopup()
    {
        StartInLobby();
        OpenFromSideMenu(*this, "settings");
    }

    static bool IsOn(const std::string& toggle) { return Find<Toggle>("SettingPopup/" + toggle).IsOn(); }
    static float KnobX() { return WaitFor("SettingPopup/unitSwitchTrans").LocalPosition().x; }
};

TEST_F(SettingsPopup, TheSwitchesActAtOnceAndShowTheSameAfterARestart)
{
    // Each control is tapped once and so ends opposite to where it began; seToggle is left alone
    // and must still be on after the restart.
    for (const std::string control : {"bgmToggle", "vibToggle", "screenToggle", "unitSwitch"})
        Tap("SettingPopup/" + control);
    Wait(0.2f);
    EXPECT_TRUE(Device().keepAwake);
    EXPECT_EQ(KnobX(), 0);

    Restart();
    OpenFromSideMenu(*this, "settings");
    EXPECT_TRUE(Device().keepAwake && GameManager::PoundOn());
    EXPECT_TRUE(IsOn("screenToggle") && IsOn("seToggle"));
    EXPECT_FALSE(IsOn("bgmToggle") || IsOn("vibToggle"));
    // The knob starts this loop at 0 with PoundOn true, so the first tap must give 49.35806 and
    // false, the second 0 and true.
    for (const float knobX : {49.35806f, 0.0f}) {
        Tap("SettingPopup/unitSwitch");
        Wait(0.2f);
        EXPECT_FLOAT_EQ(KnobX(), knobX);
        EXPECT_EQ(GameManager::PoundOn(), knobX == 0);
    }
}

TEST_F(SettingsPopup, TheLanguageChangesOnlyWhenTheServerAcceptsAnotherOne)
{
    const auto choose = [](const std::string& code) {
        for (const std::string& control : {std::string("languageBtnGO"), code, std::string("langPopupGo/ok")})
            Tap("SettingPopup/" + control);
    };
    choose("EN");
    EXPECT_THAT(Sent(Packet::SET_LANGUAGE), IsEmpty());

    // The scripted answer serves one request: the first KO is refused with ret 2 and leaves EN in
    // place, the second goes through. The popup stays open after a refusal, so the second attempt
    // can start from it.
    AnswerNext(Packet::SET_LANGUAGE, {{"ret", 2}});
    choose("KO");
    EXPECT_EQ(Localization::Language(), "EN");

    choose("KO");
    EXPECT_EQ(Sent(Packet::SET_LANGUAGE).back()["languageCode"], "KO");
    WaitUntilGone("SettingPopup");
    Restart();
    EXPECT_EQ(Localization::Language(), "KO");
}

TEST_F(SettingsPopup, NightRemindersNeedEventRemindersAndEachChangeIsConfirmed)
{
    Tap("SettingPopup/notifications");
    Back();
    EXPECT_THAT(TextsIn("Toasts"), IsEmpty());

    Tap("SettingPopup/notifications");
    // Switching event reminders off takes the night ones with them at once, before OK is pressed;
    // OK then brings one toast for each of the two changes.
    Tap("SettingPopup/pushNoti");
    EXPECT_FALSE(IsOn("nightNoti") || GameManager::NightNoti());
    Tap("SettingPopup/notiPopupGo/ok");
    for (const char* key : {"pushwarn2", "pushwarn4"}) WaitFor("Toasts/=" + Localization::Get(key, "2026.01.14"));

    Tap("SettingPopup/notifications");
    Tap("SettingPopup/nightNoti");
    EXPECT_TRUE(IsOn("pushNoti") && GameManager::PushNoti());
}

TEST_F(SettingsPopup, WithoutAddressesTheTermsAreTheGamesOwnAndNoButtonLeadsNowhere)
{
    deviceLanguage = "ko";
    // A start in Korean asks for consent first, so both answers are stored before the restart to
    // let it reach the lobby.
    for (const char* consent : {"AGREE_TERM", "AGREE_PRIVACY"}) Platform::Preferences().SetInt(consent, 1);
    Restart();
    OpenFromSideMenu(*this, "settings");
    EXPECT_FALSE(IsShowing("SettingPopup/support") || IsShowing("SettingPopup/ratioItemInfoGO"));
    Tap("SettingPopup/terms");
    Tap("LegalPopup/ok");
    EXPECT_THAT(Device().opened, IsEmpty());

    Back();
    GameInfo::Current().itemOddsURL = "https://example.org/odds";
    OpenFromSideMenu(*this, "settings");
    Tap("SettingPopup/ratioItemInfoGO");
    EXPECT_THAT(Device().opened, ElementsAre("https://example.org/odds"));
}

TEST_F(SettingsPopup, TheIdGoesToTheClipboardAndIntoTheSupportMail)
{
    Back();
    GameInfo::Current().supportMail = "help@example.org";
    GameInfo::Current().globalTermsURL = "https://example.org/terms";
    OpenFromSideMenu(*this, "settings");
    for (const std::string control : {"copy", "support", "terms"}) Tap("SettingPopup/" + control);
    EXPECT_EQ(Device().clipboard, LoginManager::UserID());
    // The body is matched in pieces, which leaves the text between them free. %0A is a line break
    // and %20%3A%20 is a colon between spaces, so the middle piece is a line holding the id.
    const auto isMail = AllOf(StartsWith("mailto:" + GameInfo::Current().supportMail +
                                         "?subject=%5BTidewhirl%5D%20Bug%20Report%20%2F%20Other%20Questions&body="),
                              HasSubstr("%0AUserID%20%3A%20" + LoginManager::UserID()), EndsWith("here.%0A%20"));
    EXPECT_THAT(Device().opened, ElementsAre(isMail, GameInfo::Current().globalTermsURL));
}

/// The test's clock stands at noon on the 14th, and the day is reset at midnight.
struct Reminders : Play {
    static std::vector<Notification>& Scheduled()
    {
        return As<RecordedNotifications>(Platform::Notifications()).scheduled;
    }

    /// Minimises, and gives the day and hour of each reminder with those texts.
    std::vector<std::string> TimesOf(const std::string& keyStem)
    {
        // Minimising again without a restore replaces the earlier schedule, so this may be called
        // repeatedly in one test; the later count of 2 would fail if reminders piled up.
        Send({.type = InputEvent::Type::MINIMIZE});
        std::vector<std::string> times;
        for (const Notification& reminder : Scheduled())
            if (reminder.text == Localization::Get(keyStem + "_desc"))
                times.push_back(UtcTime::GetLocalDateTime(reminder.fireTime).ToString("dd HH"));
        return times;
    }
};

TEST_F(Reminders, MinimisingSchedulesThemByTheSwitchesAndReturningCancelsThem)
{
    Launch();
    Wait(0.5f);
    EXPECT_THAT(TimesOf("alarm04"), IsEmpty()) << "from the title";

    StartInLobby([](server::Arranger& account) {
        account.ReachLevel(5);
        account.Set(SortID::ENERGY, 2);
    });
    EXPECT_THAT(TimesOf("alarm01"), ElementsAre("15 11", "16 11", "17 11", "18 11"));
    EXPECT_THAT(TimesOf("alarm03"), ElementsAre(StartsWith("14 1")));
    EXPECT_THAT(TimesOf("eventalarm11"), ElementsAre("15 07", "15 19"));
    EXPECT_THAT(Scheduled(),
                testing::Contains(testing::Field(&Notification::title, StartsWith(LoginManager::NickName()))));

    GameManager::SetNightNoti(false);
    EXPECT_THAT(TimesOf("eventalarm11"), ElementsAre("15 19"));

    // Noon UTC becomes 22:00 local, which puts alarm03 into the night. alarm04 comes three days on
    // at the same local hour, hence the 17th at 22.
    As<ManualClock>(Platform::Clock()).utcOffset = 10 * MILLIS_PER_HOUR;
    EXPECT_THAT(TimesOf("alarm03"), IsEmpty()) << "at night";
    EXPECT_THAT(TimesOf("alarm04"), ElementsAre("17 22"));

    for (const auto turnOff : {GameManager::SetPushNoti, GameManager::SetChampInfoNoti}) turnOff(false);
    EXPECT_THAT(TimesOf("alarm05"), ElementsAre("19 22"));
    EXPECT_EQ(Scheduled().size(), 2);

    Send({.type = InputEvent::Type::RESTORE});
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(Reminders, KeepTheirHoursOnTheLocalClockWhenTheClocksChange)
{
    // British summer time of 2026, from 01:00 UTC on 29 March to 01:00 UTC on 25 October; the server's day is reset
    // at midnight UTC.
    constexpr int64_t SUMMER_START = 1'774'746'000'000;
    constexpr int64_t SUMMER_END = 1'792'890'000'000;
    struct Case {
        const char* change;
        int64_t now;
        std::vector<std::string> championships, comeBack, attendance;
    };
    // Each now lies 13 hours before its change. The first is noon on 28 March: the next reset is
    // 00:00 local, and 7, 11 and 19 are hours after it on the local clock. The second is 12:00 UTC
    // on 24 October, 13:00 in summer time: the reset falls at 01:00 local, so the same reminders
    // come at 8, 12 and 20.
    const Case cases[]{
        {"forward, on the night after the first",
         1'774'699'200'000,
         {"29 11", "30 11", "31 11", "01 11"},
         {"31 12"},
         {"29 07", "29 19"}},
        {"back, an hour after the reset",
         1'792'843'200'000,
         {"25 12", "26 12", "27 12", "28 12"},
         {"27 13"},
         {"25 08", "25 20"}},
    };
    // SkipTime takes a difference, so the last known time is carried along, from a fresh clock's
    // default at first and read anew after each case.
    int64_t clock = ManualClock().now;
    for (const Case& clocksGo : cases) {
        SCOPED_TRACE(clocksGo.change);
        SkipTime(clocksGo.now - clock);
        StartInLobby([](server::Arranger& account) { account.ReachLevel(5); });
        // The offset depends on the moment asked about, so a reminder beyond the change gets the
        // offset of its own day.
        As<ManualClock>(Platform::Clock()).offsetAt = [=](int64_t at) {
            return at >= SUMMER_START && at < SUMMER_END ? MILLIS_PER_HOUR : 0;
        };
        EXPECT_THAT(TimesOf("alarm01"), ElementsAreArray(clocksGo.championships));
        EXPECT_THAT(TimesOf("alarm04"), ElementsAreArray(clocksGo.comeBack));
        EXPECT_THAT(TimesOf("eventalarm11"), ElementsAreArray(clocksGo.attendance));
        clock = Platform::Clock().NowMillis();
        Quit();
    }
}

} // namespace

} // namespace tw
