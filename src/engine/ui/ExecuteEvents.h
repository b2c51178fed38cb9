#pragma once
// Sends an event to the handlers of one object, or of the nearest object up the hierarchy that
// has one. Only enabled components on objects active in the hierarchy count. An exception
// thrown by a handler is logged and the other handlers still run.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine::ui::ExecuteEvents {

template <class Handler>
bool HasHandler(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroying()) return false;
    for (const auto& c : object.components()) {
        if (c->enabled() && !c->isDestroying() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// Calls `call(handler)` for every handler on `object`; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* object, Call&& call) {
    if (!object || !HasHandler<Handler>(*object)) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components()) {
        if (c->enabled() && !c->isDestroying() && dynamic_cast<Handler*>(c.get()))
            targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<Handler*>(c);
        Engine::SafeCall([&] { call(*handler); },
                         c->typeName() + " event handler of '" + c->name() + "'");
    }
    return true;
}

// The nearest object from `start` up that has a Handler; null when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (HasHandler<Handler>(*o)) return o;
    }
    return nullptr;
}

// Sends to the nearest handler from `start` up; returns the object that handled it.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace engine::ui::ExecuteEvents
