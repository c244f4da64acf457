#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

/// Leads to the games service's achievements and leaderboards. Sign in to that service before opening it.
class AchivementPopup : public AnimatedPopup {
public:
    static void Declare(Binder<AchivementPopup>& bind);

    static void Create();

private:
    void OnClickAchivement();

    /// Reports the player's two scores first.
    void OnClickLeaderboard();
};

} // namespace tw
