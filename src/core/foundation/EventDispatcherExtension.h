#pragma once
// The bus's operations for any component (the sender is not used); posts are checked against
// the id's payload type like the bus's own. Registration reaches the bus
// through Instance(); posts and removals only when a bus exists, so a view that unregisters
// while the app tears down makes no new bus.
#include <any>

#include "core/foundation/EventDispatcher.h"

class EventDispatcherExtension {
public:
    static EventDispatcher::ListenerToken RegisterListener(const engine::Component& sender,
                                                           EventID eventID,
                                                           EventDispatcher::Callback callback);
    static void PostEvent(const engine::Component& sender, EventID eventID,
                          const std::any& param = {});
    static void RemoveListener(const engine::Component& sender, EventID eventID,
                               EventDispatcher::ListenerToken token);
};
