/*
 * Shows which game slots are free and opens the game in the first one. OnEnable reloads the slots'
 * times whenever the popup is shown, so a slot used by the last game starts its countdown on
 * return. Update dims the button from the same slot search that the click uses.
 */
#include "fishery/recycling/RecyclingGamePopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "player/CallOnce.h"
#include "player/event/GameEventManager.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

TW_BEHAVIOUR(RecyclingSlot, Behaviour)
{
    TW_FIELDS(slotIDX, slotTitle, slotTimer, BlockingGO);
}

void RecyclingSlot::Start()
{
    // The index counts from 0, the title from 1.
    slotTitle->SetText(Format("{0} {1}", Localization::Get("minigame1_slot"), slotIDX + 1));
}

void RecyclingSlot::Set(int64_t enableTime)
{
    slotEnabled = UtcTime::NowMillis() >= enableTime;
    BlockingGO->SetActive(!slotEnabled);
    if (slotEnabled) return;
    // When the countdown ends, Set compares the clock again, and either frees the slot or starts
    // another countdown.
    slotTimer->StartTimer(enableTime, WhileAlive([this, enableTime] { Set(enableTime); }), Timer_Display_Type::MIN_SEC);
}

TW_BEHAVIOUR(RecyclingGamePopup, AnimatedPopup)
{
    TW_FIELDS(slotList, startButton);
    TW_HANDLERS(OnClickStartGame);
}

void RecyclingGamePopup::Create(Action onEnd)
{
    Build<RecyclingGamePopup>("RecyclingGamePopup").Init(std::move(onEnd));
}

void RecyclingGamePopup::Init(Action onEnd)
{
    Open();
    onBack.Connect(std::move(onEnd));
}

void RecyclingGamePopup::OnEnable()
{
    AnimatedPopup::OnEnable();
    const auto& times = GameEventManager::Instance().RecyclingGameTimes();
    // There must be a time for each slot in the list, as at() throws past the end.
    for (size_t i = 0; i < slotList.size(); ++i) slotList[i]->Set(times.at(i));
    CallOnce(onEndPlay);
}

void RecyclingGamePopup::Update()
{
    startButton->SetDimmed(CheckEnalbedSlot() == 0);
}

int RecyclingGamePopup::CheckEnalbedSlot() const
{
    const auto free = std::ranges::find_if(slotList, [](const auto& slot) { return slot->SlotEnabled(); });
    // If the first slot rests and the second is free, the result is 2.
    return free == slotList.end() ? 0 : int(free - slotList.begin()) + 1;
}

void RecyclingGamePopup::OnClickStartGame()
{
    if (status == Status::HIDE) return;
    if (const int slot = CheckEnalbedSlot())
        UIManager::Instance()->OpenStackedUI(MenuID::GAME_RECYCLING, std::to_string(slot));
    else
        ToastKey("toast_minigame1_noslot");
}

void RecyclingGamePopup::OnClickGuideStartGame(Action onEnd)
{
    // Stored before the game opens, because OnEnable runs it on return.
    onEndPlay = std::move(onEnd);
    OnClickStartGame();
}

} // namespace tw
