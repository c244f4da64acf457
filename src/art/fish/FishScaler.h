#pragma once

#include "core/Enum.h"

#include <cstdint>

namespace tw {

/// The set of jumps that a fish makes in the fight. From big3_A on it counts as a big fish.
enum class JumpCase : int32_t { small1, small2, normal1, normal2, big3_A, big3_A2, big3_A3, big4, big4_mid, big5_n };
TW_ENUM_NAMES(JumpCase, small1, small2, normal1, normal2, big3_A, big3_A2, big3_A3, big4, big4_mid, big5_n)

/// The last jump of a landed fish: f for light fish, a for middling ones, b for giants.
enum class FinalJumpCase : int32_t { f1, f2, f3, f4, a1, a2, b1, b2 };
TW_ENUM_NAMES(FinalJumpCase, f1, f2, f3, f4, a1, a2, b1, b2)

/// How a species is shown. Every model is 1 long, so each scale is also the length at which it appears.
struct FishScaler {
    uint32_t fid = 0;
    JumpCase jumpcase = JumpCase::small1;
    FinalJumpCase finalJumpCase = FinalJumpCase::f1;
    float scale = 1;          ///< In the fight: from about 0.9 for a sardine to 3 for a marlin.
    float finalJumpScale = 1; ///< In the ceremony and the result: from about 0.8 to 1.3.

    // The pose in the 3D views of the interface, which shows the fish's best side with its nose to the left.
    float targetRotationX = 0;
    float targetRotationY = 0;
    float targetRotationZ = 0;
    float targetOffsetX = 0;
    float targetOffsetY = 0;
    float cameraDistance = 0; ///< Negative: the camera's z, with the model at the origin.
    float aquariumCameraDistance = 0;

    float aquariumScale = 1; ///< From about 0.4 to 1.3.
};

} // namespace tw
