#pragma once

#include "core/kinds/SocialTypeID.h"
#include "engine/paint/Sprite.h"
#include "foundation/Singleton.h"

#include <map>

namespace tw {

/// Downloads the pictures of linked accounts, and keeps them until the next boot.
class ProfileManager : public Singleton<ProfileManager> {
public:
    void Init() { pictures.clear(); }

    /// Empty until it has been fetched.
    Sprite GetProfile(SocialTypeID kind, const std::string& socialID) const;

    /// Calls back in a later frame with the picture, or with the empty sprite when there is none to be had.
    void Fetch(SocialTypeID kind, const std::string& socialID, std::function<void(Sprite)> onEnd);

private:
    std::map<std::pair<SocialTypeID, std::string>, Sprite> pictures;
};

} // namespace tw
