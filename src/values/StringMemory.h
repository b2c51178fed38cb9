#pragma once
// A text held only as cipher text. An empty holder is "no text" (std::nullopt), which is not
// the empty text: a written "" reads back as "". A text that does not decrypt reads as "".
// Nothing is logged.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "values/AESEncryptedText.h"

namespace Dravikon {

class StringMemory {
public:
    StringMemory() = default;
    StringMemory(std::string_view text);
    StringMemory(const std::string& text) : StringMemory(std::string_view(text)) {}
    // A null pointer gives an empty holder, which reads back as no text.
    StringMemory(const char* text);
    StringMemory(const std::optional<std::string>& text);
    explicit StringMemory(AESEncryptedText value) : value_(std::move(value)) {}

    explicit operator std::optional<std::string>() const;
    std::optional<std::string> ToString() const {
        return static_cast<std::optional<std::string>>(*this);
    }

    const AESEncryptedText& Value() const { return value_; }

private:
    AESEncryptedText value_;
};

}  // namespace Dravikon
