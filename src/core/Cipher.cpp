/*
 * Enciphers text with OpenSSL and carries it as Base64. Both directions pass through Transform,
 * which gives nothing on failure: AESEncrypt256 turns that into an exception, while Decrypt256
 * hands it on. The constructor's check of the key is what lets Transform pass a bare pointer to
 * OpenSSL, and a context made afresh in each call keeps calls from sharing state.
 */
#include "core/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace tw {

namespace {

constexpr size_t keyLength = 32;
constexpr size_t blockLength = 16;

enum class Direction { DECIPHER, ENCIPHER };

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> Transform(std::string_view key, std::string_view input, Direction direction)
{
    constexpr std::array<unsigned char, blockLength> zeroVector{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so the output needs up to a block more than the input: 5 bytes
    // become 16, and 16 become 32.
    std::string output(input.size() + blockLength, '\0');
    int bodyLength = 0;
    int tailLength = 0;
    // The chain stops at the first step that fails. When deciphering, the final step fails on a
    // partial block or malformed padding.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), zeroVector.data(),
                          direction == Direction::ENCIPHER) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &bodyLength, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + bodyLength, &tailLength);
    if (!done) return std::nullopt;
    output.resize(bodyLength + tailLength);
    return output;
}

} // namespace

Cipher::Cipher(std::string_view key) : aeskey(key)
{
    // The parameter is unsigned because a plain char may be signed and would then never exceed
    // 0x7F.
    if (key.size() != keyLength || std::ranges::any_of(key, [](unsigned char c) { return c > 0x7F; }))
        throw std::invalid_argument("the cipher key must be exactly 32 ASCII characters");
}

std::string Cipher::RandomKey()
{
    // 24 random bytes make exactly 32 Base64 characters without padding, which the constructor
    // accepts.
    std::string bytes(keyLength / 4 * 3, '\0');
    if (RAND_bytes(Buffer(bytes), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the secure random source failed");
    return ToBase64(bytes);
}

std::string Cipher::AESEncrypt256(std::string_view text) const
{
    const auto bytes = Transform(aeskey, text, Direction::ENCIPHER);
    if (!bytes) throw std::runtime_error("AES-256 is not available");
    return ToBase64(*bytes);
}

std::optional<std::string> Cipher::Decrypt256(std::string_view base64) const
{
    const auto bytes = FromBase64(base64);
    return bytes ? Transform(aeskey, *bytes, Direction::DECIPHER) : std::nullopt;
}

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // OpenSSL also writes a closing zero, which falls on the string's own terminator.
    EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads padding as zeros wherever it stands, and forgives a trailing dash.
    const std::string_view padding = std::string_view(digits).substr(std::min(digits.find('='), digits.size()));
    if (!std::string_view("==").starts_with(padding) || digits.size() % 4 != 0) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // Padding decodes to zero bytes that count in the length: "QQ==" gives 3 bytes, of which the
    // last 2 are cut off below, leaving "A".
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size()));
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace tw
