/*
 * Turns a GLSL file into a linked GL program and keeps the shared programs in a map under their
 * full names. A Source joins the file and its includes into one text, which is compiled once for
 * each stage; after linking, the active uniforms are stored by name with the location and type
 * that Set needs. Uses are both numbered by one counter and timed, and the functions that forget
 * old programs go by these marks.
 */
#include "engine/gfx/Shader.h"

#include "core/Assets.h"
#include "core/Shutdown.h"
#include "platform/Heap.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <set>

namespace tw {

namespace {
// GLSL ES wants the version line before anything else, so this goes in front of the defines too.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      "precision highp sampler2D;\n";

/// A shader's text with its includes in place, and where each line of it came from.
class Source {
public:
    explicit Source(const std::string& file) { Include(file); }

    const std::string& Text() const { return text; }

    /// Turns the compiler's "0:12(3): reason" into an error that names the file and its own line.
    [[noreturn]] void Fail(const std::string& log) const
    {
        size_t line = 0;
        // Without a "0:" in the log, find gives npos; the clamp then points sscanf at the
        // terminating null, it reads nothing, and the whole log is reported against the main file.
        const size_t start = std::min(log.find("0:"), log.size());
        if (std::sscanf(log.c_str() + start, "0:%zu", &line) != 1 || line < 1 || line > origins.size())
            throw AssetError(files.front(), Trim(log));
        const std::string_view message = Split(std::string_view(log).substr(start), '\n').front();
        // For "0:12(3): reason" the line is 12, its origin is origins[11], and what follows the
        // first space is "reason". A message without a space stays whole, as npos + 1 is 0.
        const Origin& origin = origins[line - 1];
        throw AssetError(files[origin.file], origin.line, message.substr(message.find(' ') + 1));
    }

private:
    struct Origin {
        size_t file;
        int line;
    };

    void Include(const std::string& file)
    {
        // A file goes in at its first include and later ones add nothing. It is listed before its
        // own lines are read, so files that include each other come to an end too.
        if (std::ranges::find(files, file) != files.end()) return;
        Origin origin{files.size(), 0};
        files.push_back(file);
        const std::string content = Assets::Read(file);
        for (const std::string_view line : Split(content, '\n')) {
            ++origin.line;
            if (line.starts_with("#include")) {
                const auto pieces = Split(line, '"');
                const std::string included = pieces.size() == 3 ? fmt::format("shaders/{}", pieces[1]) : "";
                if (included.empty() || !Assets::Exists(included))
                    throw AssetError(file, origin.line, "no such file to include");
                Include(included);
            } else {
                // Text and origins grow together, so line n of the text came from origins[n - 1].
                // An include line adds to neither by itself.
                text.append(line).push_back('\n');
                origins.push_back(origin);
            }
        }
    }

    std::string text;
    std::vector<std::string> files;
    std::vector<Origin> origins;
};

template <class GetLog>
std::string ReadLog(GLuint object, GetLog getLog)
{
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    return log.data();
}

void AttachStage(GLuint program, GLenum stage, const std::string& defines, const Source& source)
{
    const std::string text = fmt::format("{}#define {}\n{}#line 1\n{}", PREAMBLE,
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, source.Text());
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on until the program goes.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) source.Fail(ReadLog(shader, glGetShaderInfoLog));
}

struct UniformWriter {
    GLint location;
    GLenum type;

    // GL refuses an integer call for a float uniform, so an int 1 is sent to one as 1.0f.
    void operator()(int v) const { type == GL_FLOAT ? glUniform1f(location, float(v)) : glUniform1i(location, v); }
    void operator()(float v) const { glUniform1f(location, v); }
    void operator()(Vec2 v) const { glUniform2f(location, v.x, v.y); }
    void operator()(Vec3 v) const { glUniform3f(location, v.x, v.y, v.z); }
    void operator()(Vec4 v) const { glUniform4f(location, v.x, v.y, v.z, v.w); }
    void operator()(const Mat4& m) const { glUniformMatrix4fv(location, 1, GL_FALSE, &m[0].x); }

    void operator()(Color c) const
    {
        type == GL_FLOAT_VEC3 ? glUniform3f(location, c.r, c.g, c.b) : glUniform4f(location, c.r, c.g, c.b, c.a);
    }

