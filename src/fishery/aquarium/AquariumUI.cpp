/*
 * Ties a fishery's tank to the menu of its fish. Init shows the tank, builds a row and a swimmer
 * for each fish, and clears the focus; it may run again on an open screen to change fishery. The
 * popups and the detail view change the shared Aquarium model and then call UpdateFishList or
 * UpdateAquariumSize, which read it again. Update hides the menu after a spell without input.
 */
#include "fishery/aquarium/AquariumUI.h"

#include "battle/scenery/BattleMap.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "fishery/aquarium/AquariumColorPopup.h"
#include "fishery/aquarium/AquariumExpandPopup.h"
#include "fishery/aquarium/AquariumFishListItem.h"
#include "fishery/aquarium/AquariumSellPopup.h"
#include "fishery/aquarium/AquariumTank.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UITools.h"
#include "foundation/UtcTime.h"
#include "player/fishery/Aquarium.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

constexpr int64_t IDLE_MILLIS = 4000;

// Gives null for a fish that is no longer kept. Index 0 stands for no fish here, so no kept fish
// may have it.
std::shared_ptr<AquariumFishData> FindKeptFish(uint64_t fishIdx)
{
    return FindFirst(Aquarium::Instance().MyAquariumFish(),
                     [=](const auto& fish) { return fish.FishIDX() == fishIdx; });
}

void ShowMap()
{
    if (BattleMap* map = BattleMap::Instance()) map->SetMapCamera(true);
}

} // namespace

TW_BEHAVIOUR(AquariumUI, StackedUI)
{
    TW_FIELDS(colorPopup, sellPopup, fisheryTitleText, fisheryIcon, fishGrid, fishTemplate, emptyGO, detailViewItem);
    TW_FIELDS(aquariumSizeText, aquariumExpandBtnGO, fisherySelectUI, menuAni, cleanUIAni, bgm, showClip, hideClip);
    TW_HANDLERS(OnClickMenu, OnClickDetailClose, OnClickColor, OnClickExpand, OnClickSell, OnClickLock,
                OnClickFisherySelect);
}

void AquariumUI::Init(uint16_t fisheryId)
{
    // Another screen may replace this one without a Back, and the map must return then too.
    if (!IsOpen()) onBack.Connect(ShowMap);
    Open();
    fisheryID = fisheryId;
    fisheryTitleText->SetText(UIManager::FisheryTitleWithIndex(fisheryID));
    fisheryIcon->SetSprite(UIManager::FisheryIconName(fisheryID));
    // Precedes BuildRows, which needs the tank to make the swimmers.
    ShowTank();
    BuildRows();
    SetFocusedFish(0);
    UpdateAquariumSize();
}

void AquariumUI::ShowTank()
{
    BattleMap& map = *Ref<BattleMap>(BattleMap::Instance());
    // The tank is made once and reused when the fishery changes; it hangs from the scene's root,
    // so OnDestroy has to remove it.
    if (!tank) tank = &Instantiate<AquariumTank>("AquariumTank", Scene::Root());
    const auto record = Aquarium::Instance().GetAquarium(fisheryID);
    tank->Set(fisheryID, record ? record->ColorID() : 0);
    map.SetAquariumCamera(true);
}

void AquariumUI::BuildRows()
{
    // Destroying a row also takes its swimmer out of the tank. The exchange leaves the list empty
    // for the new rows.
    for (const auto& row : std::exchange(fishList, {})) UITools::Destroy(&row->GetNode());
    for (const auto& fish : Aquarium::Instance().GetAquariumFish(fisheryID)) {
        AquariumFishListItem& row = UITools::AddObject(*fishGrid, *fishTemplate);
        row.SetName(SceneObjectUtil::GetDecimalStringThree(fish->FishID()));
        row.Set(*fish, [this](const ListItem& item) {
            // Clicking the fish already in focus does not load its detail again.
            if (item.idx != focusedFish) SetFocusedFish(item.idx);
        });
        row.SetFishModel(tank->MakeAquariumFish(*fish));
        fishList.push_back(&row);
    }
}

void AquariumUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
    fisherySelectUI->Hide();
    menuEnabled = false;
    // The idle time counts from here, so the menu does not hide as soon as the screen appears.
    touchTime = UtcTime::NowMillis();
}

void AquariumUI::OnDestroy()
{
    if (tank) tank->DestroyNode();
}

void AquariumUI::Update()
{
    if (Input::PointerHeld() || Input::PointerWentDown() || Input::AnyKeyDown()) {
        touchTime = UtcTime::NowMillis();
        // Input brings the menu back in the same frame. Without any, it stays at 4000 ms and goes
        // at 4001, unless a fish's detail is showing.
        SetCleanUI(false);
    } else if (UtcTime::NowMillis() - touchTime > IDLE_MILLIS && !detailViewItem->ActiveSelf()) {
        SetCleanUI(true);
    }
}

void AquariumUI::SetCleanUI(bool clean)
{
    // Update asks on almost every frame, but the animator is told only when the state changes.
    if (std::exchange(cleanUI, clean) != clean) cleanUIAni->SetBool("Clean", clean);
}

void AquariumUI::SetFocusedFish(uint64_t fishIdx)
{
    const auto fish = FindKeptFish(fishIdx);
    // An index that is not found becomes 0, so focusedFish does not point at a fish that has gone.
    focusedFish = fish ? fishIdx : 0;
    for (const auto& row : fishList) row->SetFocusing(row->idx == focusedFish);
    fish ? detailViewItem->Set(*fish) : detailViewItem->SetActive(false);
}

void AquariumUI::UpdateFishList()
{
    // A sale can bring the model up to date with the server, locks included.
    std::erase_if(fishList, [](const auto& row) {
        const auto fish = FindKeptFish(row->idx);
        if (fish) row->SetLocked(fish->LockState());
        if (!fish) UITools::Destroy(&row->GetNode());
        return !fish;
    });
    if (!FindKeptFish(focusedFish)) SetFocusedFish(0);
    UpdateAquariumSize();
}

void AquariumUI::UpdateAquariumSize()
{
    const auto record = Aquarium::Instance().GetAquarium(fisheryID);
    const int count = Aquarium::Instance().GetAquariumFishCount(fisheryID);
    // Without a record the capacity reads 0 and the expand button is hidden.
    aquariumSizeText->SetText(count, record ? int(record->NowSize()) : 0);
    aquariumExpandBtnGO->SetActive(record && record->Expandable());
    emptyGO->SetActive(count == 0);
}

void AquariumUI::OnClickMenu()
{
    menuEnabled = !menuEnabled;
    menuAni->SetBool("isOpen", menuEnabled);
    SoundManager::Instance()->PlayEffect(menuEnabled ? showClip : hideClip);
    if (!menuEnabled) SetFocusedFish(0);
}

void AquariumUI::OnClickColor()
{
    colorPopup->Init(fisheryID, *tank);
}

void AquariumUI::OnClickExpand()
{
    AquariumExpandPopup::Create(fisheryID);
}

void AquariumUI::OnClickSell()
{
    // The popup opens only when there is something to sell.
    if (Aquarium::Instance().GetAquariumUnlockFish(fisheryID).empty())
        ToastKey("allfishsellerr");
    else
        sellPopup->Init(fisheryID);
}

void AquariumUI::OnClickLock()
{
    if (focusedFish == 0) return;
    // The state is not changed here; the rows wait for the server's answer in OnLockFish.
    Aquarium::Instance().SendLockFish(focusedFish, WhileAlive([this](const Reply& reply) { OnLockFish(reply); }));
}

void AquariumUI::OnLockFish(const Reply& reply)
{
    if (!reply.Ok()) return;
    // Uses the index from the reply and not focusedFish, since the player may have picked another
    // fish in the meantime.
    const auto fishIdx = reply.json.Get<uint64_t>("fishtankIDX");
    const bool locked = reply.json.Get<int32_t>("lockState") != 0;
    for (const auto& row : fishList)
        if (row->idx == fishIdx) row->SetLocked(locked);
    if (detailViewItem->idx == fishIdx) detailViewItem->SetLocked(locked);
}

void AquariumUI::OnClickFisherySelect()
{
    fisherySelectUI->Show();
}

} // namespace tw
