#pragma once

#include "net/Reply.h"
#include "rival/ContestScreen.h"

namespace tw {

class BannerBaitInfo;
class ContestFishListItem;
class ContestUserList;
class ScrollView;
class TextTimer;
struct ChampForSerialize;

/// The championship under way: its target fish, its ranking and the time left. Opening it enters the player.
class ChampUI : public ContestScreen {
public:
    static void Declare(Binder<ChampUI>& bind);

    void Init();

private:
    void OnSyncChamp(const Reply& reply);
    void InitChamp(const ChampForSerialize& champ);
    void InitTargets(const ChampForSerialize& champ);
    void SyncMyChamp();
    void OnSyncMyChamp(const Reply& reply);
    void LeaveSaying(std::string_view textKey);
    void OnClickInfoBtn();
    void OnClickViewResult();

    Ref<ScrollView> fishScroll;
    Ref<Node> fishTrans;
    Ref<ContestFishListItem> fishTemplate;
    Ref<ContestUserList> ranking;
    Ref<TextTimer> remainTimer;
    Ref<BannerBaitInfo> bannerBaitInfo;

    std::vector<Ref<ContestFishListItem>> fishList;
};

} // namespace tw
