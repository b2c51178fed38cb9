/*
 * Turns texts into Base64 records and back with cipher contexts kept per thread, so threads share
 * only the passphrase key. A public call first gets a keyed context from PassphraseContext or
 * PasswordContext, then hands it to EncryptWith or DecryptWith. Changing the passphrase only
 * raises a generation number, and each thread re-keys its own context at its next passphrase call.
 * Decrypted text is a view into a thread buffer, so it must be used or copied before that thread
 * decrypts again.
 */
#include "values/EncryptHelper.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "values/Base64.h"
#include "values/CipherContext.h"
#include "values/PassphraseCipher.h"
#include "values/PassphraseSource.h"
#include "values/RandomPool.h"
#include "values/Utf8.h"

namespace Dravikon {
namespace {

// The process's passphrase key. `generation` is 0 until a key is chosen and grows with every
// change, so each thread can tell cheaply whether its prepared context is still current.
struct PassphraseState {
    std::mutex mutex;
    // Read and written only under the mutex; generation alone is also read without it.
    CipherKey key{};
    std::atomic<std::uint64_t> generation{0};
};

PassphraseState& Passphrase() {
    static PassphraseState state;
    return state;
}

// Per-thread cipher contexts and buffers, so that no call allocates for small values. The
// buffers grow to the largest text seen on the thread and stay.
struct ThreadCipher {
    CipherContext passphraseContext;
    std::uint64_t passphraseGeneration = 0;
    // Separate from the passphrase context, so that a call with a password does not force the
    // passphrase key to be set again.
    CipherContext passwordContext;
    RandomPool random;
    std::vector<unsigned char> cipherBytes;
    std::vector<unsigned char> plainBytes;
};

ThreadCipher& Local() {
    thread_local ThreadCipher local;
    return local;
}

CipherContext& PassphraseContext(ThreadCipher& local) {
    auto& state = Passphrase();
    std::uint64_t generation = state.generation.load(std::memory_order_acquire);
    // The test for 0 is needed because a new thread's own number is 0 too: before a key is chosen
    // the two would match and an unkeyed context would be returned.
    if (generation != 0 && generation == local.passphraseGeneration) return local.passphraseContext;
    std::lock_guard lock(state.mutex);
    // Tested again under the lock, so that of several threads arriving at first use one chooses
    // the key and the rest adopt it. Two random defaults would leave values that one thread wrote
    // unreadable to another.
    if (state.generation.load(std::memory_order_relaxed) == 0) {
        std::string passphrase = DefaultPassphrase(std::getenv(kPassphraseVariable));
        state.key = ConvertToKeyBytes(passphrase);
        OPENSSL_cleanse(passphrase.data(), passphrase.size());
        state.generation.store(1, std::memory_order_release);
    }
    // Key and number are taken under one lock and so belong together. The number is noted last: if
    // SetKey throws, the thread still counts as out of date and tries again at its next call.
    local.passphraseContext.SetKey(state.key);
    local.passphraseGeneration = state.generation.load(std::memory_order_relaxed);
    return local.passphraseContext;
}

CipherContext& PasswordContext(ThreadCipher& local, std::string_view password) {
    CipherKey key = ConvertToKeyBytes(password);
    // One password key is kept per thread: repeating a password skips the set-up, alternating
    // between two repeats it each time.
    if (!local.passwordContext.HasKey(key)) local.passwordContext.SetKey(key);
    OPENSSL_cleanse(key.data(), key.size());
    return local.passwordContext;
}

void EncryptWith(ThreadCipher& local, CipherContext& context, std::string_view plainText,
                 AESEncryptedText& record) {
    unsigned char iv[kCipherIvSize];
    local.random.Fill(iv, sizeof iv);
    std::size_t cipherSize = EncryptedSize(plainText.size());
    // The buffer may be longer than this text needs, so cipherSize, not the buffer's size, bounds
    // what is encoded below. A 5-byte text takes 16 bytes, a 16-byte one 32.
    if (local.cipherBytes.size() < cipherSize) local.cipherBytes.resize(cipherSize);
    context.Encrypt(iv,
                    {reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size()},
                    local.cipherBytes.data());
    // The record is touched only after the cipher call, so a failure there leaves the old value
    // readable.
    Base64EncodeInto(iv, record.IV);
    Base64EncodeInto({local.cipherBytes.data(), cipherSize}, record.EncryptedText);
}

std::optional<std::string_view> DecryptWith(ThreadCipher& local, CipherContext& context,
                                            std::string_view encryptedText, std::string_view iv) {
    // Only the canonical 24 characters of a 16-byte IV.
    if (iv.size() != Base64EncodedSize(kCipherIvSize)) return std::nullopt;
    unsigned char ivBytes[Base64DecodedMaxSize(Base64EncodedSize(kCipherIvSize))];
    auto ivSize = Base64Decode(iv, ivBytes);
    // 24 Base64 characters can stand for 16, 17 or 18 bytes depending on their padding, so the
    // length test above is not enough.
    if (!ivSize || *ivSize != kCipherIvSize) return std::nullopt;

    std::size_t room = Base64DecodedMaxSize(encryptedText.size());
    if (room > kCipherMaxSize) return std::nullopt;
    if (local.cipherBytes.size() < room) local.cipherBytes.resize(room);
    auto cipherSize = Base64Decode(encryptedText, local.cipherBytes.data());
    if (!cipherSize) return std::nullopt;

    // Sized for the whole cipher text, because the padding is written out too before it is dropped
    // from the returned size.
    if (local.plainBytes.size() < *cipherSize) local.plainBytes.resize(*cipherSize);
    auto plainSize =
        context.Decrypt(ivBytes, {local.cipherBytes.data(), *cipherSize}, local.plainBytes.data());
    if (!plainSize) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(local.plainBytes.data()), *plainSize);
}

}  // namespace

