#include "engine/paint/PictureFolder.h"

#include "core/Log.h"
#include "core/Shutdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace tw {

namespace {
namespace fs = std::filesystem;

constexpr std::string_view EXTENSION = ".picture";
constexpr std::string_view PART = ".part";
constexpr size_t STAMP_DIGITS = 16;
constexpr std::array<char, 4> MAGIC{'T', 'W', 'P', '1'};
constexpr size_t HEADER_BYTES = MAGIC.size() + 2 * sizeof(uint32_t);
/// About what a few window sizes of every map's view and every model's icon take.
constexpr uintmax_t MOST_BYTES = uintmax_t(48) << 20U;

struct Kept {
    glm::ivec2 sides{};
    uintmax_t bytes = 0;
    uint64_t lastUsed = 0;
};

struct Folder {
    fs::path path;
    /// By file name.
    std::map<std::string, Kept, std::less<>> pictures;
    uintmax_t bytes = 0;
    uint64_t uses = 0;
    bool failedToWrite = false;
};

std::optional<Folder> folder;
const ResetOnShutdown reset{folder};

/// FNV-1a, which is enough to tell one build and its files from another.
class Hash {
public:
    void Add(std::string_view bytes)
    {
        for (const char byte : bytes) value = (value ^ uint8_t(byte)) * 0x100000001b3;
    }
    void Add(uintmax_t number) { Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
    uint64_t Value() const { return value; }

private:
    uint64_t value = 0xcbf29ce484222325;
};

void AddFile(Hash& hash, const fs::path& file, const fs::path& shownAs)
{
    hash.Add(shownAs.generic_string());
    hash.Add(fs::file_size(file));
    hash.Add(uintmax_t(fs::last_write_time(file).time_since_epoch().count()));
}

/// Names the program and every file beneath the folders, with their sizes and times: a new build or an edited file
/// gives another name.
std::string Stamp(const std::vector<fs::path>& madeFrom)
{
    Hash hash;
    AddFile(hash, fs::canonical("/proc/self/exe"), "program");
    for (const fs::path& root : madeFrom) {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::ranges::sort(files);
        for (const fs::path& file : files) AddFile(hash, file, file.lexically_relative(root));
    }
    return fmt::format("{:0{}x}", hash.Value(), STAMP_DIGITS);
}

bool IsStamp(std::string_view name)
{
    return name.size() == STAMP_DIGITS && std::ranges::all_of(name, [](char c) { return std::isxdigit(uint8_t(c)); });
}

/// The pictures and cut writes in a folder of another build's, and the folder once it is empty.
void RemoveKept(const fs::path& stampFolder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(stampFolder)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == EXTENSION || extension == PART)) fs::remove(entry.path());
    }
    std::error_code notEmpty;
    fs::remove(stampFolder, notEmpty);
}

std::string FileName(std::string_view name, int width, int height)
{
    return fmt::format("{}-{}x{}{}", name, width, height, EXTENSION);
}

uintmax_t FileBytes(glm::ivec2 sides)
{
    return HEADER_BYTES + uintmax_t(sides.x) * uintmax_t(sides.y) * 4;
}

/// The width and height that a file's name gives, when it gives both as whole numbers above zero.
std::optional<glm::ivec2> SidesOf(std::string_view fileName)
{
    if (!fileName.ends_with(EXTENSION)) return std::nullopt;
    fileName.remove_suffix(EXTENSION.size());
    const size_t dash = fileName.rfind('-');
    const size_t cross = fileName.rfind('x');
    if (dash == std::string_view::npos || cross == std::string_view::npos || cross < dash) return std::nullopt;
    glm::ivec2 sides{};
    const auto read = [](std::string_view digits, int& side) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && side > 0;
    };
    if (!read(fileName.substr(dash + 1, cross - dash - 1), sides.x) || !read(fileName.substr(cross + 1), sides.y))
        return std::nullopt;
    return sides;
}

bool Keepable(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char c) { return std::isalnum(uint8_t(c)) || c == '_'; });
}

/// The file of the picture that Find gives, if any: that of the size, or else the smallest larger one of the same
/// proportions.
std::optional<std::pair<std::string, glm::ivec2>> FileFor(const Folder& kept, std::string_view name, glm::ivec2 size)
{
    // Sizes in the same proportions come from the same picture at other sizes, rounded to whole pixels.
    constexpr double LEAST_LIKENESS = 0.97;
    std::string exact = FileName(name, size.x, size.y);
    if (kept.pictures.contains(exact)) return std::pair{std::move(exact), size};
    const std::string stem = fmt::format("{}-", name);
    std::optional<std::pair<std::string, glm::ivec2>> best;
    for (auto file = kept.pictures.lower_bound(stem); file != kept.pictures.end() && file->first.starts_with(stem);
         ++file) {
        const glm::ivec2 larger = file->second.sides;
        const double across = double(larger.x) * size.y;
        const double up = double(larger.y) * size.x;
        if (larger.x < size.x || larger.y < size.y || std::min(across, up) < LEAST_LIKENESS * std::max(across, up))
            continue;
        if (!best || int64_t(larger.x) * larger.y < int64_t(best->second.x) * best->second.y)
            best = {file->first, larger};
    }
    return best;
}

/// Marks the file as just used, on the clock that orders the pictures' last uses in later runs.
void Touch(const fs::path& file)
{
    std::error_code untouched;
    fs::last_write_time(file, fs::file_time_type::clock::now(), untouched);
}

