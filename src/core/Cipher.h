#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// The envelope of every request and reply: AES-256-CBC with a zero vector and PKCS7 padding, carried as Base64.
/// One cipher may serve several threads at once.
class Cipher {
public:
    /// Throws std::invalid_argument unless the key is exactly 32 ASCII characters.
    explicit Cipher(std::string_view key);

    /// A new key from the secure random source.
    static std::string RandomKey();

    std::string AESEncrypt256(std::string_view text) const;

    /// Nothing when the text is not Base64 or does not decipher.
    std::optional<std::string> Decrypt256(std::string_view base64) const;

private:
    std::string aeskey;
};

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// White space is skipped; anything else that is not padded Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace tw
