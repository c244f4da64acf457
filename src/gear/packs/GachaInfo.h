#pragma once

#include "core/kinds/SortID.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Text;
struct ServerRandomBoxRateData;

/// The machine that a random box is sold from. Its template is `<GachaMachine/>`; any part may be left out.
class GachamachineInfo : public Behaviour {
public:
    static void Declare(Binder<GachamachineInfo>& bind);

    void Set(SortID sortID, int amount);

private:
    void ShowMachine(SortID sortID);

    std::vector<Color> base_color{Color::FromHex(0xFF3C3C), Color::FromHex(0x1D9BFF), Color::FromHex(0x239FFF),
                                  Color::FromHex(0xFFE300), Color::FromHex(0xFFE300)};
    Ref<Image> machineImage;
    /// What of the machine keeps its own colours.
    Ref<Node> machineTrim;
    Ref<Text> titleText;
    Ref<Text> gradeText;
    Ref<Text> amountText;
    Ref<Node> guaranteeTag;
};

/// Lists what a random box can hold. Its template is `<GachaContents/>`.
class GachaRewardInfo : public Behaviour {
public:
    static void Declare(Binder<GachaRewardInfo>& bind);

    /// A kind that the table lacks changes nothing.
    void Set(SortID sortID);

private:
    enum Block { RODS, LINES, BAITS, CURRENCIES };

    void ShowRow(const ServerRandomBoxRateData& row);
    void ShowGrade(Block block, const std::vector<Ref<Node>>& marks, size_t grade);
    void ShowCurrency(const Ref<Text>& label, int32_t amount);

    Ref<Text> contentText;
    /// In the order of Block.
    std::vector<Ref<Node>> rewardListGO;
    /// One mark for each grade, from C to S.
    std::vector<Ref<Node>> rodGradeGO;
    std::vector<Ref<Node>> lineGradeGO;
    std::vector<Ref<Node>> baitGradeGO;
    Ref<Text> goldext;
    Ref<Text> jewelText;
};

} // namespace tw
