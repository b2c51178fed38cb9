#pragma once
// AES-256-CBC with PKCS#7 padding over UTF-8 texts, Base64 in and out, a fresh random IV for
// every encryption. The one-argument forms use the process's cipher passphrase; the others
// take an explicit password, fitted to the key as ConvertToKeyBytes says. Safe from any thread.
#include <string>
#include <string_view>

#include "values/AESEncryptedText.h"

namespace Dravikon {

class EncryptHelper {
public:
    EncryptHelper() = delete;

    // Throws std::runtime_error only when the cipher library or the random source fails.
    static AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
    static AESEncryptedText Encrypt(std::string_view plainText);

    // Cipher text first, IV second. Any failure (bad Base64, an IV that is not 16 bytes, a cut
    // text, another key) gives ""; nothing is thrown or logged. Malformed UTF-8 in the plain
    // bytes becomes U+FFFD.
    static std::string Decrypt(std::string_view encryptedText, std::string_view iv,
                               std::string_view password);
    static std::string Decrypt(const AESEncryptedText& encryptedText, std::string_view password);
    static std::string Decrypt(const AESEncryptedText& encryptedText);

    // The "cipher passphrase" setting used by the one-argument forms. Set it before the first
    // hidden value is written: values written under an earlier passphrase no longer read.
    // Without a call the environment variable TESSEL_CIPHER_PASSPHRASE is read at first use,
    // and without that a random passphrase is made for this process. It is never logged.
    static void SetPassphrase(std::string passphrase);
};

}  // namespace Dravikon
