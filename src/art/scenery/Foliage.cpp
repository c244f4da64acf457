/*
 * Scatters a grove over the terrain and builds its plants as flat cards in one mesh. PlantGrove
 * draws random spots, drops those that don't suit the grove, and hands each remaining one to a
 * short-lived Plant, which appends to the shared mesh. A Plant composes its kind from crowns,
 * limbs and single cards, and all of their vertices pass through Corner, which turns plant space
 * into world space. The apparent size in `degrees` decides how much detail is spent.
 */
#include "art/scenery/Foliage.h"

#include "art/scenery/Noise.h"

namespace tw {

namespace {
/// As scenery/foliage.glsl numbers them.
enum class Card { PUFF, SPIRE, FROND, STEM };

constexpr Vec3 UP(0, 1, 0);
constexpr Color BARK = Color::FromHex(0x5E4A38);
constexpr Color PALM_BARK = Color::FromHex(0x9A7B57);
constexpr Color MOSS = Color::FromHex(0x9AA582);
constexpr float STEEPEST_GROUND = 0.42f;

/// Builds one plant. Its points are in plant heights from its foot: x to the right, y up and z away from the eye.
class Plant {
public:
    // The eye is taken to be at the origin, so a foot must not lie straight above or below it,
    // where `away` has no direction. A plant 10 high at a distance of 200 spans about 2.9 degrees,
    // which a detail of 0.5 halves.
    Plant(MeshData& cards, Scatter& scatter, const Vertex& ground, float height, Color leaf, float detail)
        : cards(cards), scatter(scatter), foot(ground.position), away(glm::normalize(foot * Vec3(1, 0, 1))),
          height(height), leaf(leaf), degrees(glm::degrees(height / glm::length(foot)) * detail)
    {}

    void Grow(Grove::Kind kind)
    {
        using enum Grove::Kind;
        switch (kind) {
        case BROADLEAF: return Broadleaf();
        // The card spans -0.1 to 1 plant heights, which sinks its lower edge into the ground.
        case CONIFER: return Add(Card::SPIRE, {0, 0.45f, 0}, {0.24f, 0.55f}, leaf);
        case PALM: return Palm();
        case ACACIA: return Acacia();
        case CYPRESS: return Cypress();
        case REED: return Reed();
        }
    }

private:
    void Broadleaf()
    {
        // A trunk too small to notice is left out; the crown reaches down to the foot by itself.
        if (degrees > 1.5f) Limb({}, {0.03f, 0.3f, 0.1f}, {0, 0.6f, 0.1f}, {0.03f, 0.015f}, BARK);
        Crown({0, 0.45f, 0}, {0.52f, 0.45f});
    }

    void Palm()
    {
        const Vec3 top(scatter.Between(-0.3f, 0.3f), 0.85f, 0);
        Limb({}, {top.x * 0.8f, 0.35f, 0}, top, {0.022f, 0.012f}, PALM_BARK);
        const int fronds = degrees > 1 ? 13 : 7;
        for (int i = 0; i < fronds; ++i) {
            // Fans the fronds from -2.3 to 2.3 radians off the vertical. The jitter stays below
            // one step, so they keep their order: of 13 fronds, number 6 with a draw of 0.5 points
            // straight up.
            const float angle = (float(i) + scatter.Between(0, 0.8f)) / float(fronds) * 4.6f - 2.3f;
            const Vec3 reach = Vec3(std::sin(angle), std::cos(angle) * 0.8f, scatter.Between(-0.5f, 0.5f)) * 0.36f;
            Limb(top, top + reach * 0.7f + UP * 0.06f, top + reach - UP * (std::abs(reach.x) * 0.4f), Vec2(0.04f),
                 Shaded(leaf, 0.95f + reach.y * 0.9f), Card::FROND);
        }
    }

    void Acacia()
    {
        const Vec3 fork(scatter.Between(-0.08f, 0.08f), 0.32f, 0);
        Limb({}, fork * Vec3(0, 0.5f, 0), fork, {0.035f, 0.026f}, BARK);
        for (const float side : {-0.5f, -0.17f, 0.17f, 0.5f}) {
            // The further out a limb ends, the more it may drop, which rounds off the flat top: by
            // up to 0.2 at the sides but under 0.07 near the middle.
            const Vec3 end(side + scatter.Between(-0.1f, 0.1f), 0.92f - std::abs(side) * scatter.Between(0.1f, 0.4f),
                           0);
            Limb(fork, {end.x * 0.4f, 0.66f, 0}, end, {0.02f, 0.007f}, BARK);
            Crown(end, {0.34f, 0.085f});
        }
    }

