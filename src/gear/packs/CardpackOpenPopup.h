#pragma once

#include "engine/audio/AudioClip.h"
#include "gear/packs/CardpackReward.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class AniController;
class CardpackBaitListItem;
class CardpackGearListItem;
class CardpackGoodsListItem;
class CardpackInfo;
class ListItem;
class Text;
class Widget;

/// Opens one card pack: the sealed pack, one card for each tap, and then all of them together. The contents are granted
/// as soon as the server names them, so skipping loses nothing.
class CardpackOpenPopup : public StackedPopup {
public:
    static void Declare(Binder<CardpackOpenPopup>& bind);

    /// Without a pack nothing happens. Packs that still wait follow this one, and `onClose` runs after the last.
    static void Create(const std::optional<CardpackData>& data, Action onClose = {});

    /// Refused until the reveal has ended.
    void Back() override;

private:
    void OnEnable() override;

    void Init(const CardpackData& data, Action onClose);
    void SendOpenCardpack();
    void OnOpenCardpack(const std::optional<CardpackReward>& contents);
    void GiveUp();

    void InitRewardList();
    void InitTexts();
    template <class Card>
    Card& AddResultRow(const Card& rowTemplate);

    /// These count the cards from 0, without the goods card and with the bonus card last.
    bool IsBaitCard(int index) const;
    void Fill(CardpackBaitListItem& card, int index, bool bPlayAni) const;
    void Fill(CardpackGearListItem& card, int index) const;

    void OnClickOpen();
    void OnCompleteAni();
    void OnClickNext();
    bool OpenNextReward();
    void OnClickSkip();
    Routine PlayTween();

    void OnEnableSkip();
    void OnCompleteOpen();
    void OnPlayOpen();
    void OnPlayNext();

    Ref<CardpackInfo> cardpackInfo;
    Ref<Text> fisheryText;
    Ref<Text> titleText;
    Ref<Text> countText;
    Ref<AniController> openEffect;
    Ref<Node> revealPanel;
    Ref<CardpackGoodsListItem> goodsCard;
    Ref<CardpackGearListItem> gearCard;
    Ref<CardpackBaitListItem> baitCard;
    Ref<Node> resultPanel;
    Ref<Widget> resultGrid;
    Ref<CardpackGoodsListItem> goodsTemplate;
    Ref<CardpackGearListItem> gearTemplate;
    Ref<CardpackBaitListItem> baitTemplate;
    Ref<Node> skipButton;
    AudioClip effectClip;
    AudioClip openClip;
    AudioClip nextClip;
    AudioClip skipClip;

    CardpackData _cardpackData;
    CardpackReward cardpack;
    std::vector<Ref<ListItem>> resultRows;
    /// The bonus card counts, the goods card does not.
    int totalRewardCount = 0;
    /// What the next tap shows: 0 is the goods card.
    int openIndex = 0;
    bool backEnabled = false;
    bool nextEnabled = false;
    Action OnCloseEvent;
};

} // namespace tw
