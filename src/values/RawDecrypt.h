#pragma once
// Decryption for the holders' reads: no copy and no UTF-8 repair, since a number or flag that
// is not plain ASCII fails its parse either way.
#include <optional>
#include <string_view>

#include "values/AESEncryptedText.h"

namespace Dravikon {

// Decrypts with the cipher passphrase into a per-thread buffer; the view is valid until the
// next decryption on this thread. Nothing when the record does not decrypt.
std::optional<std::string_view> DecryptWithPassphrase(const AESEncryptedText& record);

}  // namespace Dravikon
