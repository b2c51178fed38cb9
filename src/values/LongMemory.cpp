/*
 * Encrypts 64-bit integers as decimal text, with int writes going through their own overloads.
 */
#include "values/LongMemory.h"

#include "values/HolderIo.h"

namespace Dravikon {

LongMemory::LongMemory(std::int32_t value) : value_(EncryptNumber(value)) {}

// Static because the header's constructor template calls it before the object exists, to delegate
// with a finished record.
AESEncryptedText LongMemory::Encrypt(std::int64_t value) {
    return EncryptNumber(value);
}

LongMemory& LongMemory::operator=(std::int32_t value) {
    ReplaceNumber(value_, value);
    return *this;
}

LongMemory& LongMemory::Assign(std::int64_t value) {
    ReplaceNumber(value_, value);
    return *this;
}

LongMemory::operator std::int64_t() const {
    return ReadHiddenNumber<std::int64_t>(value_, ParseLong);
}

LongMemory::operator std::string() const {
    return StoredText(value_, "0");
}

}  // namespace Dravikon
