#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Pool.h"
#include "foundation/Singleton.h"

namespace tw {

class Text;

/// A damage number. Its animation ends by hiding it.
class DamagePref : public Behaviour {
public:
    static void Declare(Binder<DamagePref>& bind);

    void Init(std::string_view value);

private:
    void OnDamageEnd() { SetActive(false); }

    Ref<Text> damageLabel;
    AudioClip hitClip;
};

/// The same for a hit in fever.
class CriticalPref : public DamagePref {
public:
    static void Declare(Binder<CriticalPref>& bind);
};

/// The numbers that float up from the fish with every hit.
class DamagePool : public SingletonBehaviour<DamagePool> {
public:
    static void Declare(Binder<DamagePool>& bind);

    void ShowDamage(std::string_view value) { Show(damages, value); }
    void ShowCritical(std::string_view value) { Show(criticals, value); }
    void ClearAll();

private:
    static constexpr int STARTING_LABELS = 4;

    void Awake() override;
    void Show(Pool& pool, std::string_view value);

    Ref<Node> elementRoot;
    Ref<Node> criticalRoot;
    Ref<Node> damageTemplate;
    Ref<Node> criticalTemplate;
    /// Numbers start at these places around the fish's marker in turn, so that none covers it or the one before.
    Ref<Node> marker;
    std::vector<Ref<Node>> places;

    Pool damages{STARTING_LABELS};
    Pool criticals{STARTING_LABELS};
    size_t shownCount = 0;
};

} // namespace tw
