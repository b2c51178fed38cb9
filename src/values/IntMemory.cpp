/*
 * Passes an int through its decimal text into the encrypted record and back, leaving the failure
 * rules to the shared read helper.
 */
#include "values/IntMemory.h"

#include "values/HolderIo.h"

namespace Dravikon {

IntMemory::IntMemory(std::int32_t value) : value_(EncryptNumber(value)) {}

IntMemory& IntMemory::operator=(std::int32_t value) {
    ReplaceNumber(value_, value);
    return *this;
}

IntMemory::operator std::int32_t() const {
    return ReadHiddenNumber<std::int32_t>(value_, ParseInt);
}

// Skips parsing, so damage shows as "" here but as 0 in the number read.
IntMemory::operator std::string() const {
    return StoredText(value_, "0");
}

std::string IntMemory::ToString() const {
    return FormatNumber(static_cast<std::int32_t>(*this)).Text();
}

}  // namespace Dravikon
