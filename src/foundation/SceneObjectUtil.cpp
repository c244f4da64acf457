#include "foundation/SceneObjectUtil.h"

#include "core/Format.h"
#include "core/Url.h"
#include "engine/world/Camera.h"
#include "foundation/GameInfo.h"

namespace tw {

namespace {

/// An id as one step of an address's path. Escaping leaves dots alone, and a step of dots alone would climb the path.
std::string PathStep(std::string_view id)
{
    std::string step = PercentEncode(id);
    if (step.find_first_not_of('.') != std::string::npos) return step;
    std::string climbing;
    for (size_t i = 0; i < step.size(); ++i) climbing += "%2E";
    return climbing;
}

} // namespace

std::string SceneObjectUtil::GetDecimalStringThree(int64_t value)
{
    return Format("{0:d3}", value);
}

std::string SceneObjectUtil::GetDecimalStringTwo(int64_t value)
{
    return Format("{0:d2}", value);
}

std::string SceneObjectUtil::GetGooglePictureURL(std::string_view id)
{
    const GameInfo& info = GameInfo::Current();
    return Format("{0}plus/v1/people/{1}?fields=image&key={2}", info.googleProfileBase, PathStep(id),
                  PercentEncode(info.live_googleapikey));
}

std::string SceneObjectUtil::GetFacebookPictureURL(std::string_view userID)
{
    return Format("{0}{1}/picture", GameInfo::Current().facebookGraphBase, PathStep(userID));
}

Vec3 SceneObjectUtil::To3Dimention(const Camera& destcam, Vec3 origin)
{
    return {Vec2(destcam.WorldToScreen(origin)), 0};
}

} // namespace tw
