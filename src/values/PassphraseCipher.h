#pragma once
// The cipher as the holders use it, with the process's passphrase: reads without a copy and
// without the UTF-8 repair (a number or flag that is not plain ASCII fails its parse either
// way), writes into an existing record so that its text buffers are reused.
#include <optional>
#include <string_view>

#include "values/AESEncryptedText.h"

namespace Dravikon {

// Decrypts into a per-thread buffer; the view is valid until the next decryption on this
// thread. Nothing when the record does not decrypt.
std::optional<std::string_view> DecryptWithPassphrase(const AESEncryptedText& record);

// Replaces both texts of `record` with a new encryption of plainText (fresh IV). Throws
// std::runtime_error only when the cipher library or the random source fails.
void EncryptWithPassphraseInto(std::string_view plainText, AESEncryptedText& record);

}  // namespace Dravikon
