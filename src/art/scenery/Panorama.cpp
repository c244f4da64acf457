#include "art/scenery/Panorama.h"

#include "art/scenery/Foliage.h"
#include "art/scenery/Noise.h"
#include "art/scenery/Props.h"
#include "core/Shutdown.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Shapes.h"
#include "engine/world/Programs.h"
#include "engine/world/Screen.h"
#include "platform/Heap.h"

#include <array>

namespace tw {

namespace {
/// Above the land's rows, the sky's texture has these for the rest of the sky.
constexpr float SKY_UPPER_ROWS = 160;
constexpr Vec2 MIRROR_SIZE(1536, 384);
constexpr Vec2 LAND_SIZE(3328, 608);
/// The land is drawn this large and filtered down, which smooths its edges. That is done in bands, since the whole
/// draft would take more memory than the finished map.
constexpr Vec2 LAND_DRAFT_SIZE(4096, 832);
constexpr float LAND_DRAFT_BANDS = 5;

/// The slopes (height over distance) of the lowest and highest sight lines that a texture holds. The land is painted
/// only into the rows of its range that the map's land reaches.
constexpr Vec2 LAND_SLOPES(-0.13f, 0.33f);
constexpr Vec2 MIRROR_SLOPES(0, 0.6f);

/// The textures' columns crowd towards the front by this much; panorama.glsl reads them so.
constexpr float COLUMN_FOCUS = 4;
/// Beyond the bearings that a view shows, as far as its water's pictures reach past its sides, the reflection's ripples
/// and the filtering read.
constexpr float SEEN_MARGIN_DEGREES = 10;

constexpr int BAND_COLUMNS = 180;
constexpr int FITTED_BAND_COLUMNS = 360;
constexpr float BAND_MARGIN = 0.004f;
constexpr size_t LARGE_PART = 6000;
constexpr int PIECE_TRIANGLES = 4000;

/// The share of the target's columns and rows for which a software renderer works out the water, the rows as they are
/// near the horizon. Below a band of far water they thin out over a stretch, both as shares of the screen's height, to
/// a share of those (see narrow.glsl): the waves come near and large, and the ripples are read as finely as before.
constexpr Vec2 SOFTWARE_WATER_SCALE(0.36f, 0.8f);
/// How far beyond the screen's sides and bottom the narrow water reaches, as a share of half the screen: a frame shows
/// the picture painted for the one before, and a view that has turned a little since then still finds all of it.
constexpr float NARROW_MARGIN = 0.08f;
/// The oldest and farthest turned picture of the water that a frame shows, in seconds and in halves of the screen.
constexpr float OLDEST_NARROW_WATER = 0.1f;
constexpr float FARTHEST_TURN = NARROW_MARGIN;
/// A picture of the water serves the frame after next too where, in the frame after it was painted, it has turned by
/// no more than this share of the farthest turn and is no older than this share of the oldest: the frame after next
/// then finds all of it, and not too old, if the view goes on turning as fast.
constexpr float SECOND_FRAME_REACH = 0.5f;
constexpr float FAR_WATER_BAND = 0.05f;
constexpr float THINNING_STRETCH = 0.3f;
constexpr float THINNED_ROWS = 0.6f;
/// The rows' mapping where they do not thin out.
constexpr Vec4 UNTHINNED_ROWS(-2, 1, 1, -2);
/// Strips across the stretch where the narrow water's rows thin out, on which it is widened: the finer, the closer they
/// follow the thinning rows. Above and below the stretch one strip each is exact.
constexpr int WIDENING_STRIPS = 8;

/// The programs that only the painting of a map uses. They go once no map has been painting for a while; the next map
/// compiles them again.
constexpr std::array PAINTING_SHADERS{"scenery/noise",   "scenery/ripples",  "scenery/ground",
                                      "scenery/foliage", "scenery/landmark", "scenery/soften",
                                      "scenery/clouds",  "scenery/mirror",   "scenery/smear"};
/// Long enough for the next of several maps' views, which are painted one after another.
constexpr float PAINTING_SHADERS_KEPT_SECONDS = 2;

int paintingsUnderWay = 0;

std::shared_ptr<Texture> ripples;
const ResetOnShutdown reset{ripples, paintingsUnderWay};

const std::shared_ptr<Texture>& RippleTile()
{
    const TextureOptions options{.repeatU = true, .repeatV = true, .mipmaps = true, .blendMipmaps = false};
    if (!ripples) ripples = Texture::Baked(256, 256, {"scenery/ripples"}, options);
    return ripples;
}

Material WithSettings(std::string shader, const Uniforms& settings, const MapRecipe& recipe)
{
    Material material{std::move(shader), settings};
    material.cull = Material::Cull::NONE;
    return material.Set("uSunAt", glm::radians(recipe.sunAt));
}

Material Backdrop(std::string shader, const Uniforms& settings, const MapRecipe& recipe)
{
    Material material = WithSettings(std::move(shader), settings, recipe);
    material.depthTest = material.depthWrite = false;
    return material;
}

/// Everything that stands on the water, as meshes around an origin below the eye.
class Landscape {
public:
    Landscape(const MapRecipe& recipe, float detail) : recipe(recipe)
    {
        std::vector<Terrain> terrains;
        int groveSeed = 0;
        for (const Landform& land : recipe.land) {
            Terrain& terrain = terrains.emplace_back(land, detail);
            terrain.CastShadows(recipe.lighting.toSun);
            for (const Grove& grove : land.groves)
                Add(PlantGrove(grove, terrain, detail, groveSeed += 2), "scenery/foliage");
            Add(terrain.Ground(), "scenery/ground", land.surface).cull = Material::Cull::BACK;
        }
        const auto groundAt = [&](float bearing, float distance) {
            float height = 0;
            for (const Terrain& terrain : terrains) height = std::max(height, terrain.HeightAt(bearing, distance));
            return height;
        };
        Add(Props::Arrange(recipe.Placements(PropLayer::LANDMARK), groundAt), "scenery/landmark");
    }

