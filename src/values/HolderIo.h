#pragma once
// The read and write rules shared by the hidden number holders.
#include <optional>
#include <string>
#include <string_view>

#include "values/AESEncryptedText.h"
#include "values/EncryptHelper.h"
#include "values/NumberText.h"
#include "values/PassphraseCipher.h"

namespace Dravikon {

inline constexpr std::string_view kParseValueError = "Parse Value Error";

void LogParseValueError();

// Empty: zero, silently. Not decrypting or not parsing: zero and one error line per read.
template <class T>
T ReadHiddenNumber(const AESEncryptedText& record, std::optional<T> (*parse)(std::string_view)) {
    if (record.IsEmpty()) return T{};
    auto text = DecryptWithPassphrase(record);
    std::optional<T> value = text ? parse(*text) : std::nullopt;
    if (!value) {
        LogParseValueError();
        return T{};
    }
    return *value;
}

// The decrypted text as stored, `whenEmpty` for an empty record, "" when it does not decrypt.
std::string StoredText(const AESEncryptedText& record, std::string_view whenEmpty);

template <class T>
AESEncryptedText EncryptNumber(T value) {
    return EncryptHelper::Encrypt(FormatNumber(value).View());
}

// A new encryption of the value's text in place of the record's, reusing its buffers.
template <class T>
void ReplaceNumber(AESEncryptedText& record, T value) {
    EncryptWithPassphraseInto(FormatNumber(value).View(), record);
}

}  // namespace Dravikon
