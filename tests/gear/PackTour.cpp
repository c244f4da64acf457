/*
 * Takes pictures of packs and capsule boxes at each stage of opening. The packs come from the
 * prepared account and appear on entering the lobby, while the boxes are built by hand and shown
 * directly.
 */
#include "gear/packs/GachaRewardPopup.h"
#include "server/Arranger.h"
#include "support/Play.h"

namespace tw {

using enum SortID;

TEST_F(Tour, Packs)
{
    StartInLobby([](server::Arranger& account) {
        account.Give(PACK_BAIT_GRAND, 1, 100);
        account.Give(PACK_ROD_GRAND, 1, 100);
        account.Give(PACK_LINE_LEGEND, 1, ANY_FISHERY);
    });
    // Follows the order in which the packs were given; a change there would put pictures under the
    // wrong names. ClosePopups is left out before it because the pack popup is the one wanted.
    for (const std::string kind : {"bait", "rod", "line"}) {
        WaitFor("CardpackOpenPopup/skip");
        Shot("pack-" + kind + "-sealed", 2);
        Tap("CardpackOpenPopup/open");
        WaitFor("CardpackOpenPopup/goodsCard");
        if (kind == "bait") Shot("pack-goods", 2);
        Tap("CardpackOpenPopup/next");
        Shot("pack-" + kind + "-card", 2);
        Tap("CardpackOpenPopup/skip");
        Shot("pack-" + kind + "-result", 3);
        Tap("CardpackOpenPopup/ok");
    }
}

TEST_F(Tour, PackBoxes)
{
    StartInLobby();
    ClosePopups();

    RewardPkgData box(BAIT, 119, 2);
    // The constructor has already put in the one reward, which the next line marks as new. The box
    // is used again below with its kind and list replaced.
    box.sortID = GACHA_BOX_GRAND;
    box.rewardList.front().checkNew = true;
    GachaRewardPopup::Create(box);
    Shot("box-capsule", 0.8f);
    Shot("box-single", 2);
    Tap("GachaRewardPopup/ok");

    box.sortID = GACHA_BOX_NORMAL;
    box.rewardList = {{GOLD, 0, 300}, {BAIT, 101, 6, true}, {ROD, 101, 1}, {JEWEL, 0, 10}, {LINE, 102, 1},
                      {BAIT, 111, 3}, {BAIT, 116, 1},       {ROD, 104, 1}, {BAIT, 104, 6}, {LINE, 103, 1}};
    GachaRewardPopup::Create(box);
    Shot("box-opening", 1.7f);
    Wait(3);
    Tap("GachaRewardPopup/slotList[6]/rewardLists");
    Shot("box-list");
}

} // namespace tw
