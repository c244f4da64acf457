/*
 * Decides which badge or banner a product may have, and writes its price. Set picks the cash or
 * the currency label; SetTotal later overwrites only the currency one.
 */
#include "store/shop/PriceTag.h"

#include "core/Strings.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "player/store/ProductItem.h"
#include "ui/UIIcons.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

bool HasValueBadge(const ProductItem& product)
{
    return product.BonusRate == ProductItem::NO_VALUE && product.Value > 0;
}

bool IsOnOffer(const ProductItem& product)
{
    // front() needs a non-empty list, and is reached only when the id is positive.
    return product.productID > 0 && product.rewardList.front().SID() != SortID::NONE &&
           product.buyCnt < product.buyLimit;
}

TW_BEHAVIOUR(PriceTag, Behaviour)
{
    TW_OPTIONAL(priceGO, priceIcon, priceText, cashPriceGO, cashPriceText);
}

void PriceTag::Set(const ProductItem& product)
{
    const bool cash = product.CostSortID == SortID::CASH;
    ShowPart(priceGO, !cash);
    ShowPart(cashPriceGO, cash);
    WritePart(cash ? cashPriceText : priceText, product.CostValue);
    ShowPart(priceIcon, IsCurrency(product.CostSortID));
    if (priceIcon) priceIcon->SetSprite(UIIcons::CurrencyIconName(product.CostSortID));
}

void PriceTag::SetTotal(const ProductItem& product, int32_t count)
{
    // Widened to 64 bits before multiplying: 50 times 100,000,000 would overflow 32. A price that
    // doesn't parse as a number stays as it was.
    if (const auto each = ParseNumber<int32_t>(product.CostValue)) WritePart(priceText, int64_t{*each} * count);
}

} // namespace tw
