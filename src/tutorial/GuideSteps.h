#pragma once

namespace tw {

class GuideManager;
class GuidePages;

/// What particular steps do to the game, and what they wait for in it.
namespace GuideSteps {

/// The scripted action of the current step, as it starts.
void SetCustomizeStep(GuideManager& guide, GuidePages& pages);

/// Once a frame while a step runs: ends it, or jumps to another, when the game has come to that.
void CheckCondition(GuideManager& guide);

/// After the sale of a catch: moves on, or back to the cast when the guide asked for a higher combo.
void EndSale(GuideManager& guide);

} // namespace GuideSteps

} // namespace tw
