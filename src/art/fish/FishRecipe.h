#pragma once

#include "art/fish/FishScaler.h"
#include "core/Enum.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

// Everything that makes a species; docs/fish.md explains how it is written. Lengths are fractions of the body, from
// the tip of the snout (0) to the root of the tail (1). A level runs down the flank from the back (0) to the belly (1).
namespace tw {

/// The trunk and head, as three profiles sampled at the same stations.
struct BodyRecipe {
    std::vector<float> stations;
    std::vector<float> back;  ///< Height of the back above the axis.
    std::vector<float> belly; ///< Depth of the belly below the axis.
    std::vector<float> width; ///< Half the width.
    float keel = 0;           ///< Narrows the back and the belly to an edge; below 0 it squares them.
    float wings = 0;          ///< Above 0 the sides thin out into a ray's wings.
    float wingSweep = 0;      ///< How far the wing tips trail.
    float coil = 0;           ///< How far the spine winds up and down, as an eel's does at rest.
};

struct EyeRecipe {
    float at = 0;
    float level = 0;
    float size = 0;
    Color iris;
    bool paired = false; ///< Both eyes on one flank, as on a flatfish.
};

struct MouthRecipe {
    float from = 0; ///< Above 0 the mouth lies under the snout and stays shut.
    float to = 0;
    float level = 0;
    float gape = 0;
    float jut = 0; ///< How far the lower jaw stands out.
    float lips = 0;
    float teeth = 0; ///< Their length.
    std::optional<Color> color;

    bool Opens() const { return from == 0; }
};

struct GillRecipe {
    float at = 0;
    int slits = 0; ///< None means a bony cover.
};

enum class FinPlace { BACK, BELLY, TAIL, FLANK };

/// A fan of rays that stands on the body. Fins on the flank come in pairs.
struct FinRecipe {
    FinPlace place = FinPlace::BACK;
    float from = 0;
    float to = 0;
    float size = 0;
    std::vector<float> edge; ///< The length of the rays from first to last, as fractions of the size.
    bool angular = false;    ///< The edge runs straight from one length to the next.
    float sweep = 0;         ///< How far the tips lean back (on the tail and the flank: up), in sizes.
    float fan = 0;           ///< How far the first and last tips spread apart, in sizes.
    float bow = 1;           ///< Above 1 the rays curve into their lean; below 1 they curve out of it.
    int rays = 0;            ///< None makes a fleshy fin.
    float notch = 0;         ///< How deep the membrane dips between the rays, which makes them spines.
    float spiny = 1;         ///< The leading share of the fin that is notched.
    float level = 0;         ///< On the flank: where the root lies.
    float droop = 0;         ///< On the flank: degrees below the horizontal.
    float flare = 0;         ///< On the flank: degrees away from the body.
    Color color;
    Color tip;                ///< The colour that the rays fade to.
    std::optional<Color> rim; ///< A narrow border.
    std::optional<Color> spots;
    std::optional<Color> bands; ///< Across the rays.
    std::optional<Color> bars;  ///< Along the rays.
};

enum class GrowthKind { BILL, BARBEL, FINLETS, SCUTES, SPINES, LURE, HAMMER, WHIP, HORNS, NOSE };

/// Something other than a fin that grows from the body.
struct GrowthRecipe {
    GrowthKind kind = GrowthKind::BILL;
    float from = 0;
    float to = 0;
    float level = 0;
    float size = 0;
    Vec2 thickness{0}; ///< Half the width and half the height at the root.
    float droop = 0;
    int count = 0;
    Color color;
};

enum class MarkKind { STRIPES, BARS, SPOTS, PATCH, MOTTLE, NET, BEADS };

/// A pattern painted over the skin, inside a span of the length and a span of levels.
struct MarkRecipe {
    MarkKind kind = MarkKind::STRIPES;
    Color color;
    std::optional<Color> halo; ///< An outline around each shape.
    Vec2 along{0, 1};
    Vec2 levels{0, 1};
    int count = 1;
    float size = 0;
    float stretch = 1; ///< How much longer than high the shapes are.
    float cover = 0;   ///< Spots and mottling: how much of the skin they take.
    float slant = 0;
    float wobble = 0;
    float taper = 0; ///< Bars: how much they narrow towards the belly.
    float soft = 0;
};

struct SkinRecipe {
    static constexpr size_t MOST_COLORS = 8;

    std::vector<Color> colors; ///< From the back to the belly.
    std::vector<float> levels; ///< Where each colour lies.
    float scales = 0;          ///< The size of a scale; 0 for bare skin.
    float relief = 0;          ///< How strongly the scales show.
    float line = 0;            ///< How dark the lateral line is; below 0 it is pale.
    float metal = 0;           ///< How much the flank mirrors the light.
    std::vector<MarkRecipe> marks;
};

struct SwimRecipe {
    float waves = 0; ///< How many waves fit on the body.
    float sway = 0;  ///< How far the tail swings.
    float beat = 0;  ///< Beats a second at cruising speed.
};

struct FishRecipe {
    std::string plan;
    FishScaler scaler;
    float roll = 0; ///< Degrees by which a portrait turns the back towards the viewer.
    BodyRecipe body;
    EyeRecipe eye;
    MouthRecipe mouth;
    GillRecipe gill;
    std::vector<FinRecipe> fins;
    std::vector<GrowthRecipe> growths;
    SkinRecipe skin;
    SwimRecipe swim;
};

} // namespace tw
