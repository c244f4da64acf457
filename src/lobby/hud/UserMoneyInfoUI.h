#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Text;

/// The currency bar: it follows the player's balances, and opens the store. Any of its labels may be absent.
class UserMoneyInfoUI : public Behaviour {
public:
    static void Declare(Binder<UserMoneyInfoUI>& bind);

private:
    void Awake() override;
    void OnGoldChanged(int64_t gold);
    void OnJewelChanged(int64_t jewel);
    void OnRcoinChanged(int64_t rcoin);
    void OnClickPlusGold();
    void OnClickPlusJewel();

    Ref<Text> goldText;
    Ref<Text> jewelText;
    Ref<Text> rcoinText;
};

} // namespace tw
