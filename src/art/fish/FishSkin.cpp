#include "art/fish/FishSkin.h"

#include "art/fish/FinSheet.h"
#include "art/fish/FishAtlas.h"
#include "art/fish/FishCatalog.h"
#include "core/Shutdown.h"
#include "engine/gfx/Draw.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Shapes.h"
#include "engine/world/Programs.h"

#include <algorithm>
#include <array>
#include <optional>

// Each part is drawn flat into its field of the texture as a chart: a mesh whose texture coordinates say where a vertex
// goes, and whose other attributes tell the shader where on the fish it is.
namespace tw {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
constexpr int CHART_COLUMNS = 32;
constexpr int CHART_ROWS = 16;

/// How far a chart is painted beyond its field, so that filtering finds no foreign colours there.
constexpr float BLEED = 0.006f;

/// The brushes that paint a skin, in the order of its layers.
constexpr std::array<std::string_view, 5> BRUSHES{"ground", "mark", "relief", "fin", "eye"};

/// The brushes' programs. They paint only now and then, so they go whenever room is made, and a while after the last
/// skin was painted; the next skin compiles them again from the driver's cache.
const std::array<std::string, BRUSHES.size()>& BrushPrograms()
{
    static const auto programs = [] {
        std::array<std::string, BRUSHES.size()> names;
        for (size_t i = 0; i < BRUSHES.size(); ++i) {
            names[i] = fmt::format("fish/{}", BRUSHES[i]);
            Shader::ForgetToMakeRoom(names[i]);
        }
        return names;
    }();
    return programs;
}

/// Long enough for the skins of a screen full of fish, which are painted one after another.
constexpr float BRUSHES_KEPT_SECONDS = 2;

bool BrushesReady()
{
    return std::ranges::all_of(BrushPrograms(), [](const std::string& program) { return Shader::IsShared(program); });
}

Vec4 Channels(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

Vec4 Corners(const Rect& field)
{
    return {field.min, field.max};
}

MeshData Grid(int columns, int rows)
{
    return Shapes::Surface(columns, rows, [](float u, float v) { return Vec3(u, v, 0); });
}

/// Position: along, distance over the skin from the middle of the flank (of a ray: from its spine), level.
/// Normal: the height above the axis, and half the depth of the body there.
MeshData SkinChart(const FishBody& body)
{
    MeshData chart = Grid(CHART_COLUMNS, CHART_ROWS);
    const auto at = [&](int column, int row) -> Vertex& { return chart.vertices[row * (CHART_COLUMNS + 1) + column]; };
    for (int column = 0; column <= CHART_COLUMNS; ++column) {
        const float along = std::pow(at(column, 0).uv.x, 1.5f);
        const FishBody::Section section = body.At(along);
        Vec3 last = body.Point(section, 0);
        float arc = 0;
        for (int row = 0; row <= CHART_ROWS; ++row) {
            const float turn = at(column, row).uv.y;
            const Vec3 point = body.Point(section, turn);
            arc += glm::distance(point, std::exchange(last, point));
            at(column, row) = {.position = {along, arc, body.LevelOf(turn)},
                               .normal = {point.y, body.Winged() ? section.halfWidth * 2 : section.halfHeight, 0},
                               .uv = {along, turn}};
        }
        const float origin = body.Winged() ? 0 : at(column, CHART_ROWS / 2).position.y;
        for (int row = 0; row <= CHART_ROWS; ++row) at(column, row).position.y -= origin;
    }
    return chart;
}

/// Position: the point as seen from the side, and the length of its ray. Normal: where its root is on the skin.
MeshData FinChart(const FinSheet& sheet)
{
    MeshData chart = Grid(CHART_COLUMNS / 2, 2);
    for (Vertex& vertex : chart.vertices) {
        const Vec3 point = sheet.Point(vertex.uv.x, vertex.uv.y);
        vertex.position = {-point.z, point.y, sheet.RayLength(vertex.uv.x)};
        vertex.normal = {sheet.Root(vertex.uv.x), 0};
    }
    return chart;
}

class SkinPainter {
public:
    SkinPainter(const FishRecipe& recipe, Texture& atlas)
        : recipe(recipe), body(recipe.body), skinChart(SkinChart(body)),
          pigment(atlas.Width(), int(float(atlas.Height()) * FishAtlas::SKIN.Size().y), false), atlas(atlas)
    {}

    /// Paints the next of the skin's layers, each with a brush of its own. False once all are painted.
    bool PaintNext()
    {
        switch (next++) {
        case 0: pigment.Draw([&] { PaintGround(); }); return true;
        case 1:
            pigment.Draw([&] {
                for (size_t i = 0; i < recipe.skin.marks.size(); ++i) PaintMark(recipe.skin.marks[i], float(i));
            });
            return true;
        case 2:
            RenderTarget::DrawInto(atlas, false, [&] {
                Gpu::Clear(Color::WHITE, false);
                PaintRelief();
            });
            return true;
        case 3:
            RenderTarget::DrawInto(atlas, false, [&] {
                for (size_t i = 0; i < recipe.fins.size(); ++i) PaintFin(recipe.fins[i], FishAtlas::Fin(recipe, i));
            });
            return true;
        case 4: RenderTarget::DrawInto(atlas, false, [&] { PaintEye(); }); return true;
        default: return false;
        }
    }

private:
    static Material Brush(std::string_view name)
    {
        const auto brush = size_t(std::ranges::find(BRUSHES, name) - BRUSHES.begin());
        return {
            .shader = BrushPrograms().at(brush), .cull = Material::Cull::NONE, .depthTest = false, .depthWrite = false};
    }

    static void Paint(Mesh& chart, Material brush, const Rect& field, float bleed = 0)
    {
        brush.Set("uField", Corners(field)).Set("uBleed", bleed);
        DrawMesh(chart, brush, Mat4(1), {});
    }

    void PaintGround()
    {
        std::vector<Vec4> stops;
        for (size_t i = 0; i < recipe.skin.colors.size(); ++i)
            stops.push_back(Channels(recipe.skin.colors[i].WithAlpha(recipe.skin.levels[i])));
        Paint(skinChart, Brush("ground").Set("uStopCount", int(stops.size())).Set("uStops", stops), WHOLE);
    }

    void PaintMark(const MarkRecipe& mark, float seed)
    {
        Material brush = Brush("mark").Translucent();
        brush.Set("uKind", int(mark.kind)).Set("uSeed", seed * 7.3f + float(recipe.scaler.fid % 97));
        brush.Set("uColor", mark.color).Set("uHalo", mark.halo.value_or(mark.color.WithAlpha(0)));
        brush.Set("uAlong", mark.along).Set("uLevels", mark.levels).Set("uCount", mark.count);
        brush.Set("uSize", mark.size).Set("uStretch", mark.stretch).Set("uCover", mark.cover);
        brush.Set("uSlant", mark.slant).Set("uWobble", mark.wobble).Set("uTaper", mark.taper).Set("uSoft", mark.soft);
        Paint(skinChart, brush, WHOLE);
    }

    void PaintRelief()
    {
        const auto& [eye, mouth, skin] = std::tie(recipe.eye, recipe.mouth, recipe.skin);
        Material brush = Brush("relief").SetTexture("uPigment", pigment.ColorTexture());
        brush.Set("uScale", skin.scales).Set("uRelief", skin.relief).Set("uLine", skin.line);
        brush.Set("uGill", recipe.gill.at).Set("uSlits", recipe.gill.slits).Set("uWinged", body.Winged() ? 1 : 0);
        brush.Set("uEyeAt", Vec3(eye.at, body.Surface(eye.at, eye.level).y, eye.size / 2));
        brush.Set("uMouth", Vec4(mouth.from, mouth.to, mouth.level, mouth.gape)).Set("uTeeth", mouth.teeth);
        brush.Set("uLips", mouth.lips).Set("uLipColor", mouth.color.value_or(Color::CLEAR));
        Paint(skinChart, brush, FishAtlas::SKIN, BLEED);
    }

    void PaintFin(const FinRecipe& fin, const Rect& field)
    {
        Material brush = Brush("fin").SetTexture("uPigment", pigment.ColorTexture());
        brush.Set("uRays", fin.rays).Set("uNotch", fin.notch).Set("uSpiny", fin.spiny).Set("uSize", fin.size);
        brush.Set("uColor", fin.color).Set("uTip", fin.tip).Set("uRim", fin.rim.value_or(Color::CLEAR));
        brush.Set("uSpots", fin.spots.value_or(Color::CLEAR)).Set("uBands", fin.bands.value_or(Color::CLEAR));
        brush.Set("uBars", fin.bars.value_or(Color::CLEAR));
        Mesh chart(FinChart(FinSheet(fin, body)));
        Paint(chart, brush, field, BLEED);
    }

    void PaintEye()
    {
        Mesh chart(Grid(1, 1));
        Paint(chart, Brush("eye").Set("uIris", recipe.eye.iris), FishAtlas::EYE, BLEED);
    }

    const FishRecipe& recipe;
    FishBody body;
    Mesh skinChart;
    RenderTarget pigment;
    Texture& atlas;
    int next = 0;
};

/// A skin a few texels across, painted a layer at a time to ready the brushes.
struct Warming {
    std::unique_ptr<Texture> atlas;
    std::optional<SkinPainter> painter;
};
std::shared_ptr<Warming> warming;
/// Whether the catalogue lacks a species that every brush paints.
bool nothingToWarm = false;
const ResetOnShutdown resetWarming{warming, nothingToWarm};

/// A skin that is painted a layer at a time.
struct SkinWork {
    /// The painter holds a reference to the recipe, which must outlive it.
    FishRecipe recipe;
    std::optional<SkinPainter> painter;
};

} // namespace

std::shared_ptr<Texture> MakeFishSkin(const FishRecipe& recipe, int width)
{
    return Texture::Stepwise(width, width / 2, FISH_SKIN_OPTIONS, [recipe](Texture& atlas) {
        auto work = std::make_shared<SkinWork>(recipe);
        work->painter.emplace(work->recipe, atlas);
        return [work] {
            if (!work->painter) return false;
            if (work->painter->PaintNext()) return true;
            work->painter.reset();
            // A skin that is painted ahead paints a layer a frame, which keeps them meanwhile.
            ForgetProgramsOnceIdle({BrushPrograms().begin(), BrushPrograms().end()}, BRUSHES_KEPT_SECONDS);
            return false;
        };
    });
}

bool WarmSkinBrushes()
{
    if (nothingToWarm) return true;
    if (!warming && BrushesReady()) {
        // A skin is due soon, so brushes that were about to go for want of use stay.
        for (const std::string& program : BrushPrograms()) Shader::CountAsUsed(program);
        return true;
    }
    if (!warming) {
        // A species with marks and fins, so that every brush paints.
        const auto ids = FishCatalog::Ids();
        const auto full = std::ranges::find_if(ids, [](uint32_t id) {
            const FishRecipe& recipe = *FishCatalog::Find(id);
            return !recipe.skin.marks.empty() && !recipe.fins.empty();
        });
        if (full == ids.end()) return nothingToWarm = true;
        warming = std::make_shared<Warming>();
        warming->atlas = std::make_unique<Texture>(8, 4, FISH_SKIN_OPTIONS);
        warming->painter.emplace(*FishCatalog::Find(*full), *warming->atlas);
    }
    if (warming->painter->PaintNext()) return false;
    warming.reset();
    // Room may have been made while they were readied.
    return BrushesReady();
}

} // namespace tw
