#include "engine/gfx/Gpu.h"

#include "core/Shutdown.h"

#include <GLES3/gl3.h>

#include <set>
#include <stdexcept>
#include <utility>

namespace tw {

namespace {
using enum GpuObject::Kind;

struct Registry {
    std::set<std::pair<GpuObject::Kind, GLuint>> objects;
    bool open = false;
};

Registry registry;
int currentGeneration = 1;
GLsync handedOver = nullptr;
int handedOverGeneration = 0;
long drawCalls = 0;

/// A sync object goes with its context, so one from before a shutdown is gone already.
void DropHandedOver()
{
    if (handedOver && handedOverGeneration == currentGeneration) glDeleteSync(handedOver);
    handedOver = nullptr;
}
const ResetOnShutdown reset{drawCalls};

GLuint Create(GpuObject::Kind kind)
{
    GLuint id = 0;
    switch (kind) {
    case TEXTURE: glGenTextures(1, &id); break;
    case BUFFER: glGenBuffers(1, &id); break;
    case VERTEX_ARRAY: glGenVertexArrays(1, &id); break;
    case FRAMEBUFFER: glGenFramebuffers(1, &id); break;
    case RENDERBUFFER: glGenRenderbuffers(1, &id); break;
    case SAMPLER: glGenSamplers(1, &id); break;
    case PROGRAM: id = glCreateProgram(); break;
    }
    return id;
}

void Delete(GpuObject::Kind kind, GLuint id)
{
    switch (kind) {
    case TEXTURE: glDeleteTextures(1, &id); break;
    case BUFFER: glDeleteBuffers(1, &id); break;
    case VERTEX_ARRAY: glDeleteVertexArrays(1, &id); break;
    case FRAMEBUFFER: glDeleteFramebuffers(1, &id); break;
    case RENDERBUFFER: glDeleteRenderbuffers(1, &id); break;
    case SAMPLER: glDeleteSamplers(1, &id); break;
    case PROGRAM: glDeleteProgram(id); break;
    }
}

void ReleaseAll()
{
    for (const auto& [kind, id] : registry.objects) Delete(kind, id);
    registry = {};
    DropHandedOver();
    ++currentGeneration;
}
} // namespace

GpuObject::GpuObject(Kind kind) : kind(kind), id(Create(kind)), generation(currentGeneration)
{
    if (id == 0) throw std::runtime_error("cannot draw without a graphics context");
    if (!std::exchange(registry.open, true)) AtShutdown(ReleaseAll);
    registry.objects.emplace(kind, id);
}

GpuObject::GpuObject(GpuObject&& other) noexcept
{
    *this = std::move(other);
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept
{
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(generation, other.generation);
    return *this;
}

GpuObject::~GpuObject()
{
    if (!*this) return;
    registry.objects.erase({kind, id});
    Delete(kind, id);
}

unsigned GpuObject::Id() const
{
    return generation == currentGeneration ? id : 0;
}

void Gpu::Clear(std::optional<Color> color, bool depth)
{
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The stencil shares its words with the depth, and sparing it would mean reading them all.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Gpu::CountDrawCall()
{
    ++drawCalls;
}

long Gpu::DrawCalls()
{
    return drawCalls;
}

bool Gpu::IsSoftware()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Gpu::Flush()
{
    glFlush();
}

void Gpu::Finish()
{
    glFinish();
}

void Gpu::HandOver()
{
    DropHandedOver();
    handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    handedOverGeneration = currentGeneration;
    glFlush();
}

bool Gpu::HandedOverIsDrawn()
{
    if (!handedOver || handedOverGeneration != currentGeneration) return true;
    const GLenum state = glClientWaitSync(handedOver, 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

} // namespace tw
