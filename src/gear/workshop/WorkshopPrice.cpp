/*
 * Shows an amount in gold or jewels, coloured by whether the balance covers it, and offers the
 * store when a payment falls short.
 */
#include "gear/workshop/WorkshopPrice.h"

#include "core/kinds/KindNames.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"

namespace tw {

namespace {
constexpr Color TOO_DEAR_COLOR{1, 0, 0, 1};
} // namespace

TW_BEHAVIOUR(WorkshopPrice, Behaviour)
{
    TW_FIELDS(priceText, currency);
}

void WorkshopPrice::SetAmount(int64_t value)
{
    amount = value;
    SetActive(amount != 0);
    // Needed even after SetActive, since a price that was already showing is not enabled anew when
    // its amount changes.
    Refresh();
}

void WorkshopPrice::Refresh()
{
    priceText->SetText(std::to_string(amount));
    priceText->SetColor(Affordable() ? Color::WHITE : TOO_DEAR_COLOR);
}

bool WorkshopPrice::Affordable() const
{
    const UserData& user = UserData::Instance();
    // Any currency but gold is compared with the jewels. An exact balance is enough: 100 pays for
    // 100.
    return (currency == SortID::GOLD ? user.Gold() : user.Jewel()) >= amount;
}

bool WorkshopPrice::CheckAffordable() const
{
    if (Affordable()) return true;
    AskToBuyMore();
    return false;
}

void WorkshopPrice::AskToBuyMore() const
{
    Store::ShowAskBuyCurrency(currency);
}

} // namespace tw
