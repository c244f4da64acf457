/*
 * Tests the local identity, games and advert services together with the frame queue that carries
 * their callbacks. A presenter plays the part of the person at the screen: it receives a choice or
 * an advert card and acts on it, or drops it. Answers arrive only when frames are pumped, so the
 * helpers call Settle before they look at a result. Restart on the same folder shows what was
 * stored, and a server name given to it selects separate sign-in state.
 */
#include "platform/PlatformTest.h"

namespace tw {
namespace {

using namespace testing;
using enum IdentityProvider;
using Platform::Ads;
using Platform::Games;
using Platform::Identity;
namespace fs = std::filesystem;

class StandIns : public PlatformTest {
protected:
    static std::optional<std::string> TokenFor(IdentityProvider provider, IdentityService::Presenter player)
    {
        // Three outcomes stay apart: this text if the callback never ran, nullopt if the sign-in
        // gave no token, and otherwise the token.
        std::optional<std::string> token = "no answer";
        Identity().SetPresenter(std::move(player));
        Identity().SignInToProvider(provider, [&](auto given) { token = given; });
        // The answer must wait for a frame, even when the presenter has already chosen.
        EXPECT_EQ(token, "no answer");
        Settle();
        return token;
    }

    static bool SignIn(IdentityProvider provider, const std::string& token)
    {
        bool success = false;
        Identity().SignIn(provider, token, [&](bool result) { success = result; });
        // The callback writes to a local by reference, so it has to run before this returns. With
        // no answer at all the result stays false.
        Settle();
        return success;
    }

    static std::vector<std::string> UserIds()
    {
        std::vector<std::string> ids;
        if (const auto user = Identity().CurrentUser())
            for (const auto& entry : user->entries) ids.push_back(entry.userId);
        return ids;
    }

    static std::vector<std::string> SignInAs(IdentityProvider provider, const std::string& name)
    {
        // value() throws if the provider gave no token, so a failed choice ends the test here
        // instead of going on with an empty one.
        EXPECT_TRUE(SignIn(provider, TokenFor(provider, [name](auto choice) { choice->Choose(name); }).value()));
        return UserIds();
    }

    /// Its events go to `events`.
    std::shared_ptr<Advert> ShowAdvert(AdKind kind)
    {
        // The handlers are attached after loading and before Show, and each appends a word, so the
        // finished string pins the order of the events as well as their number.
        std::shared_ptr<Advert> advert;
        Ads().Load(kind, "unit", [&](auto loaded) { advert = loaded; });
        Settle();
        advert->onPaid = [this] { events += "paid "; };
        advert->onClosed = [this] { events += "closed "; };
        advert->onFailed = [this] { events += "failed "; };
        advert->Show([this] { events += "reward "; });
        Settle();
        return advert;
    }

