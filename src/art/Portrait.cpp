/*
 * Collects meshes with their materials and places, and renders them into a bitmap with a soft glow
 * behind. Render first has Frame fit a viewpoint around all vertices, then draws the pieces and
 * lays the glow under the result. Prepare does the slow building beforehand, so that a caller can
 * spread it over several calls.
 */
#include "art/Portrait.h"

#include <glm/gtx/transform.hpp>

#include <limits>

namespace tw {
namespace {

constexpr float MARGIN = 1.06f;
constexpr float DISTANCE = 20;
constexpr Color BACKLIGHT = Color::FromHex(0xD6F2FF, 0.5f);
constexpr float BACKLIGHT_REACH = 0.008f;

/// Gives each value the mean of those around it, along lines of `count` values that are `stride` apart.
void Blur(std::vector<float>& values, size_t stride, int count, int radius)
{
    // Reads from a copy, as values already blurred would otherwise leak into their neighbours'
    // sums.
    const std::vector<float> sharp = values;
    for (size_t i = 0; i < values.size(); ++i) {
        // In a picture 4 wide and 3 high, value 6 with stride 1 has place 2 on the line that
        // starts at 4; with stride 4 and count 3 it has place 1 in the column that starts at 2.
        const int place = int(i / stride) % count;
        const float* line = &sharp[i - place * stride];
        float sum = 0;
        for (int other = std::max(place - radius, 0); other <= std::min(place + radius, count - 1); ++other)
            sum += line[other * stride];
        // The divisor stays the same at the ends of a line, so places beyond the picture count as
        // 0 and the glow fades there.
        values[i] = sum / float(2 * radius + 1);
    }
}

/// A faint glow around the outline, without which a dark model is lost on the interface's navy.
void AddBacklight(Bitmap& picture)
{
    std::vector<float> glow(size_t(picture.width) * picture.height);
    for (size_t i = 0; i < glow.size(); ++i) glow[i] = float(picture.pixels[i * 4 + 3]) / 255;
    // Rounded up, so that small icons glow too: a width of 160 gives 1.28 and so a radius of 2.
    const int radius = int(std::ceil(float(picture.width) * BACKLIGHT_REACH));
    Blur(glow, 1, picture.width, radius);
    Blur(glow, picture.width, picture.height, radius);

    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float light = glow[y * picture.width + x] * BACKLIGHT.a;
            if (light == 0) continue;
            const Color model = picture.Get(x, y);
            // The model lies over the glow: alpha 0.5 over light 0.2 gives 0.6, of which the
            // model's colour has 0.5 / 0.6. Pixels without light were skipped, so alpha is above 0
            // in the division.
            const float alpha = model.a + light * (1 - model.a);
            picture.Set(x, y, Lerp(BACKLIGHT, model, model.a / alpha).WithAlpha(alpha));
        }
    }
}

} // namespace

Portrait& Portrait::Add(std::shared_ptr<Mesh> mesh, Material material, Quat rotation, Vec3 position)
{
    pieces.push_back({std::move(mesh), std::move(material), glm::translate(position) * glm::mat4_cast(rotation)});
    return *this;
}

Bitmap Portrait::Render(glm::ivec2 pixels) const
{
    const Viewpoint viewpoint = Frame(float(pixels.x) / float(pixels.y));
    Bitmap picture = DrawToBitmap(pixels.x, pixels.y, [&] {
        for (const Piece& piece : pieces) DrawMesh(*piece.mesh, piece.material, piece.place, viewpoint);
    });
    AddBacklight(picture);
    return picture;
}

void Portrait::Prepare() const
{
    for (const Piece& piece : pieces) {
        // Data and Id are called for their side effect alone, which is to build the mesh and the
        // texture.
        piece.mesh->Data();
        for (const auto& [sampler, texture] : piece.material.textures) texture->Id();
    }
}

Viewpoint Portrait::Frame(float aspect) const
{
    constexpr float FAR_AWAY = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex sets both corners.
    Rect outline{Vec2(FAR_AWAY), Vec2(-FAR_AWAY)};
    for (const Piece& piece : pieces) {
        for (const Vertex& vertex : piece.mesh->Data().vertices) {
            const Vec2 point = piece.place * Vec4(vertex.position, 1);
            outline = {glm::min(outline.min, point), glm::max(outline.max, point)};
        }
    }
    // The height must also leave room for the width: an outline of 4 by 1 at aspect 2 needs 2, and
    // 2.12 with the margin. Seen from 20 away that is an angle of about 0.106 radians, or 6
    // degrees.
    const float height = std::max(outline.Size().y, outline.Size().x / aspect) * MARGIN;
    return Viewpoint::LookAt({outline.Center(), -DISTANCE}, {outline.Center(), 0}, glm::degrees(height / DISTANCE),
                             aspect, DISTANCE / 2, DISTANCE * 2);
}

} // namespace tw
