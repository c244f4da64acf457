#pragma once

#include "core/Json.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

class Camera;

/// The reply to SceneObjectUtil::GetGooglePictureURL.
struct GoogleProfileInfo {
    struct Info {
        std::string url;
        TW_JSON_FIELDS(url)
    };

    Info image;
    TW_JSON_FIELDS(image)
};

/// Asset names, picture addresses, and the way from the world to the canvas.
namespace SceneObjectUtil {

/// With at least three, or two, digits.
std::string GetDecimalStringThree(int64_t value);
std::string GetDecimalStringTwo(int64_t value);

/// The ids come from other players, and are escaped. Without a base address in GameInfo the result is no web address.
std::string GetGooglePictureURL(std::string_view id);
std::string GetFacebookPictureURL(std::string_view userID);

/// The place on the canvas that lies over a point of the world.
Vec3 To3Dimention(const Camera& destcam, Vec3 origin);

} // namespace SceneObjectUtil

} // namespace tw
