#include "values/CipherContext.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Dravikon {

CipherKey ConvertToKeyBytes(std::string_view password) {
    CipherKey key{};
    std::memcpy(key.data(), password.data(), std::min(password.size(), key.size()));
    return key;
}

CipherContext::CipherContext() : encrypt_(EVP_CIPHER_CTX_new()), decrypt_(EVP_CIPHER_CTX_new()) {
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
    hasKey_ = false;
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    if (EVP_CipherInit_ex(encrypt_, cipher, nullptr, key.data(), nullptr, 1) != 1 ||
        EVP_CipherInit_ex(decrypt_, cipher, nullptr, key.data(), nullptr, 0) != 1) {
        throw std::runtime_error("hidden values: the cipher could not be set up");
    }
    key_ = key;
    hasKey_ = true;
}

void CipherContext::Encrypt(const unsigned char* iv, std::span<const unsigned char> plain,
                            unsigned char* out) {
    int written = 0;
    int last = 0;
    // An empty span may carry a null pointer, which EVP_CipherUpdate refuses.
    static const unsigned char kNothing = 0;
    const unsigned char* in = plain.empty() ? &kNothing : plain.data();
    if (!hasKey_ || plain.size() > kCipherMaxSize ||
        EVP_CipherInit_ex(encrypt_, nullptr, nullptr, nullptr, iv, 1) != 1 ||
        EVP_CipherUpdate(encrypt_, out, &written, in, static_cast<int>(plain.size())) != 1 ||
        EVP_CipherFinal_ex(encrypt_, out + written, &last) != 1) {
        throw std::runtime_error("hidden values: encryption failed");
    }
}

std::optional<std::size_t> CipherContext::Decrypt(const unsigned char* iv,
                                                  std::span<const unsigned char> cipher,
                                                  unsigned char* out) {
    if (!hasKey_ || cipher.empty() || cipher.size() % kCipherBlockSize != 0 ||
        cipher.size() > kCipherMaxSize) {
        return std::nullopt;
    }
    int written = 0;
    int last = 0;
    if (EVP_CipherInit_ex(decrypt_, nullptr, nullptr, nullptr, iv, 0) != 1 ||
        EVP_CipherUpdate(decrypt_, out, &written, cipher.data(), static_cast<int>(cipher.size())) !=
            1 ||
        EVP_CipherFinal_ex(decrypt_, out + written, &last) != 1) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(written + last);
}

}  // namespace Dravikon
