/*
 * Checks login, account linking and profile settings against the in-process server. `me` plays the
 * account's owner and a second device the other party. A step's reply code is checked first, and a
 * later request then shows what the server kept, so the order of the steps matters.
 */
#include "server/ServerTest.h"
#include "server/account/Account.h"

namespace tw::server {

namespace {

using SignIn = ServerTest;

/// The token of a provider's account is what its sign-in gives the game; by default one of its own.
Json Google(std::string_view id, std::string token = {})
{
    // Built from the id, so repeated calls agree: "anna" always shows "anna's token".
    if (token.empty()) token = std::string(id) + "'s token";
    return {{"socialType", SocialTypeID::GOOGLE}, {"socialID", id}, {"socialIDX", "auth"}, {"socialToken", token}};
}

TEST_F(SignIn, ANewGuestCanEquipAndFishAtTheFirstFishery)
{
    const Json login = LogIn();
    EXPECT_EQ(login["energy"], login["chargeEnergyMax"]);
    EXPECT_EQ(login["energyTime"], 0);
    // START is ten in the morning, so the day ends 14 hours later, at midnight.
    EXPECT_EQ(login["dayInitTime"], START + 14 * HOUR_MS);
    EXPECT_EQ(login["guideStep"], 0);

    const Json inventory = Ask(Packet::INVENTORY_SYNC);
    ASSERT_EQ(inventory["areaEquipInfo"].Items().size(), 1u);
    const Json& equipped = EntryWith(inventory["areaEquipInfo"], "FisheryID", 100);
    // The equipment names owned pieces by their IDX; the matching list tells which kind each one
    // is.
    EXPECT_EQ(EntryWith(inventory["rodData"], "rodIDX", equipped["onRodIDX"])["RodID"], 101);
    EXPECT_EQ(EntryWith(inventory["lineData"], "lineIDX", equipped["onLineIDX"])["LineID"], 101);
    EXPECT_EQ(EntryWith(inventory["baitData"], "baitIDX", equipped["onBaitIDX"])["BaitID"], 199);
    for (const ServerBaitData& row : Tables().BaitData)
        EXPECT_EQ(EntryWith(inventory["baitData"], "BaitID", row.BaitID)["BaitLv"], row.FishID == 0 ? 1 : 0);
    EXPECT_EQ(EntryWith(Ask(Packet::QUEST_SYNC)["questMain"], "FisheryID", 100)["mainQuestID"], 1001);
}

TEST_F(SignIn, OnlyAnUnknownAccountIsWipedAndAResyncIsAskedForOnce)
{
    EXPECT_EQ(Send({"other", "nobody"}, Packet::GAME_LOGIN, {{"socialType", 0}})["ret"], 2);
    Arrange().Edit([](Account& account) { account.profile.resync = true; });
    EXPECT_EQ(LogIn()["getData"], 1);
    // The login that reports the flag also clears it.
    EXPECT_EQ(LogIn()["getData"], 0);
}

TEST_F(SignIn, ALinkedAccountIsFoundAgainAndMovesOnlyWithItsProvidersToken)
{
    // The check answers 1 when nothing is found, 3 when the asking account is itself the linked
    // one, and 2 with the owner's user id when another account is.
    EXPECT_EQ(Code(Packet::LINK_CHECK, Google("anna")), 1);
    Ask(Packet::LINK_ACCOUNT, Google("anna"));
    EXPECT_EQ(Code(Packet::LINK_CHECK, Google("anna")), 3);
    EXPECT_EQ(Code(Packet::LINK_ACCOUNT, Google("bob")), REFUSED);
    LogIn();

    Device tablet = Guest("tablet");
    EXPECT_EQ(Send(tablet, Packet::LINK_ACCOUNT, Google("anna"))["ret"], REFUSED);
    // Guests send "-1" as their socialID, so it cannot serve as a link.
    EXPECT_EQ(Send(tablet, Packet::LINK_ACCOUNT, Google("-1"))["ret"], REFUSED);
    const Json found = Send(tablet, Packet::LINK_CHECK, Google("anna"));
    EXPECT_EQ(found["ret"], 2);
    EXPECT_EQ(found["userID"], me.userID);

    // A wrong token gets the same answer as an id without a link, so the reply does not give the
    // link away.
    EXPECT_EQ(Send(tablet, Packet::LINK_CHECK, Google("anna", "a guess"))["ret"], 1);

    // A login that cannot show the account's key or its provider's token is told that the link is not this device's.
    tablet.userID = me.userID;
    for (const Json& keys : {Google("bob"), Google("anna", "a guess"), Json{{"socialType", 2}, {"socialID", nullptr}},
                             Json{{"socialType", 0}}})
        EXPECT_EQ(Send(tablet, Packet::GAME_LOGIN, keys)["ret"], 3) << keys.Dump();
    // The four failed logins must leave the owner's key valid; the login that succeeds next locks
    // the owner's first device out.
    Ask(Packet::QUEST_SYNC);
    tablet.key = Ask(tablet, Packet::GAME_LOGIN, Google("anna")).Get<std::string>("deviceKey");
    Ask(tablet, Packet::QUEST_SYNC);
    EXPECT_EQ(Code(Packet::QUEST_SYNC), Ret::OTHER_DEVICE);
}

TEST_F(SignIn, NicknamesAndPicturesAreCheckedAndKept)
{
    Ask(Guest("tablet"), Packet::SET_NICKNAME, {{"userName", "Nemo"}});
    // Length is counted in characters, not bytes: the Korean name has 12 and passes, though it
    // takes 32 bytes in UTF-8, while "ThirteenChars" has 13 and fails. "nEMO" shows that names in
    // use are compared without regard to case.
    const std::pair<std::string_view, int> cases[]{
        {"nEMO", 2}, {"saltyfinn", 2}, {"x", 3},     {"ThirteenChars", 3},
        {"a b", 3},  {"x';--", 3},     {"Shit9", 3}, {"바다낚시왕바다낚시왕12", 1},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(Code(Packet::SET_NICKNAME, {{"userName", name}}), code) << name;
    Ask(Packet::SET_PROFILE, {{"profileType", 0}, {"pictureID", 23}});
    EXPECT_EQ(Code(Packet::SET_PROFILE, {{"profileType", 0}, {"pictureID", 24}}), REFUSED);
    Ask(Packet::SET_LANGUAGE, {{"languageCode", "TH"}});
    EXPECT_EQ(Code(Packet::SET_LANGUAGE, {{"languageCode", "XX"}}), REFUSED);

    const Json login = LogIn();
    EXPECT_EQ(login["userName"], "바다낚시왕바다낚시왕12");
    EXPECT_EQ(login["pictureID"], 23);
}

} // namespace

} // namespace tw::server