    void Cypress()
    {
        const Vec3 top(scatter.Between(-0.05f, 0.05f), 0.9f, 0);
        // The flared foot ends at 0.14 and the trunk starts at 0.13 with nearly the same width, so
        // no gap shows between them.
        Limb({0, -0.06f, 0}, {0, 0.05f, 0}, {0, 0.14f, 0}, {0.085f, 0.026f}, BARK);
        Limb({0, 0.13f, 0}, {0, 0.5f, 0}, top, {0.027f, 0.008f}, BARK);
        const int boughs = degrees > 2 ? 7 : 4;
        for (int i = 0; i < boughs; ++i) {
            const float level = 0.95f - 0.55f * float(i) / float(boughs);
            // Boughs alternate between the sides and reach further the lower they are. The
            // negative z brings them in front of the trunk.
            const Vec3 end(top.x + scatter.Between(0.3f, 1) * (i % 2 ? 1 : -1) * (1.1f - level) * 0.5f, level, -0.05f);
            Crown(end, {0.17f, 0.065f});
            if (degrees < 2) continue;
            Limb({top.x / 2, level - 0.14f, 0}, {end.x * 0.6f, level - 0.1f, 0}, end, {0.01f, 0.004f}, BARK);
            for (int strand = 0; strand < 5; ++strand) {
                const Vec3 from = end + scatter.Offset() * Vec3(0.14f, 0.02f, 0.03f);
                const Vec3 drop = UP * scatter.Between(0.08f, 0.24f);
                Limb(from, from - drop * 0.5f, from - drop, {0.016f, 0.005f}, MOSS, Card::FROND);
            }
        }
    }

    void Reed()
    {
        for (int i = 0; i < (degrees > 0.6f ? 7 : 3); ++i) {
            const Vec3 tip = UP * 0.8f + scatter.Offset() * Vec3(0.45f, 0.25f, 0.1f);
            Limb({tip.x * 0.4f, -0.2f, 0}, {tip.x * 0.5f, 0.5f, 0}, tip, {0.04f, 0.005f}, Shaded(leaf, tip.y + 0.25f));
        }
    }

    /// A mass of leaves: one dark puff, and smaller ones over it that are lighter towards the top.
    void Crown(Vec3 centre, Vec2 size)
    {
        // A crown 0.52 wide seen at 3 degrees gets 14 - 2 = 12 small puffs. A far plant comes out
        // at zero or below, which skips the loop and leaves the one large puff, drawn bigger and
        // undarkened.
        const int puffs = std::min(int(degrees * size.x * 9) - 2, 26);
        Add(Card::PUFF, centre, size * (puffs > 3 ? 0.85f : 1.05f), Shaded(leaf, puffs > 3 ? 0.7f : 1));
        for (int i = 0; i < puffs; ++i) {
            // Normalizing sets the small puffs on a shell at three quarters of the crown's size,
            // and the added 0.2 favours the top.
            const Vec3 offset = glm::normalize(scatter.Offset() + Vec3(0, 0.2f, -0.01f)) * 0.75f;
            const Vec2 puff = glm::mix(size, Vec2(size.y), 0.3f) * scatter.Between(0.3f, 0.5f);
            // The negated depth keeps the small puffs on the eye's side of the dark one.
            Add(Card::PUFF, centre + Vec3(Vec2(offset) * size, -std::abs(offset.z) * size.x), puff,
                Shaded(leaf, 1 + offset.y * 0.35f));
        }
    }

    static Color Shaded(Color color, float light) { return (color * light).WithAlpha(color.a); }

    uint32_t Corner(Card card, Vec3 point, Vec2 uv, float variant, Color color)
    {
        // The card turns about the vertical only, so plants stay upright however high or low they
        // stand.
        const Vec3 offset = glm::cross(UP, away) * point.x + UP * point.y + away * point.z;
        // The normal's place carries the card, its variant and the apparent size instead of a
        // direction. Alpha is replaced by the sunlight for bark and moss too.
        return cards.Add({foot + offset * height, {float(card), variant, degrees}, uv, color.WithAlpha(leaf.a)});
    }

