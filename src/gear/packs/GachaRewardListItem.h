#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "ui/lists/RewardListItem.h"

namespace tw {

class Text;
class ToggleObject;

/// One reward out of a box. Its `idx` is its place in the reveal, and its template is `<GachaCell/>`.
class GachaRewardListItem : public RewardListItem {
public:
    static void Declare(Binder<GachaRewardListItem>& bind);

    using OnEvent = std::function<void(GachaRewardListItem&)>;

    using RewardListItem::Set;
    void Set(int index, const RewardItemData& item, OnEvent onEvent);
    void Set(int index, Color capsuleColor, const RewardItemData& item, OnEvent onEvent);

    void Init(const RewardItemData& item, bool bigIcon = false) override;

    bool CheckVisibleTag() const;
    void ShowTag(bool visible);
    void ToggleTag() { ShowTag(!CheckVisibleTag()); }

    /// Toggles this cell's name tag, and closes those of the others.
    void ToggleTagAmong(const std::vector<Ref<GachaRewardListItem>>& cells);

    /// Calls `show` with 0 to `count` - 1 at the pace of a reveal, at most once a frame.
    static Routine RevealInTurn(int count, std::function<void(int index)> show);

private:
    void ShowGrade(const RewardItemData& item, int grade);
    void OnPlayEffect();

    Ref<Image> capsuleIcon;
    Ref<Image> mapIcon;
    Ref<Node> newGO;
    Ref<Text> nameText;
    /// Each has a state for every grade. The tag shows for baits alone.
    Ref<ToggleObject> gradeBackdrop;
    Ref<ToggleObject> fishTypeTag;
    AudioClip effectClip;
};

} // namespace tw
