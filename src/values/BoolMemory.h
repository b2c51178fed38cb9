#pragma once
// A flag held only as cipher text of "True" or "False". Reads true exactly when the text is
// "True"; an empty or damaged holder reads false. Nothing is logged.
#include <string>
#include <utility>

#include "values/AESEncryptedText.h"

namespace Dravikon {

class BoolMemory {
public:
    BoolMemory() = default;
    BoolMemory(bool value);
    // Only a bool converts implicitly: no ints, no pointers.
    template <class T>
    BoolMemory(T) = delete;
    explicit BoolMemory(AESEncryptedText value) : value_(std::move(value)) {}

    explicit operator bool() const;
    // The stored text as it is: "False" when empty, "" when it does not decrypt.
    explicit operator std::string() const;

    const AESEncryptedText& Value() const { return value_; }

private:
    AESEncryptedText value_;
};

}  // namespace Dravikon
