/*
 * Stores each number as encrypted decimal text in value_ and decrypts and parses it again on a
 * read, with assignment rewriting the existing record.
 */
#include "values/DoubleMemory.h"

#include "values/HolderIo.h"

namespace Dravikon {

DoubleMemory::DoubleMemory(double value) : value_(EncryptNumber(value)) {}

// Formatting as a float matters: widened to double first, 0.1f would be stored as
// 0.100000001490116.
DoubleMemory::DoubleMemory(float value) : value_(EncryptNumber(value)) {}

DoubleMemory::DoubleMemory(std::int32_t value) : value_(EncryptNumber(value)) {}

DoubleMemory& DoubleMemory::operator=(double value) {
    ReplaceNumber(value_, value);
    return *this;
}

DoubleMemory& DoubleMemory::operator=(float value) {
    ReplaceNumber(value_, value);
    return *this;
}

DoubleMemory& DoubleMemory::operator=(std::int32_t value) {
    ReplaceNumber(value_, value);
    return *this;
}

DoubleMemory::operator double() const {
    return ReadHiddenNumber<double>(value_, ParseDouble);
}

DoubleMemory::operator std::string() const {
    return StoredText(value_, "0");
}

std::string DoubleMemory::ToString() const {
    // Goes through the logging read, unlike the string conversion above.
    return FormatNumber(static_cast<double>(*this)).Text();
}

}  // namespace Dravikon
