/*
 * Lists the card packs that wait in the account's queue and opens them. OpenPack takes a pack off
 * the queue, Unpack draws and grants its contents, and ContentsReply turns the result into keys
 * for the game. The result is also stored in OpenedPacks, so that a repeated request gets the same
 * cards without a second grant.
 */
#include "server/account/Grants.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr int NO_PACKS = 2;
// When this many are stored, the oldest makes room for the next, and a request for it no longer
// finds its contents.
constexpr size_t REMEMBERED_PACKS = 4;

/// Every different bait is a card to tap through, so the pieces of one rarity go to only a few.
constexpr int PIECES_PER_BAIT = 4;
constexpr int MOST_BAITS_PER_RARITY = 3;

struct OpenedPack {
    // The index the pack had in the queue, by which a repeated request finds it.
    uint64_t idx = 0;
    SortID cardKind = SortID::NONE;
    /// The gold or jewels, and then the cards.
    std::vector<Granted> contents;
    std::optional<Granted> bonus;

    TW_JSON_FIELDS(idx, cardKind, contents, bonus)
};

/// The last few, which show the same contents when they are opened again.
struct OpenedPacks {
    static constexpr std::string_view SECTION = "opened packs";

    std::vector<OpenedPack> packs;

    TW_JSON_FIELDS(packs)
};

void DrawPieces(Account& account, const CardPack& pack, int grade, int pieces, std::vector<RewardItemData>& cards)
{
    // Rounds up and then caps: 5 pieces give (5 + 3) / 4 = 2 baits, while 20 give 5, cut to 3. No
    // pieces give no baits, and then the loop below never picks from the empty list.
    const int draws = std::min((pieces + PIECES_PER_BAIT - 1) / PIECES_PER_BAIT, MOST_BAITS_PER_RARITY);
    std::vector<uint16_t> baits;
    // The same bait can be drawn twice, which makes it likelier to get pieces. A pack with a set
    // baitID fills the whole list with that bait.
    while (std::ssize(baits) < draws)
        baits.push_back(pack.baitID ? pack.baitID : DrawItem(account, SortID::BAIT, grade, pack.fisheryID));

    for (int piece = 0; piece < pieces; ++piece) {
        const uint16_t bait = account.world.random.Pick(baits);
        // Pieces of a bait that already has a card are added to that card, so each bait has one
        // card in the pack.
        if (RewardItemData* card = FindBy(cards, &RewardItemData::itemID, bait))
            ++card->amount;
        else
            cards.push_back({SortID::BAIT, bait, 1});
    }
}

std::vector<RewardItemData> DrawCards(Account& account, const CardPack& pack, const ServerCardPackData& row)
{
    const SortID kind = CardKind(pack.kind);
    std::vector<RewardItemData> cards;
    int grade = GEAR_GRADE_COUNT;
    // The counts run from the highest grade down to 0. The grade is lowered before use, so the
    // first count belongs to GEAR_GRADE_COUNT - 1.
    for (const int count : row.GradeCount()) {
        --grade;
        if (kind == SortID::BAIT)
            DrawPieces(account, pack, grade, count, cards);
        else
            for (int i = 0; i < count; ++i) cards.push_back({kind, DrawItem(account, kind, grade, pack.fisheryID), 1});
    }
    return cards;
}

OpenedPack Unpack(Account& account, const CardPack& pack)
{
    const ServerCardPackData& row = Require(account.tables.GetCardpackData(pack.kind));
    OpenedPack opened{pack.idx, CardKind(pack.kind), {Grant(account, {row.BonusSortID(), 0, row.BonusAmount()})}};
    // The range is evaluated once, so all the cards are drawn before the first of them is granted.
    for (const RewardItemData& card : DrawCards(account, pack, row)) opened.contents.push_back(Grant(account, card));
    if (account.world.random.Chance(row.BonusCardRate())) {
        const uint16_t bait = DrawItem(account, SortID::BAIT, row.BonusCardType(), pack.fisheryID);
        opened.bonus = Grant(account, {SortID::BAIT, bait, row.BonusCardAmount()});
    }
    return opened;
}

Json ContentsReply(Account& account, const OpenedPack& opened)
{
    // These keys come from the stored contents, while the totals are those of the account now,
    // even for a pack opened earlier.
    Json reply = GainKeys(account, opened.contents);
    reply.Merge(Totals(account));
    reply["sortID"] = opened.cardKind;
    reply["bonusCard"] = opened.bonus ? WonBaitRecord(account, *opened.bonus) : Json{{"BaitID", 0}};
    return reply;
}

Json ListPacks(Account& account, const Request&)
{
    const auto& packs = account.State<PackQueue>().packs;
    Require(!packs.empty(), NO_PACKS);
    return {{"cardPackData", Map(packs, PackRecord)}};
}

Json OpenPack(Account& account, const Request& request)
{
    const auto idx = request.Get<uint64_t>("cardpackIDX");
    auto& opened = account.State<OpenedPacks>().packs;
    if (const OpenedPack* before = FindBy(opened, &OpenedPack::idx, idx)) return ContentsReply(account, *before);

    auto& sealed = account.State<PackQueue>().packs;
    // This is a copy, because the next line erases the pack from the queue.
    const CardPack pack = Require(FindBy(sealed, &CardPack::idx, idx));
    std::erase_if(sealed, [&](const CardPack& other) { return other.idx == idx; });
    if (opened.size() >= REMEMBERED_PACKS) opened.erase(opened.begin());
    return ContentsReply(account, opened.emplace_back(Unpack(account, pack)));
}

} // namespace

Routes PackRoutes()
{
    return {{Packet::CARDPACK_SYNC, ListPacks}, {Packet::CARDPACK_OPEN, OpenPack}};
}

} // namespace tw::server
