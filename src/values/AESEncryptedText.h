#pragma once
// The stored form of a hidden value: the Base64 texts of the IV and of the AES cipher text.
#include <string>

namespace Dravikon {

struct AESEncryptedText {
    std::string IV;             // Base64 of the 16-byte IV (24 characters when written by Encrypt)
    std::string EncryptedText;  // Base64 of the cipher bytes

    // A record never written (or cleared) holds no value; one with only one text is damaged, not
    // empty.
    bool IsEmpty() const { return IV.empty() && EncryptedText.empty(); }

    bool operator==(const AESEncryptedText&) const = default;
};

}  // namespace Dravikon