    /// Draws the view all round from that height into the bound target, or into the part of it that `shown` gives.
    /// The last time, each part goes once drawn.
    void Draw(float eyeHeight, Vec2 slopes, bool last = false, const std::optional<Rect>& shown = std::nullopt)
    {
        Gpu::Clear(std::nullopt);
        RenderTarget::LimitTo(shown);
        size_t unpainted = 0;
        for (Part& part : parts) {
            DrawMesh(part.mesh, part.material.Set("uEyeHeight", eyeHeight).Set("uSlopes", slopes), Mat4(1),
                     {.lighting = recipe.lighting});
            // A software renderer holds every triangle drawn into a target until it paints them, so they are painted
            // once a large part or a piece's worth of small ones is drawn: a map in little detail has only small ones.
            unpainted += part.triangles;
            if (part.large || unpainted >= PIECE_TRIANGLES) {
                Gpu::Finish();
                unpainted = 0;
            }
            if (last) part.mesh = Mesh();
        }
        if (last) parts.clear();
    }

    /// A strip round the eye that covers the land's triangles, which gives the slopes that the land's texture holds
    /// (Covered). It reads the parts' triangles, which they forget once drawn, so it comes before the first draw. The
    /// painted land gives a closer strip.
    MeshData Band()
    {
        std::vector<Vec2> spans(BAND_COLUMNS + 1, Vec2(0));
        for (Part& part : parts) {
            for (const Vertex& vertex : part.mesh.Data().vertices) {
                const Vec3& at = vertex.position;
                const float slope = (std::max(at.y, 0.0f) - SCENERY_EYE.y) / glm::length(Vec2(at.x, at.z));
                const int column = int((std::atan2(at.x, at.z) / (2 * PI) + 0.5f) * BAND_COLUMNS);
                for (int i = std::max(column - 1, 0); i <= std::min(column + 2, BAND_COLUMNS); ++i)
                    spans[size_t(i)] = {std::min(spans[size_t(i)].x, slope), std::max(spans[size_t(i)].y, slope)};
            }
        }
        for (Vec2& span : spans) span += Vec2(-BAND_MARGIN, BAND_MARGIN);
        covered = spans.front();
        for (const Vec2& span : spans) covered = {std::min(covered.x, span.x), std::max(covered.y, span.y)};
        covered = glm::clamp(covered, LAND_SLOPES.x, LAND_SLOPES.y);
        return Shapes::Surface(BAND_COLUMNS, 1, [&](float u, float v) {
            const Vec2 span = spans[size_t(std::lround(u * BAND_COLUMNS))];
            return Vec3((2 * u - 1) * PI, std::clamp(Lerp(span.x, span.y, v), covered.x, covered.y), 0);
        });
    }

