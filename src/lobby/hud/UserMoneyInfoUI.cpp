/*
 * Shows the player's three balances and leads to the store. Awake fills the labels and subscribes
 * to UserData; from then on each signal rewrites its own label through Show.
 */
#include "lobby/hud/UserMoneyInfoUI.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"

namespace tw {

namespace {

void Show(const Ref<Text>& label, int64_t balance)
{
    // An absent label is skipped. The balance is captured by value, so the formatter keeps its own
    // copy and does not depend on this call's argument.
    if (label) label->SetKey({}, [balance](std::string_view) { return Thousands(balance); });
}

} // namespace

TW_BEHAVIOUR(UserMoneyInfoUI, Behaviour)
{
    TW_OPTIONAL(goldText, jewelText, rcoinText);
    TW_HANDLERS(OnClickPlusGold, OnClickPlusJewel);
}

void UserMoneyInfoUI::Awake()
{
    UserData& user = UserData::Instance();
    // The labels are filled by hand first, so that they need not wait for a balance to change.
    OnGoldChanged(user.Gold());
    OnJewelChanged(user.Jewel());
    OnRcoinChanged(user.Rcoin());
    user.OnGold.Connect(this, &UserMoneyInfoUI::OnGoldChanged);
    user.OnJewel.Connect(this, &UserMoneyInfoUI::OnJewelChanged);
    user.OnRcoin.Connect(this, &UserMoneyInfoUI::OnRcoinChanged);
}

void UserMoneyInfoUI::OnGoldChanged(int64_t gold)
{
    Show(goldText, gold);
}

void UserMoneyInfoUI::OnJewelChanged(int64_t jewel)
{
    Show(jewelText, jewel);
}

void UserMoneyInfoUI::OnRcoinChanged(int64_t rcoin)
{
    Show(rcoinText, rcoin);
}

void UserMoneyInfoUI::OnClickPlusGold()
{
    Store::GoGoldStore();
}

void UserMoneyInfoUI::OnClickPlusJewel()
{
    Store::GoJewelStore();
}

} // namespace tw
