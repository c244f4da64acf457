/*
 * Runs the opening of a pack from the request to the list of results. Init sends the request, and
 * a good reply builds the hidden result rows and plays the sealed pack. From then on animation
 * callbacks and taps take turns: nextEnabled lets one tap through, and OnCompleteOpen sets it
 * again once a card is out. The last card and the skip button both lead to OnClickSkip, which
 * shows the results and is the one place that allows Back. Back then either chains to the next
 * waiting pack or hands control to the caller's action.
 */
#include "gear/packs/CardpackOpenPopup.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UITools.h"
#include "gear/packs/CardpackCards.h"
#include "gear/packs/CardpackInfo.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"
#include "ui/widgets/AniController.h"

namespace tw {

namespace {

constexpr int RESULT_DELAY_FRAMES = 2;
constexpr float SECONDS_BETWEEN_ROWS = 0.05f;

/// The packs that open with the grander effect.
bool IsBetterPack(SortID kind)
{
    using enum SortID;
    constexpr std::array BETTER{PACK_BAIT_GRAND,  PACK_BAIT_UNIQUE,   PACK_BAIT_LEGEND,   PACK_ROD_GRAND,
                                PACK_ROD_UNIQUE,  PACK_ROD_LEGEND,    PACK_LINE_GRAND,    PACK_LINE_UNIQUE,
                                PACK_LINE_LEGEND, BANNER_BAIT_UNIQUE, BANNER_BAIT_LEGEND, REWARD_BAIT_GRAND};
    return std::ranges::count(BETTER, kind) > 0 || IsBetween(kind, EVENT_BAIT_1, EVENT_BAIT_5);
}

/// The columns, up to `most`, that spread the cards most evenly over the lines they need.
int EvenColumns(int cards, int most)
{
    const int lines = (cards + most - 1) / most;
    return cards == 0 ? most : (cards + lines - 1) / lines;
}

} // namespace

TW_BEHAVIOUR(CardpackOpenPopup, StackedPopup)
{
    TW_FIELDS(cardpackInfo, fisheryText, titleText, countText, openEffect, revealPanel, goodsCard, gearCard, baitCard);
    TW_FIELDS(resultPanel, resultGrid, goodsTemplate, gearTemplate, baitTemplate, skipButton);
    TW_FIELDS(effectClip, openClip, nextClip, skipClip);
    TW_HANDLERS(OnClickOpen, OnClickNext, OnClickSkip, OnEnableSkip, OnCompleteOpen, OnPlayOpen, OnPlayNext);
}

void CardpackOpenPopup::Create(const std::optional<CardpackData>& data, Action onClose)
{
    if (data) Build<CardpackOpenPopup>("CardpackOpenPopup").Init(*data, std::move(onClose));
}

void CardpackOpenPopup::OnEnable()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

void CardpackOpenPopup::Init(const CardpackData& data, Action onClose)
{
    Open();
    _cardpackData = data;
    OnCloseEvent = std::move(onClose);
    SendOpenCardpack();
}

void CardpackOpenPopup::SendOpenCardpack()
{
    const uint64_t idx = _cardpackData.cardpackIDX;
    NetworkManager::Instance()->SendWithDictionary(Packet::CARDPACK_OPEN, {{"cardpackIDX", idx}},
                                                   [idx, popup = Ref<CardpackOpenPopup>(this)](const Reply& reply) {
                                                       std::optional<CardpackReward> contents;
                                                       // The contents are taken before the popup is
                                                       // checked, so they are handled even if it has gone
                                                       // by the time the reply comes. That is why the
                                                       // lambda carries its own copy of the index.
                                                       if (reply.Ok()) contents = CardpackReward::Take(reply.json, idx);
                                                       if (popup) popup->OnOpenCardpack(contents);
                                                   });
}

void CardpackOpenPopup::OnOpenCardpack(const std::optional<CardpackReward>& contents)
{
    if (!contents) {
        // A failed reply and one without contents end here alike. The second callback sends the
        // same request again for the same pack.
        return NetworkManager::Instance()->NetworkUnstable(WhileAlive([this] { GiveUp(); }),
                                                           WhileAlive([this] { SendOpenCardpack(); }));
    }
    cardpack = *contents;
    // With 3 cards, a bonus and goods, the count is 4 and openIndex runs from 0 to 4. Step 0 is
    // the goods card, and step n shows card n - 1. Without goods it starts at 1, so the same
    // mapping holds.
    totalRewardCount = cardpack.CardCount() + (cardpack.HasBonus() ? 1 : 0);
    openIndex = cardpack.Goods() ? 0 : 1;
    InitRewardList();
    InitTexts();
    // Taps do nothing until this animation calls back, as nextEnabled is still false.
    openEffect->PlayAni([this] { OnEnableSkip(); }, {}, {});
}

void CardpackOpenPopup::GiveUp()
{
    // The lobby must not start its next popup on the way out.
    OnBackIsPoppup = true;
    CloseAtOnce();
    UIManager::Instance()->GoTitle();
}

// Copies the template into the grid and records the copy in resultRows, whose order later sets the
// order of the entrance.
template <class Card>
Card& CardpackOpenPopup::AddResultRow(const Card& rowTemplate)
{
    Card& row = UITools::AddObject(*resultGrid, rowTemplate);
    resultRows.emplace_back(&row);
    return row;
}

void CardpackOpenPopup::InitRewardList()
{
    if (const auto goods = cardpack.Goods()) AddResultRow(*goodsTemplate).Init(*goods);
    for (int index = 0; index < totalRewardCount; ++index) {
        // The rows ask for no gauge animation, so each bait shows its final state at once.
        if (IsBaitCard(index))
            Fill(AddResultRow(*baitTemplate), index, false);
        else
            Fill(AddResultRow(*gearTemplate), index);
    }
    for (const Ref<ListItem>& row : resultRows) {
        row->SetName(SceneObjectUtil::GetDecimalStringThree(row->id));
        // Hiding has to wait until the rows are filled, because the goods card's Init switches it
        // on.
        row->SetActive(false);
    }

    // The grid's own column count is read as the upper limit and then overwritten. A second run
    // would take the reduced number for the limit.
    int& columns = resultGrid->EditFlow().columns;
    columns = EvenColumns(int(resultRows.size()), columns);
}

void CardpackOpenPopup::InitTexts()
{
    fisheryText->SetText(UIManager::FisheryTitleWithIndex(_cardpackData.fisheryID));
    titleText->SetText(UIManager::CardpackTitle(_cardpackData.sortID));
    cardpackInfo->Set(_cardpackData.sortID, _cardpackData.fisheryID, _cardpackData.baitID, 0);
}

bool CardpackOpenPopup::IsBaitCard(int index) const
{
    // The bonus sits one past the ordinary cards and is a bait in any kind of pack. In a pack of 3
    // rods, indexes 0 to 2 are gear and index 3 is a bait.
    return cardpack.sortID == SortID::BAIT || index == cardpack.CardCount();
}

void CardpackOpenPopup::Fill(CardpackBaitListItem& card, int index, bool bPlayAni) const
{
    const bool isBonus = index == cardpack.CardCount();
    // The bonus is kept apart from baitData, so its index must not be looked up there.
    card.Set(isBonus ? cardpack.bonusCard : cardpack.baitData.at(index), bPlayAni);
    card.SetBonusFlag(isBonus);
}

void CardpackOpenPopup::Fill(CardpackGearListItem& card, int index) const
{
    // Every sort other than ROD is read from lineData. Callers must rule out bait cards with
    // IsBaitCard first, the bonus among them.
    cardpack.sortID == SortID::ROD ? card.Set(cardpack.rodData.at(index)) : card.Set(cardpack.lineData.at(index));
}

void CardpackOpenPopup::OnClickOpen()
{
    // The flag is only read here. It stays set because OnClickNext, which follows the animation,
    // needs it to reveal the first card.
    if (!nextEnabled) return;
    if (cardpack.HasBonus()) Vibration::Instance()->VibrateBonus();
    const std::string opening = cardpack.HasBonus() ? "IsBonus" : "IsOpen";
    // A bonus in a better pack, for example, sets the flag "IsBonus_better".
    openEffect->SetBool(IsBetterPack(_cardpackData.sortID) ? opening + "_better" : opening, true,
                        [this] { OnCompleteAni(); });
}

void CardpackOpenPopup::OnCompleteAni()
{
    countText->SetActive(true);
    OnClickNext();
}

void CardpackOpenPopup::OnClickNext()
{
    // Uses up the permission, so further taps are ignored until OnCompleteOpen grants it again.
    if (!std::exchange(nextEnabled, false)) return;
    skipButton->SetActive(false);
    if (OpenNextReward())
        ++openIndex;
    else
        OnClickSkip();
}

bool CardpackOpenPopup::OpenNextReward()
{
    revealPanel->SetActive(false);
    // With a count of 4, step 4 is the last card, and step 5 sends the caller on to the results.
    if (openIndex > totalRewardCount) return false;
    // A pack without gold or jewels has no goods card to count.
    const int allCards = totalRewardCount + (cardpack.Goods() ? 1 : 0);
    // The first number is the cards still to come after this one. With 4 cards and goods it falls
    // from 4 to 0 out of 5, and without goods from 3 to 0 out of 4.
    countText->SetText(Localization::Get("cardpackopencount", totalRewardCount - openIndex, allCards));

    const int index = openIndex - 1;
    const bool isGoods = openIndex == 0;
    goodsCard->SetActive(isGoods);
    // Just one of the three cards is on at a time. OnCompleteOpen relies on this to tell whether a
    // bait is being shown.
    baitCard->SetActive(!isGoods && IsBaitCard(index));
    gearCard->SetActive(!isGoods && !IsBaitCard(index));
    if (isGoods)
        goodsCard->Init(cardpack.Goods().value());
    else if (IsBaitCard(index))
        Fill(*baitCard, index, true);
    else
        Fill(*gearCard, index);

    // The panel was switched off at the top, so the card is filled while hidden and appears
    // complete.
    revealPanel->SetActive(true);
    return true;
}

void CardpackOpenPopup::OnClickSkip()
{
    openEffect->SetActive(false);
    revealPanel->SetActive(false);
    countText->SetActive(false);
    skipButton->SetActive(false);
    backEnabled = true;
    resultPanel->SetActive(true);
    SoundManager::Instance()->PlayEffect(skipClip);
    StartRoutine(PlayTween());
}

Routine CardpackOpenPopup::PlayTween()
{
    const long delayFrame = Time::FrameCount() + RESULT_DELAY_FRAMES;
    co_await Until([delayFrame] { return Time::FrameCount() >= delayFrame; });
    // Row i is given 0.05 * i seconds, so the tenth row gets 0.45.
    for (size_t i = 0; i < resultRows.size(); ++i) resultRows[i]->PlayTween(SECONDS_BETWEEN_ROWS * float(i));
}

void CardpackOpenPopup::OnEnableSkip()
{
    skipButton->SetActive(true);
    nextEnabled = true;
}

void CardpackOpenPopup::OnCompleteOpen()
{
    nextEnabled = true;
    // Starts the gauge that Fill prepared, now that the card is out.
    if (baitCard->ActiveSelf()) baitCard->PlayAni();
}

void CardpackOpenPopup::OnPlayOpen()
{
    SoundManager::Instance()->PlayEffect(openClip);
}

void CardpackOpenPopup::OnPlayNext()
{
    SoundManager::Instance()->PlayEffect(nextClip);
}

void CardpackOpenPopup::Back()
{
    // Clearing the flag makes a second call do nothing, so the quest below counts this pack once.
    if (!std::exchange(backEnabled, false)) return;

    Inventory& inventory = Inventory::Instance();
    if (IsGear(cardpack.sortID)) {
        inventory.DeleteLastCardpack();
        ToastKey("reward_complete");
    }
    Quest::Instance().UpdateQuestDaily(QuestTypeID::DAILY_OPENCARDPACK);

    // Otherwise the screen below would open the next pack itself, and the caller's action would run too early.
    OnBackIsPoppup = inventory.CheckCardpack();
    if (OnBackIsPoppup)
        onBack.Connect([this] { Create(Inventory::Instance().OpenCardpack(), std::move(OnCloseEvent)); });
    else
        onBack.Connect(std::move(OnCloseEvent));
    StackedPopup::Back();
}

} // namespace tw
