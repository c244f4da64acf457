#pragma once

#include "ui/lists/ListItem.h"

namespace tw {

class EncExpItem;
class Image;
class Text;

/// The switch that selects one battle item for the next casts.
class ExpItemListItem : public ListItem {
public:
    static void Declare(Binder<ExpItemListItem>& bind);

    void Set(EncExpItem& item);
    void UpdateState();
    /// Switches the item; a covered one stays as it is and says why it is covered.
    void OnClickItem();

    /// As shown: an item that cannot be used looks unselected, whatever is stored for it.
    bool Checked() const { return _checked; }
    void SetChecked(bool checked);
    bool Shows(ExpItemType type) const;

private:
    void SayWhyCovered() const;

    Ref<Image> itemBg;
    Ref<Image> itemIcon;
    Ref<Text> countText;
    Ref<Node> checkedGo;
    Ref<Node> disabledGo;
    Ref<Node> blockingGo;

    bool _checked = false;
    /// The player's record, which outlasts the scene.
    EncExpItem* _item = nullptr;
};

/// The lobby's panel of the four battle items. Its template is ExpItemPanel.
class ExpItemInfo : public CachedBehaviour {
public:
    static void Declare(Binder<ExpItemInfo>& bind);

    /// Binds the player's items to the rows.
    void UpdateItem();
    void Refresh();

    /// Null before the rows are bound.
    ExpItemListItem* GetListItem(ExpItemType item_type) const;

private:
    void Awake() override;
    void OnClickInfoBtn();

    std::vector<Ref<ExpItemListItem>> items;
};

} // namespace tw