    std::string events;
};

TEST_F(StandIns, SigningOutOnOneServerLeavesTheUserOfAnother)
{
    const auto ids = SignInAs(GOOGLE, "Robin");
    Restart("example.org");
    // The same account has the same ids on both servers; only the signed-in state is separate.
    EXPECT_EQ(SignInAs(GOOGLE, "Robin"), ids);
    Identity().SignOut();
    Restart();
    EXPECT_EQ(UserIds(), ids);
}

TEST_F(StandIns, APumpRunsWhatWasDueAndSurvivesAThrow)
{
    // Replaces the fixture's handler, which would fail the test on the deliberate throw. Restart
    // puts that one back.
    SetFaultHandler([this](std::string_view what) { events += what; });
    Platform::Post([] { throw std::runtime_error("fault "); });
    Platform::Post([this] {
        events += "first ";
        Platform::Post([this] { events += "second "; });
    });
    Platform::Pump();
    // The throw is reported and the next callback still runs. What that callback posts waits for
    // the following frame, so "second " is missing.
    EXPECT_EQ(events, "fault first ");
    Restart();
    Settle();
    // The restart came before that following frame, and shutdown discards what was still queued.
    EXPECT_EQ(events, "fault first ");
}

TEST_F(StandIns, AnAccountKeepsItsIdsThroughAWipeARestartAndASignOut)
{
    const auto mira = SignInAs(GOOGLE, "Mira");
    ASSERT_THAT(Identity().CurrentUser()->entries,
                ElementsAre(FieldsAre(OWN, SizeIs(32)), FieldsAre(GOOGLE, SizeIs(32))));
    // Wiping the preferences must not touch the accounts or sign the user out.
    Platform::Preferences().DeleteAll();
    Restart();
    EXPECT_EQ(UserIds(), mira);

    Identity().SignOut();
    Restart();
    EXPECT_THAT(UserIds(), IsEmpty());
    EXPECT_NE(SignInAs(FACEBOOK, "Mira"), mira);
    EXPECT_NE(SignInAs(GOOGLE, "Finn"), mira);
    // Spaces around a name are dropped, so this is the first account again and not a new one. The
    // list below therefore has two names, and the Facebook account is not among Google's.
    EXPECT_EQ(SignInAs(GOOGLE, " Mira "), mira);
    TokenFor(GOOGLE, [](auto choice) { EXPECT_THAT(choice->Accounts(), ElementsAre("Mira", "Finn")); });
}

TEST_F(StandIns, ATokenIsTheAccountsOwnForEachServerAndOutlivesTheDevicesData)
{
    const auto mira = SignInAs(GOOGLE, "Mira");
    const auto token = Identity().IdToken(GOOGLE);
    ASSERT_TRUE(token);
    EXPECT_EQ(Identity().IdToken(FACEBOOK), std::nullopt);
    // The token must not stand in the accounts file as plain text.
    EXPECT_THAT(ReadFile("identity.db"), Not(HasSubstr(*token)));
    Restart("example.org");
    SignInAs(GOOGLE, "Mira");
    EXPECT_NE(Identity().IdToken(GOOGLE), token);
    SignInAs(GOOGLE, "Finn");
    EXPECT_NE(Identity().IdToken(GOOGLE), token);

    // Shut down first, so that the files are closed before they are deleted and nothing writes
    // them back afterwards.
    RunShutdown();
    for (const char* file : {"device.db", "device.db.copy", "device.key"}) fs::remove(folder.Path() / file);
    Restart();
    // The signed-in state went with the device's files, while the ids and the token come back with
    // the account at the next sign-in.
    EXPECT_EQ(Identity().CurrentUser(), nullptr);
    EXPECT_EQ(Identity().IdToken(GOOGLE), std::nullopt);
    EXPECT_EQ(SignInAs(GOOGLE, "Mira"), mira);
    EXPECT_EQ(Identity().IdToken(GOOGLE), token);
    Identity().SignOut();
    EXPECT_EQ(Identity().IdToken(GOOGLE), std::nullopt);
}

TEST_F(StandIns, AccountsKeptWithTheDevicesDataByAnEarlierVersionAreTakenOver)
{
    const auto mira = SignInAs(GOOGLE, "Mira");
    RunShutdown();
    // Builds a folder whose accounts sit in device.db. Both copies go as well, so that the
    // accounts can come from nowhere but the renamed file.
    fs::rename(folder.Path() / "identity.db", folder.Path() / "device.db");
    fs::remove(folder.Path() / "identity.db.copy");
    fs::remove(folder.Path() / "device.db.copy");
    Restart();
    EXPECT_EQ(SignInAs(GOOGLE, "Mira"), mira);
    EXPECT_TRUE(Identity().IdToken(GOOGLE));
    TokenFor(GOOGLE, [](auto choice) { EXPECT_THAT(choice->Accounts(), ElementsAre("Mira")); });
}

TEST_F(StandIns, TheStateEventComesOnceForEachChange)
{
    Identity().SetStateListener([this] { events += Identity().CurrentUser() ? "in " : "out "; });
    // Setting the listener does not call it at once; the current state is announced in a later
    // frame.
    EXPECT_EQ(events, "");
    SignInAs(GOOGLE, "Mira");
    Identity().SignOut();
    Identity().SignOut();
    Settle();
    // The first "out " is that announcement, which arrives while TokenFor settles, before the
    // sign-in. The second SignOut changes nothing and adds no word.
    EXPECT_EQ(events, "out in out ");
}

TEST_F(StandIns, OnlyTheProvidersLiveTokenSignsIn)
{
    // No presenter, a choice dropped without an answer and a blank name each end in nullopt, and
    // none leaves the caller waiting.
    EXPECT_EQ(TokenFor(GOOGLE, {}), std::nullopt);
    EXPECT_EQ(TokenFor(GOOGLE, [](auto) {}), std::nullopt);
    EXPECT_EQ(TokenFor(GOOGLE, [](auto choice) { choice->Choose("  "); }), std::nullopt);

    const std::string token = TokenFor(GOOGLE, [](auto choice) { choice->Choose("Mira"); }).value();
    EXPECT_FALSE(SignIn(GOOGLE, "forged"));
    // A token is bound to the provider that issued it, and signing out of that provider ends it.
    EXPECT_FALSE(SignIn(FACEBOOK, token));
    Identity().SignOutOfProvider(GOOGLE);
    EXPECT_FALSE(SignIn(GOOGLE, token));
    EXPECT_EQ(Identity().CurrentUser(), nullptr);
}

TEST_F(StandIns, AnAchievementUnlocksOnceAndStays)
{
    const int64_t first = Platform::Clock().NowMillis();
    Games().SetPresenter({.showUnlocked = [this](const std::string& id) { events += id; }});
    // 100 unlocks, 40 must not lower the progress, and 250 must neither raise it above 100 nor
    // unlock again. The clock moves on by 1000 after each report, so a second unlock would show as
    // a time of first + 2000.
    for (const int progress : {100, 40, 250}) {
        Games().ReportProgress("discovery", progress);
        As<ManualClock>(Platform::Clock()).now += 1000;
    }
    Games().ReportProgress("halfway", 50);
    Settle();
    Restart();
    EXPECT_EQ(events, "discovery");
    EXPECT_EQ(Games().Progress("discovery"), 100);
    EXPECT_EQ(Games().UnlockTime("discovery"), first);
    EXPECT_EQ(Games().UnlockTime("halfway"), std::nullopt);
}

TEST_F(StandIns, ALeaderboardKeepsTheBestDifferentScores)
{
    // Twelve reports hold eleven different scores, since 12 comes twice. The ten best are kept, so
    // 0 falls off the end.
    for (const int score : {5, 0, 12, 7, 12, 1, 2, 3, 4, 6, 8, 9}) Games().ReportScore("catches", score, {});
    Games().SetAvailable(false);
    // Refused while the service is unavailable, so 99 must not appear on the board either.
    Games().ReportScore("catches", 99, [this](bool success) { events += success ? "taken" : "refused"; });
    Settle();
    Restart();
    std::vector<int64_t> scores;
    for (const auto& entry : Games().Leaderboard("catches")) scores.push_back(entry.score);
    EXPECT_THAT(scores, ElementsAre(12, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_EQ(events, "refused");
}

TEST_F(StandIns, EveryShowingOfAnAdvertEndsExactlyOnce)
{
    // The first call on a card decides and later ones are ignored: Close(false) followed by
    // Close(true) gives no reward. A card dropped unanswered counts as closed without a reward, a
    // missing presenter as a failure, and an interstitial never rewards.
    const struct {
        AdKind kind;
        AdsService::Presenter player;
        const char* expected;
    } cases[] = {
        {AdKind::REWARDED, [](auto card) { card->Close(true), card->Fail(); }, "reward paid closed "},
        {AdKind::REWARDED, [](auto card) { card->Close(false), card->Close(true); }, "paid closed "},
        {AdKind::REWARDED, [](auto) {}, "paid closed "},
        {AdKind::REWARDED, [](auto card) { card->Fail(); }, "failed "},
        {AdKind::REWARDED, {}, "failed "},
        {AdKind::INTERSTITIAL, [](auto card) { card->Close(true); }, "paid closed "},
    };
    for (const auto& [kind, player, expected] : cases) {
        events.clear();
        Ads().SetPresenter(player);
        EXPECT_FALSE(ShowAdvert(kind)->CanShow());
        EXPECT_EQ(events, expected);
    }
}

TEST_F(StandIns, OneAdvertShowsAtATimeAndADestroyedOneIsSilent)
{
    std::shared_ptr<AdCard> card;
    // Keeping the card holds the first advert open, so the second one fails at once.
    Ads().SetPresenter([&](auto shown) { card = shown; });
    auto first = ShowAdvert(AdKind::REWARDED);
    ShowAdvert(AdKind::INTERSTITIAL);
    card->Close(true);
    // Close has only queued the first advert's events. Destroying the advert before the next frame
    // silences them, which leaves the "failed " of the second.
    first.reset();
    Settle();
    EXPECT_EQ(events, "failed ");
}

} // namespace
} // namespace tw
