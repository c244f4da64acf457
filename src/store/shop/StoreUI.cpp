/*
 * Shows the shop one tab at a time, with rows built from the catalogue in Store. Init opens the
 * screen and, after a sync if one is due, ends in InitTab, which tab changes and the guide also
 * use. InitTab has InitProduct fill a tab whose group is empty, then lifts _touchBlock, which
 * until then holds off Back and tab changes. Rows of the tabs built so far gather in
 * storeProductList, where the ad refresh and the guide's purchase look for them.
 */
#include "store/shop/StoreUI.h"

#include "core/StableSort.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameInfo.h"
#include "foundation/MUtil.h"
#include "foundation/UITools.h"
#include "foundation/UtcTime.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "store/Grants.h"
#include "store/shop/StoreProductListItem.h"
#include "tutorial/GuideManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

// Tabs count from 1 to match TabID, the lists from 0: CARDPACK is 4 and sits at index 3.
int IndexOf(StoreUI::Tabs tab)
{
    return int(tab) - int(StoreUI::Tabs::SPECIAL);
}

void OnBuyGuideProduct()
{
    if (GuideManager* guide = GuideManager::Instance()) guide->NextGuideStep();
}

} // namespace

TW_BEHAVIOUR(StoreUI, StackedUI)
{
    TW_FIELDS(tabMenuList, layoutGroupList, productList, productTemplate, specialTemplate);
    TW_FIELDS(ratioItemInfoGO, firstSaleTagGO, energyText, bgm);
    TW_HANDLERS(OnChangeTab, OnClickRatioItemInfo);
}

void StoreUI::Awake()
{
    StackedScreen::Awake();
    ratioItemInfoGO->SetActive(MUtil::GetLanguageCode() == "KO");
    UserData::Instance().OnEnergy.Connect(this, &StoreUI::ShowEnergy);
    // Fills the label at once, without waiting for the next OnEnergy.
    ShowEnergy(UserData::Instance().Energy());
}

void StoreUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
}

void StoreUI::Init(Tabs tab)
{
    Open();
    if (Store::Instance().MainStoreResetTime() >= UtcTime::NowMillis()) return InitTab(tab);
    // After a refusal the old catalogue serves: the server checks every purchase anyway.
    Store::Instance().SyncProductList(WhileAlive([this, tab](const Reply&) { InitTab(tab); }));
}

void StoreUI::InitTab(Tabs tab)
{
    // A tab without products keeps zero children, so it is looked up again at each visit.
    if (layoutGroupList.at(IndexOf(tab))->ChildCount() == 0) InitProduct(tab);
    // Cleared before SetIsOn, so that OnChangeTab does not ignore an event raised by that call.
    _touchBlock = false;
    tabMenuList.at(IndexOf(tab))->SetIsOn(true);
}

void StoreUI::InitProduct(Tabs tab)
{
    auto products = FindAll(Store::Instance().MainStoreList(),
                            [tab](const ProductItem& product) { return product.TabID == uint8_t(tab); });
    // Products with the same sortIndex keep their catalogue order.
    StableSort(products, std::less(), &ProductItem::sortIndex);

    const StoreProductListItem& rowTemplate = tab == Tabs::SPECIAL ? *specialTemplate : *productTemplate;
    for (const auto& product : products) {
        StoreProductListItem& row = UITools::AddObject(*layoutGroupList.at(IndexOf(tab)), rowTemplate);
        row.SetName(std::to_string(product->productID));
        row.Set(product, product->productID == ProductID::TUTORIAL ? OnBuyGuideProduct : Grants::OpenWaitingCardpack);
        storeProductList.emplace_back(&row);
    }
    SetFirstSaleTag();
}

void StoreUI::OnChangeTab(Tabs tab, bool isOn)
{
    if (_touchBlock || !isOn) return;
    productList->SetToggleObject(IndexOf(tab));
    InitTab(tab);
}

void StoreUI::ShowEnergy(int32_t energy)
{
    energyText->SetText(std::to_string(energy));
}

void StoreUI::SetFirstSaleTag()
{
    firstSaleTagGO->SetActive(Store::Instance().InappBuyCnt() == 0);
}

void StoreUI::RefreshAdProduct()
{
    for (const auto& row : storeProductList) row->RefreshItem();
}

// Searches the rows of tabs built so far, so the tab holding the product must have been through
// InitTab; otherwise this counts as a refusal. The callback is connected before OnClickBuy, in
// case the refusal comes within that call.
void StoreUI::OnClickGuideBuy(Action onRefused)
{
    const auto row = std::ranges::find_if(storeProductList,
                                          [](const auto& each) { return each->ProductID() == ProductID::TUTORIAL; });
    if (row == storeProductList.end()) return onRefused();
    (*row)->onRefused.Connect(std::move(onRefused));
    (*row)->OnClickBuy();
}

void StoreUI::OnClickRatioItemInfo()
{
    Platform::Device().OpenWebAddress(GameInfo::Current().itemOddsURL);
}

void StoreUI::OnTop()
{
    StackedScreen::OnTop();
    SoundManager::Instance()->UnpauseBg();
}

void StoreUI::Back()
{
    if (_touchBlock) return;
    StackedScreen::Back();
    SoundManager::Instance()->StopBg();
}

} // namespace tw
