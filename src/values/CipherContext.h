#pragma once
// One AES-256-CBC key (PKCS#7 padding) with its encryption and decryption contexts, keyed once
// and never re-initialised. Re-arming an OpenSSL 3 context with a new IV costs more than the
// AES work itself, so each call keeps the contexts' running CBC chain instead and folds the
// call's IV into the first block: CBC feeds the previous cipher block into the next one, so
// XOR-ing "chain ^ IV" into the first block gives exactly the blocks a fresh context with that
// IV would give. Padding is added and checked here. Not thread-safe: each thread keeps its own.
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

    // out needs room for cipher.size() bytes and must not overlap cipher. Returns the plain
    // size, or nothing when the length or the padding is wrong (a damaged text or another key).
    std::optional<std::size_t> Decrypt(const unsigned char* iv,
                                       std::span<const unsigned char> cipher, unsigned char* out);

private:
    using Block = std::array<unsigned char, kCipherBlockSize>;

    // Back to a known chain (all zero) after a failure inside the cipher library.
    void Reset();

    evp_cipher_ctx_st* encrypt_ = nullptr;
    evp_cipher_ctx_st* decrypt_ = nullptr;
    CipherKey key_{};
    bool hasKey_ = false;
    Block encryptChain_{};  // the last cipher block the encryption context produced
    Block decryptChain_{};  // the last cipher block the decryption context took in
};

}  // namespace Dravikon
