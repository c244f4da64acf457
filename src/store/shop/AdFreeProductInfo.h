#pragma once

#include "engine/scene/Component.h"

namespace tw {

class CardpackInfo;
class ProductReward;

/// The removal of adverts, with the card pack that comes with it.
class AdFreeProductInfo : public Behaviour {
public:
    static void Declare(Binder<AdFreeProductInfo>& bind);

    void Set(const ProductReward& reward);

private:
    Ref<CardpackInfo> giftPack;
};

} // namespace tw
