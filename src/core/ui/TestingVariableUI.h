#pragma once
// A developer's tuning widget: shows one named float of another component in an input field,
// refreshes it every `updateInterval` seconds of game time (not while the field is being
// typed in), and writes typed values, steps up and steps down back into it. Only names that
// the target registered in TestingVariableRegistry can be read or written.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/input_field/InputField.h"

namespace Dravik::Tessel {

// Named float fields that components offer to the tuning widget, in place of reflection.
class TestingVariableRegistry {
public:
    struct Field {
        std::function<float()> get;
        std::function<void(float)> set;
    };
    // Replaces an earlier registration of the same name on the same component.
    static void Register(const engine::Component& owner, const std::string& name, Field field);
    static void Unregister(const engine::Component& owner);
    // The field, or null when the owner registered no such name (or is gone).
    static const Field* Find(const engine::Component& owner, const std::string& name);
};

class TestingVariableUI : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> ip;
    float step = 0.1f;
    engine::Ref<engine::Component> target;
    float updateInterval = 1;  // seconds of game time
    float curValue = 0;
    std::string variableName;

    void getValue();
    void setValue(float val);
    void add() { setValue(curValue + step); }
    void subtract() { setValue(curValue - step); }
    void EndEdit();

    std::string typeName() const override { return "TestingVariableUI"; }

protected:
    void Start() override;

private:
    engine::Routine Refresh();
    const TestingVariableRegistry::Field* field() const;
};

}  // namespace Dravik::Tessel
