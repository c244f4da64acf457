#pragma once

#include "core/kinds/SocialTypeID.h"
#include "engine/paint/Sprite.h"
#include "foundation/Singleton.h"

namespace tw {

class Image;

/// Where a player's picture comes from: the numbered pictures, or a linked account. FISHICON shows as picture 0.
enum class PROFILE_TYPE : uint8_t { BASEICON, SOCIALICON, FISHICON };

/// A player's picture in a ranking. Its template is `<ProfilePicture/>`.
class ProfileInfo : public CachedBehaviour {
public:
    static void Declare(Binder<ProfileInfo>& bind);

    /// Another player's linked account is not known here, so its picture shows as picture 0.
    void SetOtherProfile(PROFILE_TYPE ptype, int32_t pid);

    /// The player's own. That of a linked account takes the place of picture 0 once it has been downloaded.
    void SetMyProfile();

private:
    void OnEnable() override;
    void ShowSocialPicture();

    Ref<Image> profile;

    /// The linked account's picture is wanted, and not showing yet.
    bool loadProfile = false;
};

} // namespace tw
