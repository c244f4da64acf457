#include "foundation/SceneObjectUtil.h"

#include "core/Format.h"
#include "core/Url.h"
#include "engine/world/Camera.h"
#include "foundation/GameInfo.h"

namespace tw {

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
    return Format("{0}plus/v1/people/{1}?fields=image&key={2}", info.googleProfileBase, PercentEncode(id),
                  PercentEncode(info.live_googleapikey));
}

std::string SceneObjectUtil::GetFacebookPictureURL(std::string_view userID)
{
    return Format("{0}{1}/picture", GameInfo::Current().facebookGraphBase, PercentEncode(userID));
}

Vec3 SceneObjectUtil::To3Dimention(const Camera& destcam, Vec3 origin)
{
    return {Vec2(destcam.WorldToScreen(origin)), 0};
}

} // namespace tw
