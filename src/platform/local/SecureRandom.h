#pragma once

#include <string>

namespace tw {

/// Bytes that nobody can guess.
std::string SecureRandomBytes(size_t count);

/// 32 hexadecimal digits that no other device has.
std::string NewUniqueId();

} // namespace tw
