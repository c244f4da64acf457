#pragma once

#include <filesystem>

namespace tw {

/// The folder that holds everything the game saves, locked against a second game for as long as this object lives.
class DataFolder {
public:
    /// $XDG_DATA_HOME/tidewhirl, or ~/.local/share/tidewhirl.
    static std::filesystem::path DefaultPath();

    /// Makes the folder if need be. Throws PlatformError when it cannot be written or another game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lockFile = -1;
};

} // namespace tw
