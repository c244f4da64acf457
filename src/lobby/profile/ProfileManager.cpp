#include "lobby/profile/ProfileManager.h"

#include "foundation/GameInfo.h"
#include "foundation/SceneObjectUtil.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"

namespace tw {

namespace {

/// A reply may name any address, even one on the player's own network. So without https only the picture service's
/// own will do, which is how a stand-in for it is reached.
bool IsTrusted(std::string_view url)
{
    const std::string& service = GameInfo::Current().googleProfileBase;
    return url.starts_with("https://") || (service.ends_with('/') && url.starts_with(service));
}

/// Empty when the description cannot be read, or names an address that is not trusted.
std::string PictureAddressIn(const HttpResponse& description)
{
    if (!description.Ok()) return {};
    try {
        const std::string url = Json::Parse(description.body).As<GoogleProfileInfo>().image.url;
        return IsTrusted(url) ? url : "";
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace

Sprite ProfileManager::GetProfile(SocialTypeID kind, const std::string& socialID) const
{
    const auto found = pictures.find({kind, socialID});
    return found != pictures.end() ? found->second : Sprite();
}

void ProfileManager::Fetch(SocialTypeID kind, const std::string& socialID, std::function<void(Sprite)> onEnd)
{
    const auto onPicture = [this, kind, socialID, onEnd](const HttpResponse& response) {
        const Sprite picture = response.Ok() ? Sprite::Decode(response.body) : Sprite();
        if (picture) pictures[{kind, socialID}] = picture;
        onEnd(picture);
    };
    if (kind == SocialTypeID::FACEBOOK) {
        Platform::Http().Send({SceneObjectUtil::GetFacebookPictureURL(socialID)}, onPicture);
        return;
    }
    Platform::Http().Send({SceneObjectUtil::GetGooglePictureURL(socialID)}, [onPicture](const HttpResponse& response) {
        const std::string url = PictureAddressIn(response);
        if (url.empty()) return onPicture({});
        Platform::Http().Send({url}, onPicture);
    });
}

} // namespace tw
