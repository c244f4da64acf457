#include "engine/gfx/Mesh.h"

#include "engine/gfx/Gpu.h"

#include <GLES3/gl3.h>
#include <glm/gtx/transform.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace tw {

namespace {
Vec3 UnitOrUp(Vec3 direction)
{
    const float length = glm::length(direction);
    return length > 0 ? direction / length : Vec3(0, 1, 0);
}

void DeclareAttribute(GLuint location, int floats, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Upload(GLenum target, const GpuObject& buffer, const std::vector<T>& items)
{
    glBindBuffer(target, buffer.Id());
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}
} // namespace

uint32_t MeshData::Add(const Vertex& vertex)
{
    vertices.push_back(vertex);
    return uint32_t(vertices.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

MeshData& MeshData::Append(const MeshData& other)
{
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

MeshData& MeshData::Transform(const Mat4& matrix)
{
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = UnitOrUp(forNormals * vertex.normal);
    }
    if (glm::determinant(matrix) < 0) std::ranges::reverse(indices);
    return *this;
}

MeshData& MeshData::Place(Vec3 position, Vec3 degrees, Vec3 scale)
{
    return Transform(glm::translate(position) * glm::mat4_cast(FromEuler(degrees)) * glm::scale(scale));
}

MeshData& MeshData::Paint(Color color)
{
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

MeshData& MeshData::RecalculateNormals()
{
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(vertex.normal);
    return *this;
}

Bounds Bounds::CarriedBy(const Mat4& matrix) const
{
    Bounds carried{Vec3(INFINITY), Vec3(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 moved = matrix * Vec4(Corner(corner), 1);
        carried = {glm::min(carried.min, moved), glm::max(carried.max, moved)};
    }
    return carried;
}

bool Bounds::OutsideClip(const Mat4& toClip) const
{
    std::array<int, 6> beyond{};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 at = toClip * Vec4(Corner(corner), 1);
        for (int axis = 0; axis < 3; ++axis) {
            beyond[size_t(2 * axis)] += at[axis] < -at.w ? 1 : 0;
            beyond[size_t(2 * axis + 1)] += at[axis] > at.w ? 1 : 0;
        }
    }
    return std::ranges::any_of(beyond, [](int corners) { return corners == 8; });
}

Bounds MeshData::Extent() const
{
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

const MeshData& Mesh::Data()
{
    if (builder) data = std::exchange(builder, nullptr)();
    return data;
}

MeshData& Mesh::Edit()
{
    Data();
    changed = true;
    return data;
}

void Mesh::CreateBuffers()
{
    vertexArray = GpuObject(GpuObject::Kind::VERTEX_ARRAY);
    vertexBuffer = GpuObject(GpuObject::Kind::BUFFER);
    indexBuffer = GpuObject(GpuObject::Kind::BUFFER);
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    DeclareAttribute(0, 3, offsetof(Vertex, position));
    DeclareAttribute(1, 3, offsetof(Vertex, normal));
    DeclareAttribute(2, 2, offsetof(Vertex, uv));
    DeclareAttribute(3, 4, offsetof(Vertex, color));
    changed = true;
}

bool Mesh::IsEmpty()
{
    return vertexArray && !changed ? indexCount == 0 : Data().indices.empty();
}

void Mesh::Submit(IndexRange range)
{
    if (IsEmpty()) return;
    if (!vertexArray) CreateBuffers();
    glBindVertexArray(vertexArray.Id());
    if (std::exchange(changed, false)) {
        Upload(GL_ARRAY_BUFFER, vertexBuffer, data.vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, data.indices);
        indexCount = int(data.indices.size());
        if (forgetful) data = {};
    }
    const uint32_t end = std::min(uint32_t(indexCount), range.End());
    const uint32_t piece = pieceTriangles > 0 ? 3 * uint32_t(pieceTriangles) : UINT32_MAX;
    for (uint32_t first = range.first; first < end; first += std::min(piece, end - first)) {
        if (first > range.first) Gpu::Finish();
        const auto offset = reinterpret_cast<const void*>(first * sizeof(uint32_t));
        glDrawElements(GL_TRIANGLES, GLsizei(std::min(piece, end - first)), GL_UNSIGNED_INT, offset);
        Gpu::CountDrawCall();
    }
    glBindVertexArray(0);
}

} // namespace tw