    /// The lowest and highest slopes of the band.
    Vec2 Covered() const { return covered; }

private:
    struct Part {
        Mesh mesh;
        Material material;
        bool large;
        size_t triangles;
    };

    /// The landscape lasts only while the map is painted, and its triangles need not stay in memory beside their
    /// copy on the graphics side: that would double what painting a map takes at its height.
    Material& Add(MeshData mesh, std::string shader, const Uniforms& surface = {})
    {
        Material material = WithSettings(std::move(shader), surface, recipe).SetTexture("uNoise", NoiseTile());
        material.uniforms.insert(recipe.air.begin(), recipe.air.end());
        const bool large = mesh.vertices.size() > LARGE_PART;
        const size_t triangles = mesh.indices.size() / 3;
        Part& part = parts.emplace_back(Mesh(std::move(mesh)), std::move(material), large, triangles);
        part.mesh.ForgetDataOnceUploaded();
        if (large) part.mesh.DrawInPieces(PIECE_TRIANGLES);
        return part.material;
    }

    const MapRecipe& recipe;
    std::vector<Part> parts;
    Vec2 covered = LAND_SLOPES;
};

/// The bearing of a dome's column at `u` from 0 to 1 all round, the columns finest ahead.
float DomeBearing(float u)
{
    const float side = 2 * u - 1;
    return side * (0.35f + 0.65f * side * side) * PI;
}

/// Half a sphere of directions, as bearings (x) and angles from the horizon (y), finest ahead and near the horizon.
MeshData Hemisphere(int columns, int rows)
{
    return Shapes::Surface(columns, rows, [](float u, float v) {
        return Vec3(DomeBearing(u), v * v * (0.3f + 0.7f * v * v) * PI / 2, 0);
    });
}

/// The sky's dome for sky.glsl, its columns crowded towards the front: a row from the horizon to the top of the land's
/// rows, then rows of the texture's rows above them, evenly.
MeshData SkyDome()
{
    constexpr int COLUMNS = 96;
    constexpr int UPPER_ROWS = 8;
    return Shapes::Surface(COLUMNS, UPPER_ROWS + 1, [](float u, float v) {
        const float rung = std::round(v * (UPPER_ROWS + 1));
        return Vec3(DomeBearing(u), rung <= 1 ? rung : 1 + (rung - 1) / UPPER_ROWS, 0);
    });
}

/// How the narrow water's rows are laid out on the screen below a horizon at that height, for narrow.glsl.
Vec4 NarrowRows(float horizon)
{
    const float thinsFrom = std::clamp(horizon - 2 * FAR_WATER_BAND, -1.0f, 3.0f);
    const float stretch = 2 * THINNING_STRETCH;
    // How far the picture's bottom, a margin below the screen's, lies below the start of the stretch.
    const float depth = thinsFrom + 1 + NARROW_MARGIN;
    const float inStretch = std::min(depth, stretch);
    const float below = inStretch * (1 - (1 - THINNED_ROWS) * 0.5f * inStretch / stretch) +
                        THINNED_ROWS * std::max(depth - stretch, 0.0f);
    return {thinsFrom, stretch, THINNED_ROWS, below - 1};
}

/// A full map leaves tens of megabytes of free heap behind; what a thumbnail leaves, the next one will want again.
void TrimHeapAfter(float detail)
{
    if (detail >= 1) Heap::Trim();
}

/// The share of a texture's columns, from its left, at which a bearing in radians lies.
float ColumnShare(float bearing)
{
    return 0.5f + 0.5f * std::atan(COLUMN_FOCUS * bearing / PI) / std::atan(COLUMN_FOCUS);
}

/// Painted at once and not on first use, so that the texture keeps none of its material's own alive. Only the `shown`
/// part of it, if one is given, and the rest is clear.
std::shared_ptr<Texture> PaintedTexture(Vec2 size, const Material& material, TextureOptions options = {},
                                        const std::optional<Rect>& shown = std::nullopt)
{
    auto texture = std::make_shared<Texture>(int(size.x), int(size.y), options);
    RenderTarget::DrawInto(*texture, false, [&] {
        if (shown) Gpu::Clear(Color::CLEAR, false);
        RenderTarget::LimitTo(shown);
        DrawFullScreen(material);
    });
    Gpu::Finish();
    return texture;
}

/// How the sky's texture is laid out: the land's columns, and its rows for the whole range of the land's slopes below
/// those of the rest of the sky, so that the painted land is laid into it texel for texel.
struct SkyLayout {
    float landRows;
    glm::ivec2 size;

