#pragma once
// Callbacks bound to an object's lifetime: the callable holds a Ref to its owner and does
// nothing once the owner is destroyed, so a reply, a tween or a widget event that arrives late
// never reaches a freed object. Bind where the callback is registered; the call site needs no
// guard of its own.
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {

// Calls `owner.*member(args...)` while `owner` lives.
template <class T, class R, class... A>
auto WhileAlive(T& owner, R (T::*member)(A...)) {
    return [ref = Ref<T>(owner), member](auto&&... args) {
        if (T* target = ref.get()) (target->*member)(std::forward<decltype(args)>(args)...);
    };
}

template <class T, class R, class... A>
auto WhileAlive(const T& owner, R (T::*member)(A...) const) {
    return [ref = Ref<T>(const_cast<T&>(owner)), member](auto&&... args) {
        if (const T* target = ref.get()) (target->*member)(std::forward<decltype(args)>(args)...);
    };
}

// Calls `action(owner, args...)` while `owner` lives: for handlers that take bound values too.
template <class T, class F>
requires(!std::is_member_function_pointer_v<F>) auto WhileAlive(T& owner, F action) {
    return [ref = Ref<T>(owner), action = std::move(action)](auto&&... args) mutable {
        if (T* target = ref.get()) action(*target, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
