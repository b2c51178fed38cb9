#pragma once
// A member that a copy of its owner starts without (caches and bookkeeping of one instance):
// an instantiated template must not share its original's child lists or pools.
namespace engine::ui {

template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

}  // namespace engine::ui
