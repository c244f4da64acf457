#include "engine/world/Camera.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/reel/FishStateIndicator.h"
#include "driver/Angler.h"
#include "support/Play.h"

namespace tw {
namespace {

constexpr uint16_t HAMMERHEAD = 18;

class BattleCamera : public Play {
protected:
    static CameraMovement& View() { return *CameraMovement::Instance(); }
    static float FieldOfView() { return View().thisCam().FieldOfView(); }
};

TEST_F(BattleCamera, TheLandingShotGoesOnFromTheFightsViewAndLetsTheFightsShakeRunOut)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    const float restView = FieldOfView();
    HookAFish(HAMMERHEAD);
    View().GetNode().SetLocalPosition({0.2f, 0, 0});

    BattleUI::Instance()->fishStateIndicator->SetCurrentDistance(0);
    WaitUntil([] { return Battle::battleState == Battle::CEREMONY; }, "the landing");
    EXPECT_EQ(View().GetNode().LocalPosition(), Vec3());
    // The fight's tension zoom holds the view narrower than at rest until the ceremony's end lets it go.
    const float landingView = FieldOfView();
    EXPECT_LT(landingView, restView) << "the view was cut back to rest";

    // The end of a fight shakes the view, and the landing lets the shake finish.
    const Node& shake = *View().GetNode().Parent()->Parent();
    float furthest = 0;
    for (int frame = 0; frame < 10; ++frame, Frames(1))
        furthest = std::max(furthest, std::abs(shake.LocalPosition().x));
    EXPECT_GT(furthest, 0) << "the shake was stopped";
    EXPECT_EQ(FieldOfView(), landingView);
}

} // namespace
} // namespace tw
