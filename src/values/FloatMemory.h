#pragma once
// A 32-bit float held only as cipher text, kept to 7 significant digits (its general format),
// with the read rules of IntMemory. From an int it stores all the int's digits.
#include <cstdint>
#include <string>
#include <utility>

#include "values/AESEncryptedText.h"

namespace Dravikon {

class FloatMemory {
public:
    FloatMemory() = default;
    FloatMemory(float value);
    FloatMemory(std::int32_t value);
    template <class T>
    FloatMemory(T) = delete;
    explicit FloatMemory(AESEncryptedText value) : value_(std::move(value)) {}

    // Assigning a plain value encrypts it anew (fresh IV), reusing the record's buffers.
    FloatMemory& operator=(float value);
    FloatMemory& operator=(std::int32_t value);
    template <class T>
    FloatMemory& operator=(T) = delete;

    explicit operator float() const;
    // The stored text as it is: "0" when empty, "" when it does not decrypt. Never logs.
    explicit operator std::string() const;
    // The number read (with its failure rule) and written out again: "0" when empty or damaged.
    std::string ToString() const;

    const AESEncryptedText& Value() const { return value_; }

private:
    AESEncryptedText value_;
};

}  // namespace Dravikon
