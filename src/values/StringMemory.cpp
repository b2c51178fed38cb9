/*
 * Encrypts text on construction and decrypts it on conversion, leaving the record empty for a null
 * pointer or nullopt.
 */
#include "values/StringMemory.h"

#include "values/EncryptHelper.h"

namespace Dravikon {

StringMemory::StringMemory(std::string_view text) : value_(EncryptHelper::Encrypt(text)) {}

StringMemory::StringMemory(const char* text) {
    if (text) value_ = EncryptHelper::Encrypt(text);
}

StringMemory::StringMemory(const std::optional<std::string>& text) {
    if (text) value_ = EncryptHelper::Encrypt(*text);
}

StringMemory::operator std::optional<std::string>() const {
    // Checked before decrypting, since Decrypt's result could not tell "no text" from "".
    if (value_.IsEmpty()) return std::nullopt;
    return EncryptHelper::Decrypt(value_);
}

}  // namespace Dravikon
