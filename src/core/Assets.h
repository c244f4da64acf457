#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A packaged file is missing or malformed. The message reads "file:line: reason".
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view reason);
    AssetError(std::string_view file, int line, std::string_view reason);
};

/// The packaged files. Paths are relative to the assets folder, as in "ui/kit/Button.xml".
namespace Assets {

/// The folder beside the running program, or the installed one.
const std::filesystem::path& Root();

bool Exists(std::string_view path);

/// The file's bytes; throws AssetError when it cannot be read.
std::string Read(std::string_view path);

/// The paths of the files with that extension (".xml") in the folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Assets

} // namespace tw
