/*
 * Keeps a shared table of named getters and setters, and a widget that reads and writes one of
 * them as text. The widget looks its field up afresh on each read or write, so a target that
 * registers late, unregisters or dies is noticed at the next access. Refresh polls the value,
 * while typed text and steps go through setValue, which writes and then reads back.
 */
#include "core/ui/TestingVariableUI.h"

#include <charconv>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Dravik::Tessel {

namespace {

struct Entry {
    engine::Ref<engine::Component> owner;
    TestingVariableRegistry::Field field;
};
std::multimap<std::string, Entry>& Fields() {
    static std::multimap<std::string, Entry> fields;
    return fields;
}

// Drops the trailing zeros of std::to_string's six decimals, then a bare point: 0.1 goes from
// "0.100000" to "0.1", and 10 from "10.000000" through "10." to "10". The point stops the loop, so
// zeros of the whole part survive.
std::string Shown(float value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void TestingVariableRegistry::Register(const engine::Component& owner, const std::string& name,
                                       Field field) {
    auto& fields = Fields();
    // One sweep drops the entries of dead owners and the owner's earlier entry of this name. The
    // same name on another live component stays, which is why the table is a multimap.
    std::erase_if(fields, [&](const auto& kv) {
        return !kv.second.owner || (kv.first == name && kv.second.owner.get() == &owner);
    });
    fields.emplace(name,
                   Entry{engine::Ref<engine::Component>(const_cast<engine::Component&>(owner)),
                         std::move(field)});
}

void TestingVariableRegistry::Unregister(const engine::Component& owner) {
    std::erase_if(Fields(), [&](const auto& kv) {
        return !kv.second.owner || kv.second.owner.get() == &owner;
    });
}

// The result points into the table, so it is valid only until that entry is erased by a later
// Register or Unregister.
const TestingVariableRegistry::Field* TestingVariableRegistry::Find(const engine::Component& owner,
                                                                    const std::string& name) {
    auto [begin, end] = Fields().equal_range(name);
    for (auto it = begin; it != end; ++it) {
        if (it->second.owner.get() == &owner) return &it->second.field;
    }
    return nullptr;
}

void TestingVariableUI::Start() {
    StartRoutine(Refresh());
}

engine::Routine TestingVariableUI::Refresh() {
    while (true) {
        // The wait comes first, so the field is first filled one interval after Start, and the
        // `continue` below still waits before it tries again.
        co_await engine::WaitSeconds(updateInterval);
        // The developer is typing: leave the field alone.
        if (ip &&
            engine::ui::EventSystem::Current().currentSelectedGameObject() == &ip->gameObject())
            continue;
        getValue();
    }
}

const TestingVariableRegistry::Field* TestingVariableUI::field() const {
    return target ? TestingVariableRegistry::Find(*target, variableName) : nullptr;
}

void TestingVariableUI::getValue() {
    const auto* f = field();
    if (!f || !f->get) {
        engine::Log::Error("TestingVariableUI: no float field named \"" + variableName + "\"" +
                           (target ? " on " + target->typeName() : std::string(" (no target)")));
        return;
    }
    curValue = f->get();
    if (ip) ip->setText(Shown(curValue));
}

void TestingVariableUI::setValue(float val) {
    curValue = val;
    const auto* f = field();
    if (!f || !f->set) {
        engine::Log::Error("TestingVariableUI: cannot write the float field \"" + variableName +
                           "\"");
        return;
    }
    f->set(val);
    // Reads back so that the widget shows what the target kept: with a setter that caps at 1, a
    // step of 0.1 from 0.95 asks for 1.05 and shows 1.
    getValue();
}

void TestingVariableUI::EndEdit() {
    if (!ip) return;
    const std::string text = ip->text();
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in float range: "1.5x", " 1.5" and "+1.5" are dropped
    // without a write.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return;
    setValue(value);
}

}  // namespace Dravik::Tessel
