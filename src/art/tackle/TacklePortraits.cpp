/*
 * Puts rods and line spools into portraits as single meshes, each with its style's own material.
 */
#include "art/tackle/TacklePortraits.h"

#include "art/tackle/LineSpoolModel.h"
#include "art/tackle/ReelMesh.h"
#include "art/tackle/RodMesh.h"

namespace tw {

void AddRod(Portrait& portrait, const TackleStyle& style)
{
    constexpr float STOUTNESS = 2.5f;
    // Thickened before it is bent, and not along y, because RodCurve finds its joints by the
    // height on a rod of normal length.
    const MeshData straight = RodMesh::Build(style).Place({}, {}, {STOUTNESS, 1, STOUTNESS});
    MeshData rod = straight;
    RodCurve({0, 0.72f}).Bend(straight, rod);

    ReelMesh reel(style);
    // Turns the handle about its axle, which must happen before the reel is scaled and moved to
    // its seat.
    reel.frame.Append(reel.spool).Append(reel.handle.Place({}, {120, 0, 0}));
    rod.Append(reel.frame.Place(RodMesh::REEL * STOUTNESS * 1.15f, {}, Vec3(STOUTNESS * 1.25f)));

    // From its left and a little behind, where the handle and the spool both show.
    const Quat pose = FromEuler({0, 0, 20}) * FromEuler({0, -62, 0});
    portrait.Add(std::make_shared<Mesh>(std::move(rod)), style.Finish(), pose);
}

void AddLineSpool(Portrait& portrait, const TackleStyle& style)
{
    portrait.Add(std::make_shared<Mesh>(LineSpoolModel::Build(style)), style.Finish(), FromEuler({}));
}

} // namespace tw
