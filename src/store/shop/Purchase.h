#pragma once

#include "engine/scene/Object.h"
#include "net/Reply.h"
#include "player/store/ProductItem.h"

namespace tw {

constexpr bool IsTackleBox(SortID kind)
{
    return kind == SortID::TACKLE_BOX_NORMAL || kind == SortID::GUIDE_BOX_NORMAL;
}

/// Takes the server's answer to buying the product. A refusal is explained. A sale is applied to the player's state and
/// shown, and `onShown` runs when that popup has closed.
void ReceivePurchase(const ProductItem& product, const Reply& reply, Action onShown);

} // namespace tw
