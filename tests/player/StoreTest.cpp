/*
 * Serves store replies and checks which products the store then offers, and when an offer opens by
 * itself. Each reply replaces or keeps what the model held, so the order of replies within a test
 * matters. Refusals are mixed in to show that an offer outlives them.
 */
#include "player/store/Store.h"

#include "data/StageManager.h"
#include "player/PlayerTest.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using namespace testing;

class Catalogue : public PlayerTest {
protected:
    static Store& Model() { return Store::Instance(); }

    // Each call replaces the packs offered before, and an empty object leaves none. The request is
    // for fishery 100 whatever fishery is current.
    void OfferPacks(const char* reply)
    {
        Serve(Packet::STARTER_PACKS, reply);
        Model().SendStarterPackStore(100, {});
        Settle();
    }
};

TEST_F(Catalogue, ASlotsValueIsABaitOrAFisheryByItsKind)
{
    // Four slots, A to D, each with a kind and up to two values. Slot C carries negative numbers
    // throughout, and B and D leave out the second value.
    const auto product = Json::Parse(R"({"A_SortID": 71, "A_Value_1": 200, "A_Value_2": 3, "B_SortID": 202,
        "B_Value_1": 101, "C_SortID": -5, "C_Value_1": -1, "C_Value_2": -1, "D_SortID": 13, "D_Value_1": 102})")
                             .As<ProductData>()
                             .Converted();
    std::vector<std::tuple<int, int, int, int>> slots;
    for (const ProductReward& slot : product->rewardList)
        slots.emplace_back(static_cast<int>(slot.SID()), slot.BaitID(), slot.FisheryID(), slot.Amount());
    // Each tuple is kind, bait, fishery and amount. The 200 of slot A is read as a fishery and the
    // 101 of slot B as a bait; a missing amount is 0, and the negative slot comes out as four
    // zeros.
    EXPECT_THAT(slots, ElementsAre(FieldsAre(71, 0, 200, 3), FieldsAre(202, 101, 100, 0), FieldsAre(0, 0, 0, 0),
                                   FieldsAre(13, 102, 102, 0)));
}

TEST_F(Catalogue, TheSpecialPackIsAnyThatIsNotSoldOutAndOutlivesARefusal)
{
    EXPECT_FALSE(Model().SpecialPackStore());
    // 10102 is sold out, with 1 bought of 1. The products 10100 and 20000 mark the ends of the
    // range and do not belong to it, which leaves 10101 and 19999.
    Serve(Packet::PRODUCT_LIST,
          R"({"storeList": [{"productID": 10100, "buyLimit": 1}, {"productID": 10101, "buyLimit": 1},
        {"productID": 10102, "buyCnt": 1, "buyLimit": 1}, {"productID": 19999, "buyLimit": 1}, {"productID": 20000, "buyLimit": 1}]})");
    Model().SyncProductList(NoteCode());
    Settle();
    // The second sync fails, and the draws below still find the list from the first.
    Refuse(Packet::PRODUCT_LIST);
    Model().SyncProductList(NoteCode());
    Settle();
    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS, REFUSED));

    std::set<int32_t> drawn;
    // The special pack is drawn at random on each call. If both are equally likely, a hundred
    // draws all but rule out that one of them never comes up.
    for (int draw = 0; draw < 100; draw++) drawn.insert(Model().SpecialPackStore()->productID);
    EXPECT_THAT(drawn, ElementsAre(10101, 19999));

    EXPECT_FALSE(Store::CheckSpecialPackShow());
    UserData::Instance().SetGameInfo({.userLV = 2}, UserData::GameInfoID::LEVEL);
    EXPECT_TRUE(Store::CheckSpecialPackShow());
}

TEST_F(Catalogue, AStarterPackOpensByItselfOnceAtEachFishery)
{
    // 220011 alone does not open the store, while 220010 does.
    OfferPacks(R"({"starterPackData": [{"productID": 220011}]})");
    EXPECT_FALSE(Model().CheckStarterPackStoreShow());
    // Two entries share one productID, and the banner keeps the first, with Value 1.
    OfferPacks(R"({"starterPackData": [{"productID": 220010, "Value": 1}, {"productID": 220010, "Value": 2}]})");
    EXPECT_THAT(Model().BannerPackStore(), ElementsAre(Pointee(Field(&ProductItem::Value, 1))));
    EXPECT_TRUE(Model().CheckStarterPackStoreShow());

    // The note that the pack was shown is kept for each fishery, so closing it at 100 leaves it
    // due at 200.
    Model().SetStarterPackStoreShow(false);
    EXPECT_FALSE(Model().CheckStarterPackStoreShow());
    StageManager::Instance().SetCurrentFisheryID(200);
    EXPECT_TRUE(Model().CheckStarterPackStoreShow());
    OfferPacks("{}");
    EXPECT_FALSE(Model().CheckStarterPackStoreShow());
}

TEST_F(Catalogue, ASuccessWithoutAProductEndsTheBaitOffer)
{
    // The rows build on each other: the offer from the first must survive the refusal in the
    // second, and a success with product 0 then ends it.
    const std::tuple<const char*, int, bool> replies[]{{R"({"baitStoreData": {"productID": 5}})", Ret::SUCCESS, true},
                                                       {"{}", REFUSED, true},
                                                       {R"({"baitStoreData": {"productID": 0}})", Ret::SUCCESS, false}};
    for (const auto& [reply, ret, offered] : replies) {
        Serve(Packet::TARGET_BAIT_OFFER, reply, ret);
        Model().SendTargetBaitStore(100, 2, 4, {});
        EXPECT_THAT(Sent(Packet::TARGET_BAIT_OFFER), ElementsAre(R"({"fisheryID":100,"fishID":2,"fishCnt":4})"));
        EXPECT_EQ(Model().TargetBaitStore() != nullptr, offered) << reply;
    }
}

} // namespace
} // namespace tw
