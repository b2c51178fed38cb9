#pragma once
// The per-frame driver of visual-state transitions: one object for the whole run, made on the
// first Instance() and kept across scene loads (a second one that wakes destroys its own
// object). Every frame it raises OnUpdate, to which each running transition attaches its step.
#include <string>

#include "core/foundation/SingletonMonoDontDestory.h"
#include "engine/ui/UiEvent.h"

namespace vask::vs2 {

class VisualStateHelper : public SingletonMonoDontDestory<VisualStateHelper> {
public:
    engine::ui::UiEvent<> OnUpdate;

    std::string typeName() const override { return "VisualStateHelper"; }

protected:
    void Update() override;
};

}  // namespace vask::vs2
