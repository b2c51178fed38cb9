#pragma once
// A 64-bit float held only as cipher text, kept to 15 significant digits, with the read rules
// of IntMemory. From a float it stores the float's 7-digit text, so 0.1f reads back as 0.1.
#include <cstdint>
#include <string>
#include <utility>

#include "values/AESEncryptedText.h"

namespace Dravikon {

class DoubleMemory {
public:
    DoubleMemory() = default;
    DoubleMemory(double value);
    DoubleMemory(float value);
    DoubleMemory(std::int32_t value);
    template <class T>
    DoubleMemory(T) = delete;
    explicit DoubleMemory(AESEncryptedText value) : value_(std::move(value)) {}

    // Assigning a plain value encrypts it anew (fresh IV), reusing the record's buffers.
    DoubleMemory& operator=(double value);
    DoubleMemory& operator=(float value);
    DoubleMemory& operator=(std::int32_t value);
    template <class T>
    DoubleMemory& operator=(T) = delete;

    explicit operator double() const;
    // The stored text as it is: "0" when empty, "" when it does not decrypt. Never logs.
    explicit operator std::string() const;
    // The number read (with its failure rule) and written out again: "0" when empty or damaged.
    std::string ToString() const;

    const AESEncryptedText& Value() const { return value_; }

private:
    AESEncryptedText value_;
};

}  // namespace Dravikon
