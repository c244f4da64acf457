#include "art/Portrait.h"

#include <glm/gtx/transform.hpp>

#include <limits>

namespace tw {
namespace {

constexpr float MARGIN = 1.06f;
constexpr float DISTANCE = 20;

} // namespace

Portrait& Portrait::Add(std::shared_ptr<Mesh> mesh, Material material, Quat rotation, Vec3 position)
{
    pieces.push_back({std::move(mesh), std::move(material), glm::translate(position) * glm::mat4_cast(rotation)});
    return *this;
}

Bitmap Portrait::Render(glm::ivec2 pixels) const
{
    const Viewpoint viewpoint = Frame(float(pixels.x) / float(pixels.y));
    return DrawToBitmap(pixels.x, pixels.y, [&] {
        for (const Piece& piece : pieces) DrawMesh(*piece.mesh, piece.material, piece.place, viewpoint);
    });
}

Viewpoint Portrait::Frame(float aspect) const
{
    constexpr float FAR_AWAY = std::numeric_limits<float>::max();
    Rect outline{Vec2(FAR_AWAY), Vec2(-FAR_AWAY)};
    for (const Piece& piece : pieces) {
        for (const Vertex& vertex : piece.mesh->Data().vertices) {
            const Vec2 point = piece.place * Vec4(vertex.position, 1);
            outline = {glm::min(outline.min, point), glm::max(outline.max, point)};
        }
    }
    const float height = std::max(outline.Size().y, outline.Size().x / aspect) * MARGIN;
    return Viewpoint::LookAt({outline.Center(), -DISTANCE}, {outline.Center(), 0}, glm::degrees(height / DISTANCE),
                             aspect, DISTANCE / 2, DISTANCE * 2);
}

} // namespace tw
