/*
 * Binds an account to one device by a random key, of which the profile keeps the hash. Issuing a
 * key overwrites the previous hash, so the earlier key stops matching. IsOnItsDevice checks the
 * device first and then hashes the key that the request carries.
 */
#include "server/account/DeviceKeys.h"

#include "core/Cipher.h"
#include "server/Request.h"
#include "server/account/Account.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace tw::server {

std::string HashOf(std::string_view secret)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("a secret could not be hashed");
    // Two digits a byte, zero-padded, over the filled part of the buffer: byte 10 becomes "0a",
    // and 32 bytes give 64 characters.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

std::string IssueDeviceKey(Profile& profile)
{
    // From the secure source, like the user id; 384 random bits.
    std::string key = Cipher::RandomKey() + Cipher::RandomKey();
    // Changes the profile in memory; the hash is stored when the account is saved.
    profile.deviceKey = HashOf(key);
    return key;
}

bool IsOnItsDevice(const Profile& profile, const Request& request)
{
    if (profile.device != request.Device()) return false;
    return profile.deviceKey.empty() || profile.deviceKey == HashOf(request.Label("deviceKey"));
}

} // namespace tw::server
