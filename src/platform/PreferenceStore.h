#pragma once

#include "platform/local/StoreFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

/// Numbers and texts of any length by key, kept between starts. A key that is absent, or that holds another kind of
/// value, reads as the fallback.
///
/// The changes of one frame reach the disk together or not at all. They go to the file and then to a copy beside it;
/// a file found damaged is set aside, and the copy takes over.
class PreferenceStore {
public:
    /// Throws PlatformError when the file cannot be written.
    explicit PreferenceStore(const std::filesystem::path& path);
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the changes now, as Platform::Pump does every frame. When the disk refuses, that is reported as a fault
    /// once and the changes are kept for the next try.
    void Save();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, StoredValue value);

    std::unique_ptr<StoreFile> file;
    std::unique_ptr<StoreFile> copy;
    StoredValues values;
    StoredKeys changed;
    bool failing = false;
};

} // namespace tw