AESEncryptedText EncryptHelper::Encrypt(std::string_view plainText, std::string_view password) {
    auto& local = Local();
    AESEncryptedText record;
    EncryptWith(local, PasswordContext(local, password), plainText, record);
    return record;
}

AESEncryptedText EncryptHelper::Encrypt(std::string_view plainText) {
    AESEncryptedText record;
    EncryptWithPassphraseInto(plainText, record);
    return record;
}

std::string EncryptHelper::Decrypt(std::string_view encryptedText, std::string_view iv,
                                   std::string_view password) {
    // Fetching the context is inside the try as well, since setting a key can throw.
    try {
        auto& local = Local();
        auto plain = DecryptWith(local, PasswordContext(local, password), encryptedText, iv);
        return plain ? RepairUtf8(*plain) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

std::string EncryptHelper::Decrypt(const AESEncryptedText& encryptedText,
                                   std::string_view password) {
    return Decrypt(encryptedText.EncryptedText, encryptedText.IV, password);
}

// A stored empty text and a failed decryption both give "" here; DecryptWithPassphrase keeps them
// apart.
std::string EncryptHelper::Decrypt(const AESEncryptedText& encryptedText) {
    auto plain = DecryptWithPassphrase(encryptedText);
    return plain ? RepairUtf8(*plain) : std::string();
}

void EncryptHelper::SetPassphrase(std::string passphrase) {
    auto& state = Passphrase();
    {
        std::lock_guard lock(state.mutex);
        state.key = ConvertToKeyBytes(passphrase);
        // Raised after the key is in place. Going from 0 to 1 also keeps PassphraseContext from
        // choosing a default later.
        state.generation.fetch_add(1, std::memory_order_acq_rel);
    }
    OPENSSL_cleanse(passphrase.data(), passphrase.size());
}

// Returns the raw bytes without UTF-8 repair, which lets number reads parse them in place without
// a copy.
std::optional<std::string_view> DecryptWithPassphrase(const AESEncryptedText& record) {
    try {
        auto& local = Local();
        return DecryptWith(local, PassphraseContext(local), record.EncryptedText, record.IV);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void EncryptWithPassphraseInto(std::string_view plainText, AESEncryptedText& record) {
    auto& local = Local();
    EncryptWith(local, PassphraseContext(local), plainText, record);
}

}  // namespace Dravikon
