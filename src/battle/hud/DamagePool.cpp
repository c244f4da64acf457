/*
 * Shows hit numbers from two pools, one for normal and one for critical hits. Show takes a label,
 * places it around the marker and starts it through DamagePref, which hides itself when its
 * animation ends.
 */
#include "battle/hud/DamagePool.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(DamagePref, Behaviour)
{
    TW_FIELDS(damageLabel, hitClip);
    TW_HANDLERS(OnDamageEnd);
}

void DamagePref::Init(std::string_view value)
{
    damageLabel->SetText(value);
    SetActive(true);
    if (hitClip) SoundManager::Instance()->PlayEffect(hitClip);
}

TW_BEHAVIOUR(CriticalPref, DamagePref) {}

TW_BEHAVIOUR(DamagePool, Behaviour)
{
    TW_FIELDS(elementRoot, criticalRoot, damageTemplate, criticalTemplate, marker, places);
}

void DamagePool::Awake()
{
    SingletonBehaviour::Awake();
    damages.Init(*elementRoot, *damageTemplate);
    criticals.Init(*criticalRoot, *criticalTemplate);
}

void DamagePool::Show(Pool& pool, std::string_view value)
{
    Node& label = pool.GetObject();
    // Both pools share shownCount, so a critical right after a normal hit still gets the next
    // place. With 3 places the fourth number is back at the first. The list must not be empty, as
    // its size is the divisor.
    label.SetPosition(marker->Position() + places[shownCount++ % places.size()]->LocalPosition());
    label.Get<DamagePref>()->Init(value);
}

void DamagePool::ClearAll()
{
    damages.AllClear();
    criticals.AllClear();
}

} // namespace tw
