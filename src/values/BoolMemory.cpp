/*
 * Stores a flag by encrypting its word and reads it by decrypting again at each conversion, so the
 * object itself keeps no plain copy.
 */
#include "values/BoolMemory.h"

#include "values/EncryptHelper.h"
#include "values/HolderIo.h"
#include "values/PassphraseCipher.h"

namespace Dravikon {

BoolMemory::BoolMemory(bool value) : value_(EncryptHelper::Encrypt(value ? "True" : "False")) {}

BoolMemory::operator bool() const {
    if (value_.IsEmpty()) return false;
    auto text = DecryptWithPassphrase(value_);
    return text && *text == "True";
}

BoolMemory::operator std::string() const {
    return StoredText(value_, "False");
}

}  // namespace Dravikon
