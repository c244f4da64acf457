#pragma once

#include "engine/scene/Node.h"

namespace tw {

/// Sets of bits: a fish's rarity with its first catch, and what a catch counts for.
enum class BadgeID : int32_t { NONE = 0, COMMON = 1, REAR = 2, UNIQUE = 4, LEGEND = 8, NEW = 128 };
enum class TargetBadgeID : int32_t { NONE = 0, CHAMP = 1, CHALLENGE = 2, QUEST = 128 };

/// A row of small marks, one for each bit of either set, in the order of the bits.
class Badges : public Behaviour {
public:
    static void Declare(Binder<Badges>& bind);

    void Set(BadgeID tag);
    void Set(TargetBadgeID tag);

private:
    template <class Tag>
    void Show(Tag tag, const std::vector<Tag>& bits);

    std::vector<Ref<Node>> badgeGoList;
};

} // namespace tw
