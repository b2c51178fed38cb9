#pragma once
// One AES-256-CBC key (PKCS#7 padding) with its encryption and decryption contexts. The key
// schedule is made once; each call only re-arms the context with its IV, which is what keeps
// a hidden-value read or write close to the cost of the cipher itself. Not thread-safe: each
// thread keeps its own.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

struct evp_cipher_ctx_st;

namespace Dravikon {

inline constexpr std::size_t kCipherKeySize = 32;
inline constexpr std::size_t kCipherBlockSize = 16;
inline constexpr std::size_t kCipherIvSize = 16;

using CipherKey = std::array<unsigned char, kCipherKeySize>;

// The key made from a password: its UTF-8 bytes, cut after the 32nd or padded with zero bytes
// to 32. No derivation function: texts made with the same password elsewhere must decrypt.
CipherKey ConvertToKeyBytes(std::string_view password);

// PKCS#7 always adds padding: n bytes become 16 * (n / 16 + 1).
constexpr std::size_t EncryptedSize(std::size_t plainSize) {
    return (plainSize / kCipherBlockSize + 1) * kCipherBlockSize;
}

// Larger texts are refused: the cipher library counts bytes in an int.
inline constexpr std::size_t kCipherMaxSize = std::size_t{1} << 30;

class CipherContext {
public:
    CipherContext();
    ~CipherContext();
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;

    bool HasKey(const CipherKey& key) const;
    // Throws std::runtime_error if the cipher cannot be set up.
    void SetKey(const CipherKey& key);

    // Writes EncryptedSize(plain.size()) bytes to out. Throws std::runtime_error on failure.
    void Encrypt(const unsigned char* iv, std::span<const unsigned char> plain, unsigned char* out);

    // out needs room for cipher.size() + kCipherBlockSize bytes. Returns the plain size, or
    // nothing when the length or the padding is wrong (a damaged text or another key).
    std::optional<std::size_t> Decrypt(const unsigned char* iv,
                                       std::span<const unsigned char> cipher, unsigned char* out);

private:
    evp_cipher_ctx_st* encrypt_ = nullptr;
    evp_cipher_ctx_st* decrypt_ = nullptr;
    CipherKey key_{};
    bool hasKey_ = false;
};

}  // namespace Dravikon