    explicit SkyLayout(float detail)
        : landRows(std::floor(LAND_SIZE.y * detail)),
          size(int(LAND_SIZE.x * detail), int(landRows + std::max(std::round(SKY_UPPER_ROWS * detail), 4.0f)))
    {}

    /// The uniform uSkyRows of panorama.glsl.
    Vec3 Rows() const { return {landRows / float(size.y), LAND_SLOPES.x, LAND_SLOPES.y}; }
    float SlopeAt(float row) const { return LAND_SLOPES.x + row * (LAND_SLOPES.y - LAND_SLOPES.x) / landRows; }
    /// The first row whose middle lies above the horizon. The texture is clear below it.
    float FirstRowOfSky() const
    {
        return std::ceil(-LAND_SLOPES.x * landRows / (LAND_SLOPES.y - LAND_SLOPES.x) - 0.5f);
    }
    /// Below this slope the texture is clear.
    float Floor() const { return SlopeAt(FirstRowOfSky()); }
    /// The middle of the first row of sky, where the dome begins.
    float Bottom() const { return SlopeAt(FirstRowOfSky() + 0.5f); }
};

/// The slopes that the land's texture holds: those that the land covers, widened to whole rows of the full range.
Vec2 LandSlopes(const Landscape& landscape, float detail)
{
    constexpr float MIN_ROWS = 4;
    const float allRows = SkyLayout(detail).landRows;
    const float slopesARow = (LAND_SLOPES.y - LAND_SLOPES.x) / allRows;
    const Vec2 covered = (landscape.Covered() - LAND_SLOPES.x) / slopesARow;
    const float bottom = std::clamp(std::floor(covered.x), 0.0f, allRows - MIN_ROWS);
    const float top = std::clamp(std::ceil(covered.y), bottom + MIN_ROWS, allRows);
    return LAND_SLOPES.x + Vec2(bottom, top) * slopesARow;
}

/// Paints the land over the sky's texture, into the rows that hold its slopes, and within the part `shown` if one is
/// given.
void PaintLand(Landscape& landscape, Vec2 slopes, float detail, Texture& sky, const std::optional<Rect>& shown)
{
    constexpr float MARGIN_ROWS = 2;
    const SkyLayout layout(detail);
    const float share = (slopes.y - slopes.x) / (LAND_SLOPES.y - LAND_SLOPES.x);
    const float bands = std::max(std::floor(LAND_DRAFT_BANDS * detail), 1.0f);
    const float rows = std::round(LAND_DRAFT_SIZE.y * detail * share / bands);
    RenderTarget draft(int(LAND_DRAFT_SIZE.x * detail), int(rows + 2 * MARGIN_ROWS));
    const float landRows = std::round(layout.landRows * share);
    const float firstRow = std::round((slopes.x - LAND_SLOPES.x) / (LAND_SLOPES.y - LAND_SLOPES.x) * layout.landRows);
    Mesh square(Shapes::Surface(1, 1, [](float u, float v) { return Vec3(u, v, 0); }));
    Material soften{.shader = "scenery/soften", .cull = Material::Cull::NONE};
    soften.blend = Material::Blend::PREMULTIPLIED;
    soften.SetTexture("uTexture", draft.ColorTexture())
        .Set("uLand", Vec3(firstRow / float(sky.Height()), landRows / float(sky.Height()), landRows));

    for (float i = 0; i < bands; ++i) {
        const Vec2 band = Vec2(i, i + 1) / bands;
        const Vec2 drawn = band + Vec2(-MARGIN_ROWS, MARGIN_ROWS) / (rows * bands);
        draft.Draw([&] {
            Gpu::Clear(Color::CLEAR);
            landscape.Draw(SCENERY_EYE.y, slopes.x + drawn * (slopes.y - slopes.x), false, shown);
        });
        RenderTarget::DrawInto(sky, false, [&] {
            RenderTarget::LimitTo(shown);
            DrawMesh(square, soften.Set("uBand", band).Set("uDrawn", drawn), Mat4(1), {});
        });
        Gpu::Finish();
    }
}

/// Where the painted land has texels that are not clear, per column of its texture: the lowest and highest of their
/// rows, counted from the bottom, or an empty span.
std::vector<glm::ivec2> PaintedRows(Texture& land, int height)
{
    // Read a band at a time, since the whole would add megabytes to the peak of painting a map.
    constexpr int BAND_ROWS = 32;
    std::vector<glm::ivec2> rows(size_t(land.Width()), glm::ivec2(height, -1));
    RenderTarget::DrawInto(land, false, [&] {
        for (int first = 0; first < height; first += BAND_ROWS) {
            const Bitmap band = RenderTarget::ReadBoundRows(first, std::min(BAND_ROWS, height - first));
            for (int y = 0; y < band.height; ++y) {
                const int row = first + band.height - 1 - y;
                for (int x = 0; x < band.width; ++x) {
                    const uint8_t* texel = band.At(x, y);
                    if ((texel[0] | texel[1] | texel[2] | texel[3]) == 0) continue;
                    rows[size_t(x)] = {std::min(rows[size_t(x)].x, row), std::max(rows[size_t(x)].y, row)};
                }
            }
        }
    });
    return rows;
}

/// A strip round the eye over every texel of the land below the horizon that the sky's texture holds, with room for
/// filtering, and over little of the water between: each pixel of the strip is blended, whether it shows land or not.
/// It reaches up to the dome of the sky, and stays within the slopes that the land covers.
MeshData FittedBand(Texture& sky, const SkyLayout& layout, Vec2 covered)
{
    // A texel reaches the pixels within a texel of its middle, and the texture's columns crowd towards the front.
    constexpr int REACH_TEXELS = 2;
    const int below = int(layout.FirstRowOfSky());
    const std::vector<glm::ivec2> rows = PaintedRows(sky, below);
    const int columns = int(rows.size());
    const auto columnOf = [&](float bearing) { return ColumnShare(bearing) * float(columns); };
    const float top = layout.SlopeAt(float(below) + 1.5f);

    // The strip is straight between its edges, so each edge spans what lies between it and both of its neighbours.
    std::vector<std::optional<Vec2>> reached(FITTED_BAND_COLUMNS + 1);
    for (int edge = 0; edge <= FITTED_BAND_COLUMNS; ++edge) {
        const auto bearing = [&](int at) { return (2 * float(at) / FITTED_BAND_COLUMNS - 1) * PI; };
        const int first = std::max(int(std::floor(columnOf(bearing(edge - 1)))) - REACH_TEXELS, 0);
        const int last = std::min(int(std::ceil(columnOf(bearing(edge + 1)))) + REACH_TEXELS, columns - 1);
        glm::ivec2 reach(below, -1);
        for (int column = first; column <= last; ++column)
            reach = {std::min(reach.x, rows[size_t(column)].x), std::max(reach.y, rows[size_t(column)].y)};
        if (reach.x <= reach.y)
            reached[size_t(edge)] =
                glm::clamp(Vec2(layout.SlopeAt(float(reach.x - REACH_TEXELS)), top), std::min(covered.x, top), top);
    }
    // An edge beside nothing closes the strip at its neighbour's foot.
    std::vector<Vec2> spans(reached.size(), Vec2(top));
    for (size_t edge = 0; edge < reached.size(); ++edge) {
        if (reached[edge])
            spans[edge] = *reached[edge];
        else if (edge > 0 && reached[edge - 1])
            spans[edge] = Vec2(reached[edge - 1]->y);
        else if (edge + 1 < reached.size() && reached[edge + 1])
            spans[edge] = Vec2(reached[edge + 1]->y);
    }
    return Shapes::Surface(FITTED_BAND_COLUMNS, 1, [&](float u, float v) {
        const Vec2 span = spans[size_t(std::lround(u * FITTED_BAND_COLUMNS))];
        return Vec3((2 * u - 1) * PI, Lerp(span.x, span.y, v), 0);
    });
}

std::shared_ptr<Texture> PaintReflection(Landscape& landscape, std::shared_ptr<Texture> sky, const Uniforms& water,
                                         float detail, const std::optional<Rect>& shown)
{
    const SkyLayout layout(detail);
    const auto draft = std::make_shared<Texture>(int(MIRROR_SIZE.x * detail), int(MIRROR_SIZE.y * detail));
    RenderTarget::DrawInto(*draft, true, [&] {
        if (shown) Gpu::Clear(Color::CLEAR, false);
        RenderTarget::LimitTo(shown);
        DrawFullScreen(Material{"scenery/mirror"}
                           .SetTexture("uSky", sky)
                           .Set("uSlopes", MIRROR_SLOPES)
                           .Set("uSkyRows", layout.Rows())
                           .Set("uSkyBottom", layout.Bottom()));
        landscape.Draw(-SCENERY_EYE.y, MIRROR_SLOPES, true, shown);
    });
    Gpu::Finish();
    // Rough water smears its reflection. Blurred beforehand, it can be read without filtering.
    return PaintedTexture(MIRROR_SIZE * detail, Material{"scenery/smear", water}.SetTexture("uTexture", draft),
                          {.smooth = false}, shown);
}

/// What a view gives a direction in clip space, but for its depth: x, y and w.
glm::mat3 SeenDirections(const Mat4& viewProjection)
{
    const auto column = [&](int i) { return Vec3(viewProjection[i][0], viewProjection[i][1], viewProjection[i][3]); };
    return {column(0), column(1), column(2)};
}

/// How far up the screen the water is drawn: a little beyond the horizon, where the sky covers it.
float WaterTop(const std::optional<float>& horizon, glm::ivec2 size)
{
    return horizon ? std::min(*horizon + 4.0f / float(size.y), 1.0f) : 1;
}
} // namespace

std::optional<float> HorizonHeight(const Viewpoint& viewpoint)
{
    // Directions level with the eye, seen through the projection of directions, lie in clip space on the line whose
    // coordinates are its inverse transposed applied to the upward axis.
    const Vec3 line =
        glm::inverse(glm::transpose(SeenDirections(viewpoint.projection * viewpoint.view))) * Vec3(0, 1, 0);
    // The water lies on the side where the line's equation is negative; that must be below, and the line not upright.
    if (!(line.y > 1e-3f * glm::length(line))) return std::nullopt;
    return (std::abs(line.x) - line.z) / line.y;
}

struct Panorama::Painting {
    std::optional<Landscape> landscape;
    std::shared_ptr<Texture> sky;
    float detail;

