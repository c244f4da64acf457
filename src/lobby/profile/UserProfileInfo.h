#pragma once

#include "engine/scene/Node.h"

namespace tw {

class ProfileListItem;

/// The grid of profile pictures, with a mark on the player's own.
class UserProfileInfo : public Behaviour {
public:
    static void Declare(Binder<UserProfileInfo>& bind);

    void Init();

private:
    void SetFocused(uint64_t index);

    Ref<Node> profileGrid;
    Ref<ProfileListItem> cellTemplate;
    std::vector<Ref<ProfileListItem>> profileList;
};

} // namespace tw
