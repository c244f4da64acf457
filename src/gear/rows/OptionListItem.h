#pragma once

#include "player/gear/EncOption.h"
#include "ui/lists/ListItem.h"

namespace tw {

class EncUpgradableEquipment;
class FixedText;
class Image;
class Text;

/// The base of the rows that name a kind of option: its icon, its name, and an arrow that points down for the kinds
/// that weaken the fish.
class OptionKindItem : public ListItem {
public:
    static void Declare(Binder<OptionKindItem>& bind);

protected:
    void ShowKind(GearOption type);

private:
    Ref<Image> typeIcon;
    Ref<Node> arrowTrans;
    Ref<Text> nameText;
};

/// One option slot of a rod or line, filled or empty.
class OptionListItem : public OptionKindItem {
public:
    static void Declare(Binder<OptionListItem>& bind);

    void Set(uint16_t optionID, uint16_t optionTarget) { Set(EncOption(optionID, optionTarget)); }
    void Set(const EncOption& option);

private:
    Ref<FixedText> valueText;
    Ref<Node> enabledGO;
    Ref<Node> disabledGO;
};

/// The three option slots of a rod or line.
class GearOptionInfo : public Behaviour {
public:
    static void Declare(Binder<GearOptionInfo>& bind);

    void Set(const EncUpgradableEquipment& gear);

    /// For the InvenRod or InvenLine of a reward.
    void Set(const InvenGear& gear) { Show(OptionsOf(gear)); }

private:
    void Show(const OptionSlots& options);

    std::vector<Ref<OptionListItem>> optionList;
};

} // namespace tw
