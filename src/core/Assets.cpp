/*
 * Reads the packaged files, joining each given path to the one folder that Root settles on. Read
 * throws an AssetError when a file will not open, while Exists and List answer a missing path with
 * false or an empty list.
 */
#include "core/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tw {

namespace fs = std::filesystem;

AssetError::AssetError(std::string_view file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file, reason))
{}

AssetError::AssetError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason))
{}

const fs::path& Assets::Root()
{
    // Worked out at the first call and kept. Without an assets folder beside it, a program in
    // /opt/game/bin looks under /opt/game/share.
    static const fs::path root = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programFolder / "assets";
        return fs::exists(beside) ? beside : programFolder.parent_path() / "share/tidewhirl";
    }();
    return root;
}

bool Assets::Exists(std::string_view path)
{
    std::error_code error;
    return fs::is_regular_file(Root() / path, error);
}

std::string Assets::Read(std::string_view path)
{
    const std::ifstream file(Root() / path, std::ios::binary);
    if (!file) throw AssetError(path, "the file cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, error))
        if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(Root()));
    // Directory order is unspecified, so sorting keeps the result the same from one machine to the
    // next.
    std::ranges::sort(paths);
    return paths;
}

} // namespace tw