    void operator()(const std::vector<Vec4>& list) const
    {
        if (!list.empty()) glUniform4fv(location, GLsizei(list.size()), &list.front().x);
    }
};

StringMap<Shader>& SharedPrograms()
{
    static StringMap<Shader> shaders;
    return shaders;
}

long uses = 0;
const ResetOnShutdown reset{uses};

std::set<std::string, std::less<>>& ForgottenToMakeRoom()
{
    static std::set<std::string, std::less<>> names;
    return names;
}
} // namespace

Shader& Shader::Named(std::string_view name)
{
    StringMap<Shader>& shaders = SharedPrograms();
    if (const auto found = shaders.find(name); found != shaders.end()) return found->second;
    if (shaders.empty()) AtShutdown([] { SharedPrograms().clear(); });
    // The program is compiled before it enters the map, so if that throws, nothing is stored and
    // the next call tries again.
    Shader& shader = shaders.emplace(name, Shader(name)).first->second;
    // Made to be used, so it counts as used now.
    shader.usedAt = ++uses;
    shader.usedTime = std::chrono::steady_clock::now();
    return shader;
}

void Shader::Forget(std::string_view name)
{
    StringMap<Shader>& shaders = SharedPrograms();
    if (const auto found = shaders.find(name); found != shaders.end()) shaders.erase(found);
}

bool Shader::IsShared(std::string_view name)
{
    return SharedPrograms().contains(name);
}

long Shader::Uses()
{
    return uses;
}

void Shader::ForgetUnusedSince(std::string_view name, long mark)
{
    StringMap<Shader>& shaders = SharedPrograms();
    // With a mark of 7, a program last used at 7 or earlier goes and one used at 8 stays, as the
    // counter is raised before it is stored.
    if (const auto found = shaders.find(name); found != shaders.end() && found->second.usedAt <= mark)
        shaders.erase(found);
}

void Shader::CountAsUsed(std::string_view name)
{
    StringMap<Shader>& shaders = SharedPrograms();
    if (const auto found = shaders.find(name); found != shaders.end()) {
        found->second.usedAt = ++uses;
        found->second.usedTime = std::chrono::steady_clock::now();
    }
}

void Shader::ForgetToMakeRoom(std::string_view name)
{
    ForgottenToMakeRoom().emplace(name);
}

void Shader::MakeRoom()
{
    for (const std::string& name : ForgottenToMakeRoom()) Forget(name);
}

void Shader::ForgetIdle(std::chrono::steady_clock::duration idle)
{
    const auto since = std::chrono::steady_clock::now() - idle;
    std::erase_if(SharedPrograms(), [&](const auto& entry) { return entry.second.usedTime < since; });
}

Shader::Shader(std::string_view name)
{
    const std::vector<std::string_view> words = Words(name);
    // "standard TEXTURED" reads shaders/standard.glsl and puts "#define TEXTURED" before it in
    // both stages.
    const Source source(fmt::format("shaders/{}.glsl", words.empty() ? name : words.front()));
    std::string defines;
    for (size_t i = 1; i < words.size(); ++i) defines += fmt::format("#define {}\n", words[i]);

    AttachStage(program.Id(), GL_VERTEX_SHADER, defines, source);
    AttachStage(program.Id(), GL_FRAGMENT_SHADER, defines, source);
    // Mesa keeps a megabyte for each program and writes to little of it. The rest costs nothing if it is on fresh
    // pages.
    Heap::Trim();
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) source.Fail(ReadLog(program.Id(), glGetProgramInfoLog));
    FindUniforms();
}

void Shader::FindUniforms()
{
    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), i, name.size(), nullptr, &length, &type, name.data());
        std::string_view key = name.data();
        // GL reports an array under its first element, such as "lights[0]". It is stored as
        // "lights", while the location is asked for under the reported name.
        if (key.ends_with("[0]")) key.remove_suffix(3);
        slots.emplace(key, Slot{glGetUniformLocation(program.Id(), name.data()), type});
    }
}

void Shader::Use() const
{
    glUseProgram(program.Id());
    usedAt = ++uses;
    usedTime = std::chrono::steady_clock::now();
}

void Shader::Set(std::string_view uniform, const Uniform& value) const
{
    // Slots hold the active uniforms, so one that the compiler dropped as unused is passed over
    // like an unknown name. The value goes to whichever program is in use, so Use must have come
    // first.
    if (const auto slot = slots.find(uniform); slot != slots.end())
        std::visit(UniformWriter{slot->second.location, slot->second.type}, value);
}

} // namespace tw
