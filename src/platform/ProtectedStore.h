#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class PreferenceStore;

/// Secrets by key, enciphered under a random key that only the player's user account can read.
class ProtectedStore {
public:
    /// The key file is made when the first secret is stored.
    ProtectedStore(PreferenceStore& store, std::filesystem::path keyFile);

    /// Nothing when the secret is absent or has been tampered with.
    std::optional<std::string> Get(std::string_view key) const;

    /// Throws PlatformError when the key file cannot be written.
    void Set(std::string_view key, std::string_view secret);

    void Delete(std::string_view key);

private:
    PreferenceStore& store;
    std::filesystem::path keyFile;
};

} // namespace tw
