#pragma once

#include "core/Enum.h"
#include "core/kinds/SortID.h"
#include "engine/scene/Node.h"

namespace tw {

class Text;

/// The bubble that names a reward when its cell is tapped.
class RewardNameTag : public Behaviour {
public:
    static void Declare(Binder<RewardNameTag>& bind);

    /// The side on which the bubble opens.
    enum class DrawType { UP, DOWN, LEFT, RIGHT };

    /// Prepares it, closed. A card pack adds its own name and grade to the title; NONE hides the whole tag.
    void Init(SortID kind, const std::string& title = {});

    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    void OnClick();
    void Close();

private:
    DrawType drawType = DrawType::UP;
    std::vector<Ref<Node>> bodyList;
    std::vector<Ref<Text>> infoTextList;
    bool _visible = false;
};

TW_ENUM_NAMES(RewardNameTag::DrawType, UP, DOWN, LEFT, RIGHT)

} // namespace tw
