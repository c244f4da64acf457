/*
 * Collects quads into few draw calls while keeping what overlaps in the order of painting. Begin
 * resets everything for a target size, Add puts each quad into a batch, and Draw uploads the
 * batches and draws them. Add works with a grid of cells that remember the last batch drawn over
 * them, so a quad may join an earlier batch as long as nothing under it is drawn later. Cells hold
 * a batch's index plus one, with 0 for none; order lists the indices as they are drawn, and place
 * is its inverse.
 */
#include "engine/paint/Batcher.h"

#include "engine/gfx/Shader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace tw {

namespace {
constexpr std::array<uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

void DeclareAttribute(GLuint index, GLint count, GLenum type, size_t offset)
{
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Batcher::Corner),
                          reinterpret_cast<const void*>(offset));
}
} // namespace

void Batcher::Begin(glm::ivec2 pixelSize)
{
    size = pixelSize;
    columns = size.x / CELL + 1;
    lastBatchOfCell.assign(size_t(columns) * (size.y / CELL + 1), 0);
    lastFilteredOfCell.assign(lastBatchOfCell.size(), 0);
    // The batches stay and only their quads go, so their memory serves again; batchCount tells how
    // many are in use.
    for (Batch& batch : batches) {
        batch.nearest.clear();
        batch.filtered.clear();
    }
    batchCount = 0;
    order.clear();
    place.clear();
    diverted = nullptr;
}

void Batcher::Add(Kind kind, const Quad& quad, const Rect& bounds)
{
    if (diverted) return diverted->push_back({kind, quad, bounds});
    // Only pixels whose centres lie inside are drawn, so quads that merely touch do not overlap.
    constexpr float INSET = 0.25f;
    // A quad from 10 to 20 covers the pixels 10 to 19. The bounds must lie within the size given
    // to Begin, because the cells are not clamped.
    const glm::ivec2 first = glm::ivec2(bounds.min + INSET) / CELL;
    const glm::ivec2 last = glm::ivec2(bounds.max - INSET) / CELL;

    // The place in the order of the last batch drawn under the quad, plus one; none is 0.
    size_t after = 0;
    for (int y = first.y; y <= last.y; ++y) {
        const uint16_t* row = lastBatchOfCell.data() + y * columns;
        for (int x = first.x; x <= last.x; ++x)
            if (row[x] != 0) after = std::max<size_t>(after, place[row[x] - 1U] + 1U);
    }
    // The search starts at the topmost batch under the quad, not after it: within a batch, later
    // quads are drawn over earlier ones of the same list. Any batch further on is drawn later
    // still and will do as well.
    size_t at = after == 0 ? 0 : after - 1;
    while (at < order.size() && !batches[order[at]].kind.SharesBatch(kind)) ++at;
    if (at == order.size()) {
        // The new batch goes right above what the quad covers, not to the end. With the order 0, 1
        // and only batch 0 underneath, the order becomes 0, 2, 1, and the places from there on are
        // written anew. Cells need no change, as they hold indices and not places.
        at = after;
        const auto added = uint16_t(batchCount);
        if (++batchCount > batches.size()) batches.emplace_back();
        batches[added].kind = kind;
        order.insert(order.begin() + std::ptrdiff_t(at), added);
        place.push_back(0);
        for (size_t i = at; i < order.size(); ++i) place[order[i]] = uint16_t(i);
    }
    const uint16_t index = order[at];
    // A cell's batches are drawn ever later, so a filtered quad of this batch in any of the cells would show there.
    bool nearest = kind.nearest;
    // Draw takes a batch's nearest quads before its filtered ones. A nearest quad over a filtered
    // one of the same batch would end up beneath it, so it joins the filtered list instead.
    if (nearest && !batches[index].filtered.empty()) {
        const auto mark = uint16_t(index + 1);
        for (int y = first.y; nearest && y <= last.y; ++y) {
            const uint16_t* row = lastFilteredOfCell.data() + y * columns;
            nearest = std::find(row + first.x, row + last.x + 1, mark) == row + last.x + 1;
        }
    }
    (nearest ? batches[index].nearest : batches[index].filtered).push_back(quad);
    for (int y = first.y; y <= last.y; ++y) {
        uint16_t* row = lastBatchOfCell.data() + y * columns;
        std::fill(row + first.x, row + last.x + 1, uint16_t(index + 1));
    }
    // Only a batch with a texture has quads that read the nearest texel.
    if (nearest || !kind.texture) return;
    for (int y = first.y; y <= last.y; ++y) {
        uint16_t* row = lastFilteredOfCell.data() + y * columns;
        std::fill(row + first.x, row + last.x + 1, uint16_t(index + 1));
    }
}

