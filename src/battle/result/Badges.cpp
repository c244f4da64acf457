/*
 * Lights the marks of a row whose bits are set in a tag, pairing them by position.
 */
#include "battle/result/Badges.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(Badges, Behaviour)
{
    TW_FIELDS(badgeGoList);
}

template <class Tag>
void Badges::Show(Tag tag, const std::vector<Tag>& bits)
{
    // UNIQUE with NEW is 132, which lights nodes 2 and 4; nodes past the list go dark.
    for (size_t i = 0; i < badgeGoList.size(); ++i)
        badgeGoList[i]->SetActive(i < bits.size() && (int32_t(tag) & int32_t(bits[i])) != 0);
}

void Badges::Set(BadgeID tag)
{
    using enum BadgeID;
    Show(tag, {COMMON, REAR, UNIQUE, LEGEND, NEW});
}

void Badges::Set(TargetBadgeID tag)
{
    using enum TargetBadgeID;
    Show(tag, {CHAMP, CHALLENGE, QUEST});
}

} // namespace tw
