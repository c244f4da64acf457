/*
 * Times the taps by the game's own nodes and state, waiting for the aim before a tap and for the
 * landing after it.
 */
#include "driver/Stacking.h"

#include "driver/Driver.h"
#include "fishery/recycling/BoxMaker.h"
#include "fishery/recycling/RecyclingGame.h"

namespace tw {

void Stacking::DropAt(float x)
{
    constexpr float AIM = 7;
    const RecyclingGame& game = Driver::Find<RecyclingGame>("RecyclingGame");
    const Node& stand = Driver::WaitFor("RecyclingGame/stand");
    const Node& hook = Driver::WaitFor("RecyclingGame/boxRoot");
    Driver::WaitUntil([&] { return game.CanDrop() && std::abs(hook.Position().x - stand.Position().x - x) < AIM; },
                      "the crane over the place");

    // Taken before the tap, so the last wait watches the box being dropped and not a later one on
    // the hook.
    const BoxMaker& box = *hook.GetInChildren<BoxMaker>();
    Driver::TapAt(stand.TransformPoint({0, 0, 0}) * Vec3(1, 0, 0) + Vec3(0, 100, 0));
    Driver::WaitUntil([&] { return box.Dropped; }, "the box's landing");
}

void Stacking::MissAndWaitForReward()
{
    DropAt(250);
    Driver::WaitFor("MinigameRewardPopup/plain/claim", 20);
}

} // namespace tw