void Batcher::Draw()
{
    if (batchCount == 0) return;
    // A texture may draw in order to fill itself, so all of them exist before any state is set.
    for (const Batch& batch : std::span(batches.data(), batchCount))
        if (batch.kind.texture) batch.kind.texture->Id();

    // Bound before Upload, because the vertex array records the index buffer and the attributes
    // that are set there.
    glBindVertexArray(vertexArray.Id());
    Upload();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Colours are expected premultiplied, so the source is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!nearestSampler) {
        nearestSampler = GpuObject(GpuObject::Kind::SAMPLER);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(nearestSampler.Id(), filter, GL_NEAREST);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(nearestSampler.Id(), wrap, GL_CLAMP_TO_EDGE);
    }
    // Every change of sampler costs the driver work on the game's thread, so it changes only when it must.
    GLuint sampler = 0;
    // Runs on over all batches in the order in which Upload wrote them, nearest before filtered.
    // After 3 nearest quads, the filtered ones start at index 18.
    size_t firstIndex = 0;
    for (const uint16_t id : order) {
        const Batch& batch = batches[id];
        const Kind& kind = batch.kind;
        const Shader& shader = Shader::Named(kind.texture ? "paint TEXTURED" : "paint");
        shader.Use();
        shader.Set("uTargetSize", Vec2(size));
        if (kind.texture) kind.texture->Bind(0);
        kind.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        for (const bool nearest : {true, false}) {
            const size_t count = (nearest ? batch.nearest : batch.filtered).size() * QUAD_INDICES.size();
            if (count == 0) continue;
            // Sampler 0 hands filtering back to the texture's own settings. Batches without a
            // texture leave the sampler as it is.
            if (const GLuint wanted = nearest ? nearestSampler.Id() : 0; kind.texture && wanted != sampler)
                glBindSampler(0, sampler = wanted);
            glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
            Gpu::CountDrawCall();
            firstIndex += count;
        }
    }
    // A sampler left bound would override the filtering of whatever texture is drawn from this
    // unit next.
    if (sampler != 0) glBindSampler(0, 0);
    glBindVertexArray(0);
}

void Batcher::Upload()
{
    size_t total = 0;
    // Batches beyond batchCount are counted too, but Begin has emptied them.
    for (const Batch& batch : batches) total += batch.Size();
    // Makes twice what is needed, so a slowly growing count does not rebuild the indices each
    // time: 100 quads make indices for 200.
    if (total > indexedQuads) UploadIndices(total * 2);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // Asking for new storage without data lets the driver leave the old one to draws that still
    // read it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(total * sizeof(Quad)), nullptr, GL_STREAM_DRAW);
    GLintptr offset = 0;
    for (const uint16_t id : order) {
        for (const std::vector<Quad>* quads : {&batches[id].nearest, &batches[id].filtered}) {
            const auto bytes = GLsizeiptr(quads->size() * sizeof(Quad));
            glBufferSubData(GL_ARRAY_BUFFER, std::exchange(offset, offset + bytes), bytes, quads->data());
        }
    }
    // Each pointer takes the buffer bound at this moment, so these calls must follow the binding
    // above.
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(Corner, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
}

void Batcher::UploadIndices(size_t quadCount)
{
    std::vector<uint32_t> indices;
    // Each quad has four corners of its own, so quad 1 gets 4, 5, 6, 4, 6, 7.
    for (uint32_t quad = 0; quad < quadCount; ++quad)
        for (const uint32_t corner : QUAD_INDICES) indices.push_back(quad * 4 + corner);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    indexedQuads = quadCount;
}

} // namespace tw
