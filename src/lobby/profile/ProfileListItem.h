#pragma once

#include "ui/lists/ListItem.h"

namespace tw {

class Image;

/// One of the pictures that the player can choose from.
class ProfileListItem : public ListItem {
public:
    static void Declare(Binder<ProfileListItem>& bind);

    void Set(uint64_t index, std::function<void(ListItem&)> onEvent);
    void SetFocusing(bool focused) { checkedGO->SetActive(focused); }

    /// Makes it the player's picture on this device; the server hears of it when the screen closes.
    void OnClick() override;

private:
    Ref<Image> profileIcon;
    Ref<Node> checkedGO;
};

} // namespace tw
