#pragma once

#include "core/Enum.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class StoreProductListItem;
class Text;
class Toggle;
class ToggleObject;

/// The store: seven tabs of products. A tab's rows are built at its first visit, and kept.
class StoreUI : public StackedScreen<StoreUI> {
public:
    static void Declare(Binder<StoreUI>& bind);

    /// The numbers are the products' `TabID`.
    enum class Tabs { SPECIAL = 1, JEWEL, BAIT, CARDPACK, EXPITEM, GOLD, ENERGY };

    /// Reads the catalogue anew first when its sale period has ended.
    void Init(Tabs tab);
    void InitTab(Tabs tab);

    void OnTop() override;

    /// Ignored until the first tab is built.
    void Back() override;

    void SetFirstSaleTag();
    void RefreshAdProduct();

    /// Buys the tutorial's product, or runs `onRefused` when it is not listed or the server will not sell it.
    void OnClickGuideBuy(Action onRefused);

private:
    void Awake() override;
    void OnEnable() override;

    void InitProduct(Tabs tab);
    void ShowEnergy(int32_t energy);
    void OnChangeTab(Tabs tab, bool isOn);
    void OnClickRatioItemInfo();

    /// One of each for every tab.
    std::vector<Ref<Toggle>> tabMenuList;
    std::vector<Ref<Node>> layoutGroupList;
    Ref<ToggleObject> productList;
    Ref<StoreProductListItem> productTemplate;
    Ref<StoreProductListItem> specialTemplate;
    Ref<Node> ratioItemInfoGO;
    Ref<Node> firstSaleTagGO;
    Ref<Text> energyText;
    AudioClip bgm;

    std::vector<Ref<StoreProductListItem>> storeProductList;
    bool _touchBlock = true;
};

TW_ENUM_NAMES(StoreUI::Tabs, SPECIAL, JEWEL, BAIT, CARDPACK, EXPITEM, GOLD, ENERGY)

} // namespace tw