    explicit Painting(float detail) : detail(detail) { ++paintingsUnderWay; }
    ~Painting()
    {
        if (--paintingsUnderWay > 0) return;
        // Small views come in a row, as on the fisheries' screen, and share the programs; a whole map comes alone, as
        // the lobby is built, so its programs go at once rather than add to what the lobby takes when it first shows.
        // A map that begins painting meanwhile may not have come to all of them yet.
        ForgetProgramsOnceIdle({PAINTING_SHADERS.begin(), PAINTING_SHADERS.end()},
                               detail >= 1 ? 0 : PAINTING_SHADERS_KEPT_SECONDS, [] { return paintingsUnderWay > 0; });
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
};

Panorama::Sight::Sight(const Viewpoint& viewpoint, glm::ivec2 size)
    : viewProjection(viewpoint.projection * viewpoint.view), time(viewpoint.time), size(size)
{}

Panorama::Panorama(MapRecipe recipe, float detail, std::optional<Vec2> seen)
    : recipe(std::move(recipe)), detail(detail), seen(seen)
{}

std::optional<Rect> Panorama::PaintedPart() const
{
    if (!seen) return std::nullopt;
    const auto share = [](float degrees) { return Clamp01(ColumnShare(glm::radians(degrees))); };
    return Rect{{share(seen->x - SEEN_MARGIN_DEGREES), 0}, {share(seen->y + SEEN_MARGIN_DEGREES), 1}};
}

Panorama::~Panorama() = default;
Panorama::Panorama(Panorama&&) noexcept = default;
Panorama& Panorama::operator=(Panorama&&) noexcept = default;

bool Panorama::PaintStep()
{
    if (painted) return true;
    if (!painting) {
        // Mesa's software renderer holds on to a target that had to queue behind other work, and to the sky of the map
        // before, which would double what a sky takes at the height of painting. A small view lets go of that work
        // too: the fisheries' screen paints seven in a row over the lobby, whose frames the driver's parts also hold.
        // Only a whole map lets the programs go that MakeRoom may forget, such as the brushes of a fish's skin.
        NoiseTile()->Id();
        if (Gpu::IsSoftware()) {
            if (detail >= 1) Shader::MakeRoom();
            LetGoOfFinishedWork();
        } else {
            Gpu::Finish();
        }

        painting = std::make_unique<Painting>(detail);
        landBand = Mesh(painting->landscape.emplace(recipe, detail).Band());
        TrimHeapAfter(detail);
        return false;
    }

    const SkyLayout layout(detail);
    if (!painting->sky) {
        Material clouds = WithSettings("scenery/clouds", recipe.sky, recipe).SetTexture("uNoise", NoiseTile());
        clouds.Set("uSkyRows", layout.Rows()).Set("uSkyFloor", layout.Floor());
        painting->sky = PaintedTexture(layout.size, clouds, {}, PaintedPart());
        return false;
    }

    if (land.shader.empty()) {
        PaintLand(*painting->landscape, LandSlopes(*painting->landscape, detail), detail, *painting->sky,
                  PaintedPart());
        landBand = Mesh(FittedBand(*painting->sky, layout, painting->landscape->Covered()));
        // The land's rows are linear in slope, as the land shader reads them.
        const float top = LAND_SLOPES.x + (LAND_SLOPES.y - LAND_SLOPES.x) / layout.Rows().x;
        land = Backdrop("scenery/land", {}, recipe)
                   .SetTexture("uLand", painting->sky)
                   .Set("uSlopes", Vec2(LAND_SLOPES.x, top));
        land.blend = Material::Blend::PREMULTIPLIED;
        dome = Mesh(SkyDome());
        sky = Backdrop("scenery/sky", {}, recipe)
                  .SetTexture("uSky", painting->sky)
                  .Set("uSkyRows", layout.Rows())
                  .Set("uSkyBottom", layout.Bottom());
        // The parts' triangles have gone to the graphics side, and the reflection is still to come.
        TrimHeapAfter(detail);
        return false;
    }

    ladder = Mesh(Shapes::Surface(1, WIDENING_STRIPS + 2,
                                  [](float u, float v) { return Vec3(2 * u - 1, v * (WIDENING_STRIPS + 2), 0); }));
    waterDisc = Mesh(Hemisphere(36, 26));
    water = Backdrop("scenery/water", recipe.water, recipe);
    water
        .SetTexture("uReflection",
                    PaintReflection(*painting->landscape, painting->sky, recipe.water, detail, PaintedPart()))
        .SetTexture("uRipples", RippleTile());
    water.Set("uSlopes", MIRROR_SLOPES).Set("uHorizon", recipe.sky.at("uHorizon")).Set("uNarrowRows", UNTHINNED_ROWS);
    water.Set("uNarrowWidth", 1.0f);
    painting.reset();
    painted = true;
    TrimHeapAfter(detail);
    return true;
}

std::optional<glm::mat3> Panorama::NarrowWater::TurnTo(const Sight& now, float top, float reach) const
{
    if (!sight || sight->size != now.size || std::abs(now.time - sight->time) > OLDEST_NARROW_WATER * reach) return {};
    if (*sight == now) return glm::mat3(1);
    // A direction that is seen at a point of the screen now is seen through the picture's view at the point that
    // this gives: both views take directions to clip space, and the water is painted on a dome of directions.
    const glm::mat3 turn = SeenDirections(sight->viewProjection) * glm::inverse(SeenDirections(now.viewProjection));
    // The water's part of the screen is a rectangle, which the turn takes to a quadrilateral: its corners tell.
    const float highest = 1 - rows.w + rows.x;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, top), Vec2(1, top)}) {
        const Vec3 turned = turn * Vec3(corner, 1);
        if (!(turned.z > 0)) return {};
        const Vec2 at = Vec2(turned) / turned.z;
        if (glm::distance(at, corner) > FARTHEST_TURN * reach || at.y < bottom || at.y > highest) return {};
    }
    return turn;
}

