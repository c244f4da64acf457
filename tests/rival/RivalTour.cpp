/*
 * Walks through the rival, championship and ranking screens as a player would and takes named
 * shots on the way. Each step works on the screen that the one before it left open, so the order
 * of taps matters. Timed states come from moving the clock, while states that are long to play
 * out, such as a change of tier, come from answers set with AnswerNext before the screen is
 * opened.
 */
#include "rival/Contests.h"

namespace tw {

TEST_F(Tour, RivalBattle)
{
    StartInLobby(Contender);
    ClosePopups();
    Shot("rival_banners");
    OpenRivals(*this);
    Shot("rival_match");
    Tap("RivalUI/rankingTab");
    Shot("rival_tiers");
    Tap("RivalUI/storeTab");
    Shot("rival_store");
    Tap("RivalUI/matchTab");
    Tap("RivalUI/challenge");
    Shot("rival_start");
    Back();
    StartRivalBattle(*this);
    // The target is read from the running battle, so this has to follow StartRivalBattle.
    LandAFish(Contest::Instance().RivalBattleInfo()->fish1Target);
    Tap("CatchResult/sell");
    Shot("rival_battle", 2);
    Tap("RivalBattleInfo/retry");
    Shot("rival_retry");
    Back();
    Back();
    Shot("rival_leave");
    Back();
    // A battle lasts 300 seconds, so five minutes bring its end and the popup that reports it.
    SkipTime(5 * server::MINUTE_MS);
    Shot("rival_over", 2);
    Tap("RivalBattleOverPopup/ok");
    WaitFor("RivalResultPopup");
    Shot("rival_result");
}

TEST_F(Tour, RivalNews)
{
    StartInLobby(Contender);
    // Against the fixed score of 640, 905 gives getBP 20 and 310 gives -8. A myScore of -1 marks a
    // rival not fought yet and -2 a battle without a result; ranking 3 alone gets an end time that
    // is still ahead.
    const auto member = [](int ranking, int myScore) {
        return Json{{"userName", "Marlin Mae"},
                    {"pictureID", ranking},
                    {"countryCode", "NOR"},
                    {"ranking", ranking},
                    {"score", 640},
                    {"myScore", myScore},
                    {"getRP", 10},
                    {"getBP", myScore > 640 ? 20 : -8},
                    {"battleEndTime", ranking == 3 ? UtcTime::NowMillis() + 4 * server::MINUTE_MS : 0}};
    };
    const std::vector group{member(1, 905), member(2, 310), member(3, -2), member(4, -2), member(5, -1)};
    // oldTier stays at 3, so 4, 3 and 2 show a rise, no change and a fall.
    for (const auto& [tier, name] : {std::pair{4, "up"}, {3, "held"}, {2, "down"}}) {
        AnswerNext(Packet::RIVAL_MATCH,
                   {{"ret", 1}, {"myTier", tier}, {"oBattleDay", "20260101"}, {"RivalGroup", group}});
        AnswerNext(Packet::RIVAL_MATCH_RESULT,
                   {{"ret", 1}, {"oldTier", 3}, {"myTier", tier}, {"RivalGroup", std::vector{group[0], group[1]}}});
        OpenRivals(*this);
        Shot("rival_day_results");
        Tap("RivalResultPopup/ok");
        Shot(std::string("rival_tier_") + name, 2.2f);
        Back();
    }
    Shot("rival_match_fought");
    AnswerNext(Packet::RIVAL_MATCH, {{"ret", 1}, {"myTierResetFlag", 1}, {"RivalGroup", group}});
    OpenRivals(*this);
    Shot("rival_new_season", 2);
}

TEST_F(Tour, Championship)
{
    StartInLobby(Contender);
    EnterChampionship(*this);
    // Shown before ScoreInChampionship, while the player has no score yet.
    Tap("ChampUI/result");
    Shot("champ_no_entry");
    Back();
    ScoreInChampionship(*this);
    ClosePopups();
    Tap("MainUI/ChampInfo");
    Tap("ChampUI/list/gift");
    Shot("champ");
    Tap("ChampUI/help");
    Shot("champ_help");
    SkipToEndOf(*this, server::CHAMPIONSHIPS);
    Restart();
    WaitFor("ChampResultPopup");
    Shot("champ_result", 3);
    Tap("ChampResultPopup/ok");
    Shot("champ_prize", 2);
}

TEST_F(Tour, Rankings)
{
    StartInLobby([](server::Arranger& account) {
        Contender(account);
        account.LandFish(1, 2);
    });
    ClosePopups();
    OpenMenu(MenuID::WORLDRANKING, "WEEK");
    Shot("world_week");
    Tap("WorldRankingUI/last");
    Shot("world_last_week");
    // An answer without ranking rows brings up the empty list.
    AnswerNext(Packet::WORLD_RANKING, {{"ret", 1}});
    Tap("WorldRankingUI/honor");
    Shot("world_empty");
    OpenMenu(MenuID::FISHERYRANKING, "300");
    Shot("record_holders");
    Tap("FisheryRankingUI/FisheryRankingListItem");
    Shot("fish_ranking");
}

} // namespace tw
