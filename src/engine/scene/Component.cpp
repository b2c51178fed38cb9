/*
 * Connects a component to its object and the engine: its name and active state come from owner_,
 * enabling goes through ComponentLifecycle, and routines and per-frame lists belong to the current
 * engine. Stopping routines and leaving a list do nothing when there is no engine, whereas
 * StartRoutine asks for the current one outright.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/UpdateLists.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::Component() = default;

// The other fields take their defaults, so wants_ is all true and the copy finds out again which
// per-frame methods are empty.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

const std::string& Component::name() const {
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

Component::~Component() = default;

void Component::SkipList(int list) {
    wants_[list] = false;
    if (auto* engine = Engine::TryCurrent()) engine->updateLists().Remove(*this, list);
}

Transform& Component::transform() const {
    // Needs an attached component, as owner_ is null until then.
    return owner_->transform();
}

void Component::setEnabled(bool enabled) {
    ComponentLifecycle::SetEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Deactivation and teardown stop routines as they happen; one started afterwards would miss
    // that stop.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Log::Error("StartRoutine on '" + (owner_ ? owner_->name() : std::string("?")) +
                   "': the object is inactive; the routine was not started");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto* engine = Engine::TryCurrent()) engine->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (auto* engine = Engine::TryCurrent()) engine->routines().StopAllOwnedBy(this);
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, so it is released with std::free. If demangling
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: log lines read better with the bare class name.
    auto pos = name.rfind("::");
    // "game::Door" becomes "Door".
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace engine
