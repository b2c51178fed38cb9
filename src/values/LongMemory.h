#pragma once
// A 64-bit integer held only as cipher text, with the read rules of IntMemory.
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "values/AESEncryptedText.h"

namespace Dravikon {

// Both spellings of the 64-bit integer (long and long long) count as the plain long.
template <class T>
concept PlainLong = std::signed_integral<T> && sizeof(T) == 8;

class LongMemory {
public:
    LongMemory() = default;
    LongMemory(std::int32_t value);
    template <PlainLong T>
    LongMemory(T value) : LongMemory(Encrypt(static_cast<std::int64_t>(value))) {}
    template <class T>
    LongMemory(T) = delete;
    explicit LongMemory(AESEncryptedText value) : value_(std::move(value)) {}

    // Assigning a plain value encrypts it anew (fresh IV), reusing the record's buffers.
    LongMemory& operator=(std::int32_t value);
    template <PlainLong T>
    LongMemory& operator=(T value) {
        return Assign(static_cast<std::int64_t>(value));
    }
    template <class T>
    LongMemory& operator=(T) = delete;

    explicit operator std::int64_t() const;
    // The stored text as it is: "0" when empty, "" when it does not decrypt. Never logs.
    explicit operator std::string() const;

    const AESEncryptedText& Value() const { return value_; }

private:
    static AESEncryptedText Encrypt(std::int64_t value);
    LongMemory& Assign(std::int64_t value);

    AESEncryptedText value_;
};

}  // namespace Dravikon
