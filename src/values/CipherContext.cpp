/*
 * Encrypts and decrypts many short messages with AES-256-CBC on two long-lived OpenSSL contexts,
 * one for each direction. SetKey must succeed first; after that each message brings its own IV
 * without a new initialisation. This works because the chain members mirror the block OpenSSL will
 * mix into the next message, and the code cancels it by XOR. Context and chain must change in
 * step, so calls on one object must not overlap.
 */
#include "values/CipherContext.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Dravikon {

// A shorter password is filled up with zero bytes, a longer one is cut at the key size.
CipherKey ConvertToKeyBytes(std::string_view password) {
    CipherKey key{};
    std::memcpy(key.data(), password.data(), std::min(password.size(), key.size()));
    return key;
}

CipherContext::CipherContext() : encrypt_(EVP_CIPHER_CTX_new()), decrypt_(EVP_CIPHER_CTX_new()) {
    // A throwing constructor gets no destructor call, so whichever context was made is freed here;
    // freeing null does nothing.
    if (!encrypt_ || !decrypt_) {
        EVP_CIPHER_CTX_free(encrypt_);
        EVP_CIPHER_CTX_free(decrypt_);
        throw std::runtime_error("hidden values: no memory for a cipher context");
    }
}

CipherContext::~CipherContext() {
    EVP_CIPHER_CTX_free(encrypt_);
    EVP_CIPHER_CTX_free(decrypt_);
    OPENSSL_cleanse(key_.data(), key_.size());
}

bool CipherContext::HasKey(const CipherKey& key) const {
    return hasKey_ && CRYPTO_memcmp(key_.data(), key.data(), key.size()) == 0;
}

void CipherContext::SetKey(const CipherKey& key) {
    // The flag returns only after every step has worked, so a throw halfway leaves an object that
    // refuses to encrypt or decrypt.
    hasKey_ = false;
    const Block zero{};
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    // OpenSSL's padding is off because it would hold back the last block when decrypting; the
    // padding is added and checked by hand.
    if (EVP_CipherInit_ex(encrypt_, cipher, nullptr, key.data(), zero.data(), 1) != 1 ||
        EVP_CipherInit_ex(decrypt_, cipher, nullptr, key.data(), zero.data(), 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(encrypt_, 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(decrypt_, 0) != 1) {
        throw std::runtime_error("hidden values: the cipher could not be set up");
    }
    key_ = key;
    encryptChain_ = zero;
    decryptChain_ = zero;
    hasKey_ = true;
}

// After a failed update OpenSSL's chaining block is unknown; setting the same key again puts it
// and both mirrors back to zero.
void CipherContext::Reset() {
    CipherKey key = key_;
    SetKey(key);
    OPENSSL_cleanse(key.data(), key.size());
}

void CipherContext::Encrypt(const unsigned char* iv, std::span<const unsigned char> plain,
                            unsigned char* out) {
    if (!hasKey_ || plain.size() > kCipherMaxSize) {
        throw std::runtime_error("hidden values: encryption failed");
    }
    std::size_t total = EncryptedSize(plain.size());
    // PKCS#7 adds 1 to 16 bytes: 5 plain bytes are followed by 11 bytes of value 11, and 16 by a
    // whole block of value 16.
    auto padding = static_cast<unsigned char>(total - plain.size());
    // memmove allows `plain` to overlap `out`, which must have room for the padded size.
    if (!plain.empty()) std::memmove(out, plain.data(), plain.size());
    std::memset(out + plain.size(), padding, padding);
    // OpenSSL XORs its chaining block into the first block. Mixing it in here as well cancels it
    // and leaves plain ^ iv, just as a fresh CBC start would.
    for (std::size_t i = 0; i < kCipherBlockSize; ++i)
        out[i] ^= encryptChain_[i] ^ iv[i];

    int written = 0;
    if (EVP_CipherUpdate(encrypt_, out, &written, out, static_cast<int>(total)) != 1 ||
        static_cast<std::size_t>(written) != total) {
        Reset();
        throw std::runtime_error("hidden values: encryption failed");
    }
    std::memcpy(encryptChain_.data(), out + total - kCipherBlockSize, kCipherBlockSize);
}

std::optional<std::size_t> CipherContext::Decrypt(const unsigned char* iv,
                                                  std::span<const unsigned char> cipher,
                                                  unsigned char* out) {
    std::size_t size = cipher.size();
    if (!hasKey_ || size == 0 || size % kCipherBlockSize != 0 || size > kCipherMaxSize) {
        return std::nullopt;
    }
    int written = 0;
    if (EVP_CipherUpdate(decrypt_, out, &written, cipher.data(), static_cast<int>(size)) != 1 ||
        static_cast<std::size_t>(written) != size) {
        Reset();
        return std::nullopt;
    }
    // The first block arrives as its decryption ^ the old chaining block; this swaps that block
    // for the IV. Later blocks depend only on the cipher text before them.
    for (std::size_t i = 0; i < kCipherBlockSize; ++i)
        out[i] ^= decryptChain_[i] ^ iv[i];
    // `cipher` is read again after `out` was written, so the two must not share a buffer. The
    // mirror is updated before the padding test because OpenSSL has moved on even if the message
    // is then rejected.
    std::memcpy(decryptChain_.data(), cipher.data() + size - kCipherBlockSize, kCipherBlockSize);

    // PKCS#7: the last byte n (1 to 16) says how many bytes of value n end the text.
    unsigned char padding = out[size - 1];
    if (padding == 0 || padding > kCipherBlockSize) return std::nullopt;
    for (std::size_t i = size - padding; i < size; ++i) {
        if (out[i] != padding) return std::nullopt;
    }
    return size - padding;
}

}  // namespace Dravikon
