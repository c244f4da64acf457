/*
 * Enciphers secrets with AES-256-GCM and keeps them as texts in a PreferenceStore, while the
 * cipher key has a file of its own. Set draws a nonce, runs the cipher and stores the joined
 * parts; Get cuts them apart and gives the text only if the tag fits. Neither saves the
 * PreferenceStore, so a new secret reaches the disk with that store's next Save.
 */
#include "platform/ProtectedStore.h"

#include "platform/PlatformError.h"
#include "platform/PreferenceStore.h"
#include "platform/local/SecureRandom.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <fstream>

// A stored secret is the nonce, the AES-256-GCM cipher text and the tag, one after the other.
namespace tw {

namespace {
constexpr int KEY_BYTES = 32;
// This is OpenSSL's default nonce length for GCM, which is why RunCipher sets none. Another size
// would have to be set on the context first.
constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;

std::string StoreKey(std::string_view key)
{
    return "secret/" + std::string(key);
}

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> ReadKey(const std::filesystem::path& file)
{
    std::string key(KEY_BYTES, '\0');
    // A missing file and one shorter than the key both count as no key, and Set then makes a new
    // one.
    if (!std::ifstream(file, std::ios::binary).read(key.data(), KEY_BYTES)) return std::nullopt;
    return key;
}

std::string MakeKey(const std::filesystem::path& file)
{
    std::string key = SecureRandomBytes(KEY_BYTES);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The key is forced to disk before it is used, so that no secret is stored under a key that a
    // power cut could lose.
    const bool written =
        descriptor >= 0 && write(descriptor, key.data(), KEY_BYTES) == KEY_BYTES && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!written) throw PlatformError("cannot write " + file.string());
    return key;
}

/// Works on `text` in place. Enciphering fills `tag`; deciphering fails unless it fits.
bool RunCipher(bool encipher, std::string key, std::string nonce, std::string& text, std::string& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    int length = 0;
    // The order matters: deciphering needs the tag before the final step, which checks it, while
    // enciphering can fetch it only afterwards. GCM keeps the length of the text, so working in
    // place needs no extra room.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encipher) &&
           EVP_CipherUpdate(cipher, Bytes(text), &length, Bytes(text), static_cast<int>(text.size())) &&
           (encipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data())) &&
           EVP_CipherFinal_ex(cipher, Bytes(text) + length, &length) &&
           (!encipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
}
} // namespace

ProtectedStore::ProtectedStore(PreferenceStore& store, std::filesystem::path keyFile)
    : store(store), keyFile(std::move(keyFile))
{}

std::optional<std::string> ProtectedStore::Get(std::string_view key) const
{
    const std::string stored = store.GetString(StoreKey(key));
    const auto cipherKey = ReadKey(keyFile);
    // An absent secret reads as an empty text and ends here. The smallest valid size is 12 + 16 =
    // 28 bytes, an empty secret; a secret of 5 bytes takes 33.
    if (!cipherKey || stored.size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
    std::string text = stored.substr(NONCE_BYTES, stored.size() - NONCE_BYTES - TAG_BYTES);
    std::string tag = stored.substr(stored.size() - TAG_BYTES);
    if (!RunCipher(false, *cipherKey, stored.substr(0, NONCE_BYTES), text, tag)) return std::nullopt;
    return text;
}

void ProtectedStore::Set(std::string_view key, std::string_view secret)
{
    const auto cipherKey = ReadKey(keyFile);
    // Drawn anew for each call, even for the same secret, because GCM must not use a nonce twice
    // under one key.
    const std::string nonce = SecureRandomBytes(NONCE_BYTES);
    std::string text(secret);
    std::string tag(TAG_BYTES, '\0');
    if (!RunCipher(true, cipherKey ? *cipherKey : MakeKey(keyFile), nonce, text, tag))
        throw PlatformError("a secret could not be enciphered");
    store.SetString(StoreKey(key), nonce + text + tag);
}

void ProtectedStore::Delete(std::string_view key)
{
    store.DeleteKey(StoreKey(key));
}

} // namespace tw