void Panorama::DrawNarrowWater(const Viewpoint& viewpoint, glm::ivec2 size, NarrowWater& into)
{
    const std::optional<float> horizon = HorizonHeight(viewpoint);
    into.rows = horizon ? NarrowRows(*horizon) : UNTHINNED_ROWS;
    into.bottom = horizon ? -1 - NARROW_MARGIN : -1;
    into.sight.emplace(viewpoint, size);
    into.frame = Screen::DrawnFrames();
    // Waves look far wider than tall, so fewer columns of them pass unnoticed.
    const Vec2 scale = SOFTWARE_WATER_SCALE * Vec2(1 + NARROW_MARGIN, 1);
    RenderTarget::Fit(into.target, Vec2(size) * scale, false).Draw([&] {
        DrawMesh(waterDisc, water.Set("uNarrowRows", into.rows).Set("uNarrowWidth", 1 + NARROW_MARGIN), Mat4(1),
                 viewpoint);
    });
}

bool Panorama::DrawAhead(const Viewpoint& viewpoint, glm::ivec2 size)
{
    if (!Gpu::IsSoftware()) return false;
    for (bool done = painted; !done;) done = PaintStep();
    waterDrawn = Screen::DrawnFrames();
    // The ripples drift slowly, so a picture may serve the frame after next as well, which spares every other frame
    // the dearest part of its work while the view holds fairly still.
    if (newer.frame == waterDrawn - 1 &&
        newer.TurnTo(Sight(viewpoint, size), WaterTop(HorizonHeight(viewpoint), size), SECOND_FRAME_REACH))
        return true;
    std::swap(older, newer);
    DrawNarrowWater(viewpoint, size, newer);
    // Hands it over at once, so that it is being painted while the caller goes on.
    Gpu::Flush();
    return true;
}

