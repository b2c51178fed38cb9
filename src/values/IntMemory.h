#pragma once
// A 32-bit integer held only as cipher text: each write encrypts its decimal text with a fresh
// IV, each read decrypts and parses it. An empty holder reads 0 silently; a damaged one reads 0
// and logs "Parse Value Error" on every read. Operators are in values/MemoryOperators.h.
#include <cstdint>
#include <string>
#include <utility>

#include "values/AESEncryptedText.h"

namespace Dravikon {

class IntMemory {
public:
    IntMemory() = default;
    IntMemory(std::int32_t value);
    // Only an int converts implicitly; anything else would be narrowed silently.
    template <class T>
    IntMemory(T) = delete;
    explicit IntMemory(AESEncryptedText value) : value_(std::move(value)) {}

    // Assigning a plain value encrypts it anew (fresh IV), reusing the record's buffers.
    IntMemory& operator=(std::int32_t value);
    template <class T>
    IntMemory& operator=(T) = delete;

    explicit operator std::int32_t() const;
    // The stored text as it is: "0" when empty, "" when it does not decrypt. Never logs.
    explicit operator std::string() const;
    // The number read (with its failure rule) and written out again: "0" when empty or damaged.
    std::string ToString() const;

    const AESEncryptedText& Value() const { return value_; }

private:
    AESEncryptedText value_;
};

}  // namespace Dravikon
