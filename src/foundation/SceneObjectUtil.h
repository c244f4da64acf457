#pragma once

#include "core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

/// The reply to SceneObjectUtil::GetGooglePictureURL.
struct GoogleProfileInfo {
    struct Info {
        std::string url;
        TW_JSON_FIELDS(url)
    };

    Info image;
    TW_JSON_FIELDS(image)
};

/// The pieces that asset names and picture addresses are made of.
namespace SceneObjectUtil {

/// With at least three, or two, digits.
std::string GetDecimalStringThree(int64_t value);
std::string GetDecimalStringTwo(int64_t value);

/// The ids come from other players, and are escaped. Without a base address in GameInfo the result is no web address.
std::string GetGooglePictureURL(std::string_view id);
std::string GetFacebookPictureURL(std::string_view userID);

} // namespace SceneObjectUtil

} // namespace tw