void Panorama::DrawWater(const Viewpoint& viewpoint)
{
    if (!Gpu::IsSoftware()) return DrawMesh(waterDisc, water, Mat4(1), viewpoint);

    const glm::ivec2 size = RenderTarget::BoundSize();
    const Sight sight(viewpoint, size);
    waterDrawn = Screen::DrawnFrames();
    const float top = WaterTop(HorizonHeight(viewpoint), size);
    // The latest picture that no work of this frame is painting.
    const NarrowWater* shown = newer.frame < waterDrawn ? &newer : &older;
    std::optional<glm::mat3> turn = shown->TurnTo(sight, top);
    if (!turn) {
        // The driver waits until this one is painted.
        if (newer.sight != sight) DrawNarrowWater(viewpoint, size, newer);
        shown = &newer;
        turn = glm::mat3(1);
    }
    const Material widen = Backdrop("scenery/widen", {}, recipe)
                               .SetTexture("uTexture", shown->target->ColorTexture())
                               .Set("uNarrowRows", shown->rows)
                               .Set("uNarrowWidth", 1 + NARROW_MARGIN)
                               .Set("uTurn", Mat4(*turn))
                               .Set("uTop", top)
                               .Set("uStrips", float(WIDENING_STRIPS));
    DrawMesh(ladder, widen, Mat4(1), viewpoint);
}

void Panorama::ForgetUnseenWater()
{
    // Frames drawn since the last one that drew the water, which the count includes.
    constexpr long UNSEEN_FRAMES = 3;
    if (!newer.target || Screen::DrawnFrames() - waterDrawn <= UNSEEN_FRAMES) return;
    older = {};
    newer = {};
    LetGoOfFinishedWork();
}

void Panorama::Draw(const Viewpoint& viewpoint)
{
    for (bool done = painted; !done;) done = PaintStep();
    DrawWater(viewpoint);
    DrawMesh(dome, sky, Mat4(1), viewpoint);
    DrawMesh(landBand, land, Mat4(1), viewpoint);
}

} // namespace tw
