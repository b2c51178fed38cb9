#pragma once
// What a tween can be tagged with, to find or kill it later: an object's address, a number or a
// text. Two ids match when they hold the same kind and the same value. An empty id matches nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    template <class T>
    TweenId(const T* address) {
        if (address) value_ = static_cast<const void*>(address);
    }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) TweenId(T number)
        : value_(static_cast<int64_t>(number)) {}
    TweenId(const char* text) : value_(std::string(text ? text : "")) {}
    TweenId(std::string_view text) : value_(std::string(text)) {}
    TweenId(std::string text) : value_(std::move(text)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId& other) const = default;

private:
    std::variant<std::monostate, const void*, int64_t, std::string> value_;
};

}  // namespace engine
