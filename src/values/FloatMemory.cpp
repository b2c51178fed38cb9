/*
 * Keeps a float as encrypted decimal text in value_, written by the constructors and assignments
 * and parsed again on a read.
 */
#include "values/FloatMemory.h"

#include "values/HolderIo.h"

namespace Dravikon {

FloatMemory::FloatMemory(float value) : value_(EncryptNumber(value)) {}

// 16777217 keeps all its digits in the stored text, though reading it as a float gives 16777216.
FloatMemory::FloatMemory(std::int32_t value) : value_(EncryptNumber(value)) {}

FloatMemory& FloatMemory::operator=(float value) {
    ReplaceNumber(value_, value);
    return *this;
}

FloatMemory& FloatMemory::operator=(std::int32_t value) {
    ReplaceNumber(value_, value);
    return *this;
}

FloatMemory::operator float() const {
    return ReadHiddenNumber<float>(value_, ParseFloat);
}

FloatMemory::operator std::string() const {
    return StoredText(value_, "0");
}

std::string FloatMemory::ToString() const {
    return FormatNumber(static_cast<float>(*this)).Text();
}

}  // namespace Dravikon
