#pragma once

#include "engine/scene/Component.h"
#include "player/store/ProductItem.h"

namespace tw {

class Image;
class PriceTag;
class Text;
class TextTimer;

/// The lobby's banner of a starter or legend pack.
class BannerPackInfo : public Behaviour {
public:
    static void Declare(Binder<BannerPackInfo>& bind);

    /// Without a product it hides, and keeps the one that it holds.
    void Set(std::shared_ptr<ProductItem> item);

    /// Shows the product that it holds, unless that has run out meanwhile.
    void Refresh() { Set(_productItem); }

    bool Initialized() const { return _productItem != nullptr; }
    void OnClickBanner();

private:
    void OnBought();

    Ref<Image> mapIcon;
    Ref<Node> valueGO;
    Ref<Text> valueText;
    Ref<PriceTag> priceTag;
    Ref<TextTimer> remainTimer;

    std::shared_ptr<ProductItem> _productItem;
};

} // namespace tw
