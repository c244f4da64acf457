#pragma once

#include "core/kinds/SortID.h"
#include "engine/scene/Node.h"

namespace tw {

class Text;

/// The gold or the jewels that a workshop's button asks for: red while the player has less, and hidden when there is
/// nothing to pay for. It follows the balance, which may change behind it in the store.
class WorkshopPrice : public Behaviour {
public:
    static void Declare(Binder<WorkshopPrice>& bind);

    void SetAmount(int64_t value);

    /// Whether the player can pay. If not, they are asked whether to buy more.
    bool CheckAffordable() const;
    void AskToBuyMore() const;

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
    bool Affordable() const;

    Ref<Text> priceText;
    SortID currency = SortID::GOLD;
    int64_t amount = 0;
};

} // namespace tw
