/*
 * Checks each frame whether an effect has run out, and separately turns a node to a camera as it
 * wakes.
 */
#include "ui/widgets/Effects.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Particles.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "foundation/UITools.h"

namespace tw {

TW_BEHAVIOUR(ParticleAutoDestructor, Behaviour)
{
    TW_FIELDS(disableOnFinish);
}

void ParticleAutoDestructor::Update()
{
    if (std::ranges::any_of(GetAllInChildren<Particles>(), &Particles::IsPlaying) ||
        std::ranges::any_of(GetAllInChildren<ParticleEmitter>(), &ParticleEmitter::IsPlaying))
        return;
    // Nothing plays at this point, which is also the case on a node without particles, so such a
    // node goes at its first update.
    disableOnFinish ? SetActive(false) : UITools::Destroy(&GetNode());
}

TW_BEHAVIOUR(MBillboard, Behaviour)
{
    TW_OPTIONAL(targetCam);
}

void MBillboard::Awake()
{
    if (!targetCam) targetCam = Camera::Main();
    if (targetCam) GetNode().LookAt(targetCam->GetNode().Position());
}

} // namespace tw