    void Add(Card card, Vec3 centre, Vec2 halfSize, Color color)
    {
        // Drawn once per card, so that the four corners agree and the value stays constant across
        // it.
        const float variant = scatter.Between(0, 1);
        const auto first = uint32_t(cards.vertices.size());
        for (const Vec2& uv : {Vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}})
            Corner(card, centre + Vec3(uv * halfSize, 0), uv, variant, color);
        cards.AddQuad(first, first + 1, first + 2, first + 3);
    }

    /// A ribbon from `from` to `to` that bends towards `via`.
    void Limb(Vec3 from, Vec3 via, Vec3 to, Vec2 halfWidths, Color color, Card card = Card::STEM)
    {
        const int segments = degrees > 1.5f ? 4 : 2;
        const float variant = scatter.Between(0, 1);
        for (int i = 0; i <= segments; ++i) {
            const float t = float(i) / float(segments);
            // A quadratic Bezier curve: the line from `near` to `far` touches it at t and so gives
            // its direction. `near` and `far` must differ in x or y, or the sideways vector can't
            // be normalized.
            const Vec3 near = Lerp(from, via, t);
            const Vec3 far = Lerp(via, to, t);
            const Vec3 side =
                glm::normalize(Vec3(far.y - near.y, near.x - far.x, 0)) * Lerp(halfWidths.x, halfWidths.y, t);
            const uint32_t left = Corner(card, Lerp(near, far, t) - side, {-1, t}, variant, color);
            Corner(card, Lerp(near, far, t) + side, {1, t}, variant, color);
            // Each step adds two vertices, so left - 2 and left - 1 are the previous pair.
            if (i > 0) cards.AddQuad(left - 2, left, left + 1, left - 1);
        }
    }

    MeshData& cards;
    Scatter& scatter;
    // Must stay declared above `away` and `degrees`, whose initializers read it.
    Vec3 foot;
    Vec3 away;
    float height;
    /// Its alpha is the sunlight that reaches the plant.
    Color leaf;
    /// How tall the plant looks.
    float degrees;
};
} // namespace

MeshData PlantGrove(const Grove& grove, const Terrain& terrain, float detail, int seed)
{
    constexpr int DENSE = 200;
    constexpr int TRIES_PER_PLANT = 12;
    MeshData cards;
    Scatter places(seed);
    // Shapes have their own stream because the number of draws per plant varies with its detail,
    // which would otherwise shift the places of all later plants.
    Scatter shapes(seed + 1);

    // A dense wood is thinned for a small picture, and its trees grow to close the gaps.
    const float share = grove.count > DENSE ? detail : 1;
    int wanted = int(float(grove.count) * share);
    // The limit on tries ends the search on ground that hardly suits the grove, which then gets
    // fewer plants than wanted.
    for (int tries = wanted * TRIES_PER_PLANT; tries > 0 && wanted > 0; --tries) {
        const Vertex ground = terrain.At({places.Between(0, 1), places.Between(0, 0.88f)});
        // The ground's vertex colour carries data: blue is compared with the band, red and green
        // give the sunlight. The random factor on the upper limit frays the grove's upper edge.
        const float level = ground.color.b;
        if (level < grove.band.x || level > grove.band.y * places.Between(0.7f, 1.1f) ||
            ground.normal.y < STEEPEST_GROUND)
            continue;
        --wanted;

        // Neighbours tend to share a colour, as trees of one kind stand together.
        const float patch = Noise(Vec2(ground.position.x, ground.position.z) / (grove.height * 5)) * 0.5f;
        // The 1 adds a full round of the palette, which the modulo takes off again, and leaves
        // room for a patch below zero. With 4 colours, a draw of 1.3 and a patch of 0.25 give 6.2,
        // so colour 6 % 4 = 2. The palette must not be empty.
        const auto pick = size_t((places.Between(1, 1.6f) + patch) * float(grove.colors.size()));
        const float sunlight = ground.color.r * Clamp01(0.4f + 0.7f * ground.color.g);
        const Color leaf =
            (grove.colors[pick % grove.colors.size()] * places.Between(0.85f, 1.12f)).WithAlpha(sunlight);
        // 300 trees at a detail of 0.5 become 150, each 1.15 times as tall.
        const float height = grove.height * places.Between(0.7f, 1.25f) * (1.3f - 0.3f * share);
        Plant(cards, shapes, ground, height, leaf, detail).Grow(grove.kind);
    }
    return cards;
}

} // namespace tw