void Forget(Folder& kept, std::map<std::string, Kept, std::less<>>::iterator picture)
{
    std::error_code ignored;
    fs::remove(kept.path / picture->first, ignored);
    kept.bytes -= picture->second.bytes;
    kept.pictures.erase(picture);
}
} // namespace

void PictureFolder::Open(const fs::path& path, const std::vector<fs::path>& madeFrom)
{
    folder.reset();
    try {
        Folder opened{.path = path / Stamp(madeFrom)};
        fs::create_directories(opened.path);
        // Only what this class wrote goes: the folder may hold other things.
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            if (entry.path() != opened.path && entry.is_directory() && IsStamp(entry.path().filename().string()))
                RemoveKept(entry.path());
        // A picture's file is touched whenever it is found, so that the least recently used go first in later runs too.
        std::vector<std::pair<fs::file_time_type, std::string>> lastUse;
        for (const fs::directory_entry& entry : fs::directory_iterator(opened.path)) {
            if (!entry.is_regular_file()) continue;
            if (entry.path().extension() == EXTENSION) {
                // A file whose length is not what its name says is damaged, and would be read in vain or, at the size
                // its name says, held in memory however little it holds.
                const std::string name = entry.path().filename().string();
                const std::optional<glm::ivec2> sides = SidesOf(name);
                if (!sides || entry.file_size() != FileBytes(*sides)) {
                    fs::remove(entry.path());
                    continue;
                }
                opened.pictures[name] = {.sides = *sides, .bytes = entry.file_size()};
                opened.bytes += entry.file_size();
                lastUse.emplace_back(entry.last_write_time(), name);
            } else if (entry.path().extension() == PART) {
                // What a write that was cut short left.
                fs::remove(entry.path());
            }
        }
        std::ranges::sort(lastUse);
        for (const auto& [time, name] : lastUse) opened.pictures[name].lastUsed = ++opened.uses;
        folder = std::move(opened);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("pictures will be made anew at every start: {}", error.what()));
    }
}

bool PictureFolder::Keeps()
{
    return folder && !folder->failedToWrite;
}

bool PictureFolder::Has(std::string_view name, glm::ivec2 size)
{
    return folder && Keepable(name) && FileFor(*folder, name, size);
}

std::optional<Bitmap> PictureFolder::Find(std::string_view name, glm::ivec2 size)
{
    if (!folder || !Keepable(name)) return std::nullopt;
    const auto found = FileFor(*folder, name, size);
    if (!found) return std::nullopt;
    const auto& [fileName, sides] = *found;
    const auto kept = folder->pictures.find(fileName);

    Bitmap picture(sides.x, sides.y);
    std::array<char, HEADER_BYTES> header{};
    std::array<uint32_t, 2> written{};
    std::ifstream file(folder->path / fileName, std::ios::binary);
    file.read(header.data(), header.size());
    std::memcpy(written.data(), header.data() + MAGIC.size(), sizeof written);
    file.read(reinterpret_cast<char*>(picture.pixels.data()), std::streamsize(picture.pixels.size()));
    const bool whole = file && file.peek() == std::char_traits<char>::eof() &&
                       std::equal(MAGIC.begin(), MAGIC.end(), header.begin()) &&
                       written == std::array{uint32_t(sides.x), uint32_t(sides.y)};
    if (!whole) {
        Forget(*folder, kept);
        return std::nullopt;
    }
    kept->second.lastUsed = ++folder->uses;
    Touch(folder->path / fileName);
    if (sides != size) return picture.Shrunk(size.x, size.y);
    return picture;
}

void PictureFolder::Keep(std::string_view name, const Bitmap& picture)
{
    if (!folder || !Keepable(name) || picture.pixels.empty()) return;
    const std::string fileName = FileName(name, picture.width, picture.height);
    if (folder->pictures.contains(fileName)) return;

    std::array<char, HEADER_BYTES> header{};
    const std::array sides{uint32_t(picture.width), uint32_t(picture.height)};
    std::ranges::copy(MAGIC, header.begin());
    std::memcpy(header.data() + MAGIC.size(), sides.data(), sizeof sides);
    // Written aside and then renamed, so that a picture cut short is never found.
    const fs::path written = folder->path / (fileName + std::string(PART));
    std::error_code error;
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file.write(header.data(), header.size());
        file.write(reinterpret_cast<const char*>(picture.pixels.data()), std::streamsize(picture.pixels.size()));
        file.close();
        if (!file) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) fs::rename(written, folder->path / fileName, error);
    if (!error) Touch(folder->path / fileName);
    if (error) {
        fs::remove(written, error);
        if (!std::exchange(folder->failedToWrite, true))
            Log::Warning(fmt::format("cannot keep pictures in {}", folder->path.string()));
        return;
    }

    const uintmax_t bytes = FileBytes({picture.width, picture.height});
    folder->pictures[fileName] = {.sides = {picture.width, picture.height}, .bytes = bytes, .lastUsed = ++folder->uses};
    folder->bytes += bytes;
    while (folder->bytes > MOST_BYTES && folder->pictures.size() > 1) {
        const auto oldest =
            std::ranges::min_element(folder->pictures, {}, [](const auto& kept) { return kept.second.lastUsed; });
        Forget(*folder, oldest);
    }
}

} // namespace tw
