#pragma once

#include "gear/bait/BaitListItem.h"

#include <optional>

namespace tw {

class Animator;

/// The lobby's card of the bait in use, with a button for its upgrade when that is possible.
class QuickBaitInfo : public BaitListItem {
public:
    static void Declare(Binder<QuickBaitInfo>& bind);

    void Refresh();
    void SetReddot(bool on) { reddotGO->SetActive(on); }
    void OnClickUpgradeBtn();

private:
    void Awake() override;
    void OnClickBaitInfo();

    Ref<Node> quickUpgradeBaitGo;
    Ref<Animator> baitChangeAni;
    Ref<Node> baitUpgradeGuideGO;

    /// The bait shown last.
    std::optional<uint16_t> _baitID;
};

} // namespace tw
