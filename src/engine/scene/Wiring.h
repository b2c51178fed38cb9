#pragma once
// A scene builder's wiring, checked once when a component wakes: each reference the builder
// should have set and did not is one error line naming the component and the field, instead of
// a silent skip at every use. Tests fail on such a line (kNotWired).
//
//   void UIScreenFarm::Awake() {
//       engine::Wiring(*this).Need("txtLe", txtLe).Need("contentList", contentList);
//   }
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Wiring {
public:
    // The fragment of every error line this writes.
    static constexpr std::string_view kNotWired = "is not wired";

    explicit Wiring(const Component& component) : component_(component) {}

    template <class T>
    Wiring& Need(std::string_view field, const Ref<T>& ref) {
        return Need(field, static_cast<bool>(ref));
    }
    template <class T>
    Wiring& Need(std::string_view field, const T* pointer) {
        return Need(field, pointer != nullptr);
    }
    Wiring& Need(std::string_view field, bool present);

    // Every needed reference was there.
    bool complete() const { return complete_; }

private:
    const Component& component_;
    bool complete_ = true;
};

}  // namespace engine
