/*
 * Forwards a component's calls to the one bus and ignores the component itself. Posts and removals
 * ask for the bus with TryInstance and do nothing when that gives null, while registration goes
 * through Instance and returns the token needed for removal.
 */
#include "core/foundation/EventDispatcherExtension.h"

EventDispatcher::ListenerToken EventDispatcherExtension::RegisterListener(
    const engine::Component&, EventID eventID, EventDispatcher::Callback callback) {
    return EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

void EventDispatcherExtension::PostEvent(const engine::Component&, EventID eventID,
                                         const std::any& param) {
    if (auto* bus = EventDispatcher::TryInstance()) bus->PostEvent(eventID, param);
}

void EventDispatcherExtension::RemoveListener(const engine::Component&, EventID eventID,
                                              EventDispatcher::ListenerToken token) {
    if (auto* bus = EventDispatcher::TryInstance()) bus->RemoveListener(eventID, token);
}
