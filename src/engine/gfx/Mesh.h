#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/gfx/Gpu.h"

#include <functional>
#include <vector>

namespace tw {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;
};

/// An upright box in space.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    /// One of the eight, by the bits of `index`: 1 for the greatest x, 2 for y, 4 for z.
    Vec3 Corner(int index) const
    {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    /// The upright box round this one as the matrix carries it.
    Bounds CarriedBy(const Mat4& matrix) const;
    /// Whether the box lies wholly beyond one of the planes of the clip space that the matrix leads into.
    bool OutsideClip(const Mat4& toClip) const;
};

/// A run of a mesh's triangles, by the place of the first one's first corner in the mesh's indices and the number of
/// indices. The whole mesh by default.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = UINT32_MAX;

    /// One past the last index, or the greatest index for a range that runs to the end.
    uint32_t End() const { return count > UINT32_MAX - first ? UINT32_MAX : first + count; }
};

/// Triangles. Seen from its front, a triangle runs clockwise: the front is where cross(b - a, c - a) points.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Returns the new vertex's index.
    uint32_t Add(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    MeshData& Append(const MeshData& other);
    MeshData& Transform(const Mat4& matrix);

    /// Scales, then turns by the Euler angles, then moves.
    MeshData& Place(Vec3 position, Vec3 degrees = {}, Vec3 scale = Vec3(1));
    MeshData& Paint(Color color);

    /// Gives each vertex the mean normal of its triangles.
    MeshData& RecalculateNormals();

    Bounds Extent() const;
};

/// Triangles that can be drawn. They reach the graphics side when first drawn, and again after an edit.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : data(std::move(data)) {}

    /// The builder runs only once the triangles are needed.
    explicit Mesh(std::function<MeshData()> builder) : builder(std::move(builder)) {}

    const MeshData& Data();

    /// Whether a builder given at construction has run.
    bool Built() const { return !builder; }

    /// The data, to be changed before the next draw.
    MeshData& Edit();

    /// Lets the triangles go from memory once they are on the graphics side, where they take as much room again. For
    /// a mesh that is never read or edited after its first draw; after a shutdown it draws nothing.
    void ForgetDataOnceUploaded() { forgetful = true; }

    /// Draws at most this many triangles a call, and waits for each call to be done before the next. A software
    /// renderer holds what it has worked out for every triangle of a call until the call is done, which for a large
    /// mesh is megabytes. 0 draws them all at once.
    void DrawInPieces(int triangles) { pieceTriangles = triangles; }

    /// Whether there is nothing to draw, which a mesh that forgot its triangles knows without them.
    bool IsEmpty();

    /// Issues the draw call with the program and the state that are current, for the triangles in the range.
    void Submit(IndexRange range = {});

private:
    void CreateBuffers();

    MeshData data;
    std::function<MeshData()> builder;
    bool changed = true;
    bool forgetful = false;
    int indexCount = 0;
    int pieceTriangles = 0;
    GpuObject vertexArray;
    GpuObject vertexBuffer;
    GpuObject indexBuffer;
};

} // namespace tw
