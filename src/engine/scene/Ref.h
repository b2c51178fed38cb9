#pragma once
// A weak handle to an object or component: reads null once its target has been destroyed.
// Keep one of these, never a raw pointer, across frames.
//
// While a template is being cloned (Instantiate), a Ref copied into the clone that points inside
// the template is re-pointed to the matching object of the clone.
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

class RefBase;

namespace detail {
// Set while Instantiate copies components; copies of RefBase register themselves with it.
struct CloneContext {
    virtual void Register(RefBase* ref) = 0;
    virtual void Unregister(RefBase* ref) = 0;
    virtual ~CloneContext() = default;
};
CloneContext*& CurrentCloneContext();
}  // namespace detail

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* target) : control_(target ? target->control() : nullptr) {}
    RefBase(const RefBase& other) : control_(other.control_) {
        if (auto* ctx = detail::CurrentCloneContext()) ctx->Register(this);
    }
    // Moves take the handle without touching its count (vectors of handles grow cheaply); a
    // move inside a clone registers like a copy.
    RefBase(RefBase&& other) noexcept : control_(std::move(other.control_)) {
        if (auto* ctx = detail::CurrentCloneContext()) ctx->Register(this);
    }
    RefBase& operator=(const RefBase& other) {
        control_ = other.control_;
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        control_ = std::move(other.control_);
        return *this;
    }
    ~RefBase() {
        if (auto* ctx = detail::CurrentCloneContext()) ctx->Unregister(this);
    }

    Object* object() const { return control_ ? control_->object : nullptr; }
    // Re-points this handle (used by Instantiate's remapping).
    void retarget(const Object* target) { control_ = target ? target->control() : nullptr; }

protected:
    std::shared_ptr<ObjectControl> control_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(static_cast<const Object*>(target)) {}
    Ref(T& target) : RefBase(static_cast<const Object*>(&target)) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
        : RefBase(static_cast<const RefBase&>(other)) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
};

// A Ref to the same object as `ref`, if that object is a U; null otherwise.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
