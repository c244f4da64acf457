/*
 * Draws random bytes from OpenSSL and makes hexadecimal ids of them, with an exception if the
 * generator fails.
 */
#include "platform/local/SecureRandom.h"

#include "platform/PlatformError.h"

#include <fmt/format.h>
#include <openssl/rand.h>

namespace tw {

std::string SecureRandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw PlatformError("the system gives no random numbers");
    return bytes;
}

std::string NewUniqueId()
{
    std::string id;
    // Each byte gives two digits, with a leading zero where needed: 10 becomes "0a".
    for (const unsigned char byte : SecureRandomBytes(16)) id += fmt::format("{:02x}", byte);
    return id;
}

} // namespace tw
