#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Image;
class Text;
struct ProductItem;

/// Whether it says how much more it is worth than it costs. A bonus rate takes that badge's place.
bool HasValueBadge(const ProductItem& product);

/// Whether a banner may show it: it has an id and a reward, and is not sold out.
bool IsOnOffer(const ProductItem& product);

/// What a product costs, on a row or a banner. A template may leave out any part.
class PriceTag : public Behaviour {
public:
    static void Declare(Binder<PriceTag>& bind);

    void Set(const ProductItem& product);

    /// The price of buying it that many times.
    void SetTotal(const ProductItem& product, int32_t count);

private:
    Ref<Node> priceGO;
    Ref<Image> priceIcon;
    Ref<Text> priceText;
    Ref<Node> cashPriceGO;
    Ref<Text> cashPriceText;
};

} // namespace tw
