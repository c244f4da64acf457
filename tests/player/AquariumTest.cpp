/*
 * Checks the aquarium model against prepared server replies: a test sets the reply, calls the
 * model, then looks at the request's text or at what the model holds. The fixture's first sync
 * fills the model for every test with a tank of size 2 in area 100, fish 1 in it, and fish 2 in
 * area 200.
 */
#include "player/fishery/Aquarium.h"

#include "foundation/PrefKey.h"
#include "player/PlayerTest.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using namespace testing;

class Tanks : public PlayerTest {
protected:
    Tanks()
    {
        Serve(Packet::AQUARIUM_SYNC, R"({"fishtankData": [{"fishtankAreaID": 100, "fishtankSize": 2}],
            "fishData": [{"fishtankIDX": 1, "fishtankAreaID": 100}, {"fishtankIDX": 2, "fishtankAreaID": 200}]})");
        EXPECT_EQ(Sync(), R"({"paletteInfo":[]})");
    }

    static Aquarium& Model() { return Aquarium::Instance(); }

    /// Gives the request.
    std::string Sync()
    {
        Model().SyncAquariumInfo({});
        // Sent does not give earlier requests again, so the first entry is the one just made; at()
        // throws if none was sent.
        return Sent(Packet::AQUARIUM_SYNC).at(0);
    }

    static std::vector<uint64_t> Kept()
    {
        std::vector<uint64_t> indexes;
        for (const auto& fish : Model().MyAquariumFish()) indexes.push_back(fish->FishIDX());
        return indexes;
    }
};

TEST_F(Tanks, APaletteReachesTheServerWithTheNextSyncUnlessTheCopyIsDamaged)
{
    Model().SaveColor(100, 6);
    Relaunch();
    Refuse(Packet::AQUARIUM_SYNC);
    EXPECT_EQ(Sync(), R"({"paletteInfo":[{"fishtankAreaID":100,"PaletteID":6}]})");
    // The sync was refused after a relaunch, so these fish come from the stored copy.
    EXPECT_THAT(Kept(), ElementsAre(1, 2));

    Prefs::SetString(PrefKey::Aquarium, "{");
    EXPECT_EQ(Sync(), R"({"paletteInfo":[]})");
    EXPECT_THAT(Kept(), IsEmpty());
}

TEST_F(Tanks, ATankGrowsOneSizeAtATimeWhileThereIsAPrice)
{
    const auto tank = Model().GetAquarium(100);
    Model().AddFish({.fisheryID = 100}, 3);
    // Fish 1 and 3 fill the two places; fish 2 lives in another area.
    EXPECT_TRUE(tank->IsFull());
    EXPECT_EQ(tank->ExpandCostValue(), 500u);

    // From size 2 a granted 4 skips a size and is ignored, and 3 is taken. The last 4 is one step
    // on, but there is no price for it, so the size stays 3.
    for (const auto [granted, size] : {std::pair{4, 2}, {3, 3}, {4, 3}}) {
        Serve(Packet::AQUARIUM_EXPAND, {{"fishtankAreaID", 100}, {"tankSize", granted}, {"userJewel", 8}});
        Model().SendExpandAquarium(100, tank->ExpendSize(), {});
        Settle();
        EXPECT_EQ(tank->NowSize(), size);
    }
    EXPECT_FALSE(tank->IsFull());
    EXPECT_EQ(UserData::Instance().Jewel(), 8);
}

TEST_F(Tanks, ASaleLeavesLockedFishAndOtherFisheries)
{
    Model().AddFish({.fisheryID = 100}, 3);
    Serve(Packet::AQUARIUM_LOCK, R"({"fishtankIDX": 3, "lockState": 1})");
    Model().SendLockFish(3, {});
    Settle();

    Serve(Packet::AQUARIUM_SELL, R"({"userGold": 5000000000})");
    Model().SendSellFish(std::vector<uint64_t>{1, 7}, {});
    EXPECT_THAT(Sent(Packet::AQUARIUM_SELL), ElementsAre(R"({"fishList":"1,7"})"));
    // The amount is too large for 32 bits, so it also shows that gold is kept in a wider type.
    EXPECT_EQ(UserData::Instance().Gold(), 5'000'000'000);
    // The reply changes the gold but removes no fish, so fish 1 is still listed after its sale.
    EXPECT_THAT(Kept(), ElementsAre(3, 1, 2));

    Model().DeleteFish(3);
    Model().DeleteAllFish(100);
    // Fish 3 is locked and survives both calls, fish 1 goes, and fish 2 stays because it belongs
    // to area 200.
    EXPECT_THAT(Kept(), ElementsAre(3, 2));
}

} // namespace
} // namespace tw
