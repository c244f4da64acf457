/*
 * Puts the rod or line-spool model of a gear id on the node's ModelView and sets the camera
 * distance that goes with the kind.
 */
#include "gear/GearShowcase.h"

#include "art/tackle/LineSpoolModel.h"
#include "art/tackle/RodModel.h"
#include "engine/markup/Binder.h"
#include "engine/world/ModelView.h"

namespace tw {

namespace {
constexpr float ROD_CAMERA_DISTANCE = -7.06f;
constexpr float LINE_CAMERA_DISTANCE = -3.5f;
} // namespace

TW_BEHAVIOUR(GearShowcase, Behaviour)
{
    TW_FIELDS(rodTemplate, lineTemplate);
}

void GearShowcase::Show(SortID kind, uint16_t gearID)
{
    // Stores the new pair while comparing the old one, so repeating a request does not set the
    // model again.
    if (std::exchange(showing, {kind, gearID}) == std::pair(kind, gearID)) return;

    ModelView& view = *Get<ModelView>();
    if (kind == SortID::ROD) {
        view.SetModel(*rodTemplate).GetInChildren<RodModel>()->SetRod(gearID);
        view.cameraDistance = ROD_CAMERA_DISTANCE;
    } else {
        view.SetModel(*lineTemplate).GetInChildren<LineSpoolModel>()->SetLine(gearID);
        view.cameraDistance = LINE_CAMERA_DISTANCE;
    }
}

} // namespace tw
