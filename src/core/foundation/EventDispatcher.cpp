/*
 * Keeps a list of callbacks per event id, and delivers a post only after its payload has passed
 * the id's type check. Both kinds of registration end in Add and both kinds of removal in Remove;
 * they differ only in the Identity they build. An id has a map entry only while it has listeners.
 */
#include "core/foundation/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"

// A non-zero token on either side makes tokens decide alone, so a token entry never matches a
// member-function entry. Otherwise the type counts besides the address, since an object and its
// first base or member can share one.
bool EventDispatcher::Identity::operator==(const Identity& other) const {
    if (token != 0 || other.token != 0) return token == other.token;
    return target == other.target && type && other.type && *type == *other.type &&
           method == other.method;
}

EventDispatcher::ListenerToken EventDispatcher::RegisterListener(EventID eventID,
                                                                 Callback actionCallback) {
    Identity identity;
    // Counting starts at 1, because 0 marks an empty token and a member-function identity.
    identity.token = nextToken_++;
    Add(eventID, identity, std::move(actionCallback));
    return ListenerToken{identity.token};
}

void EventDispatcher::Add(EventID eventID, Identity identity, Callback call) {
    dictListener[eventID].push_back(
        Listener{identity, std::make_shared<const Callback>(std::move(call))});
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    if (auto mismatch = PayloadMismatch(eventID, param); !mismatch.empty()) {
        engine::Log::Error("PostEvent: " + mismatch + "; not delivered");
        return;
    }
    auto it = dictListener.find(eventID);
    if (it == dictListener.end()) return;
    // The copy shares each callback through its shared_ptr. A listener that removes itself, even
    // as the last entry, which erases the map node, neither breaks this loop nor destroys the
    // callable being run.
    const std::vector<Listener> listeners = it->second;
    for (const auto& listener : listeners) {
        if (!*listener.call) continue;
        try {
            (*listener.call)(param);
        } catch (const std::exception& error) {
            engine::Log::Error("Exception in a listener of " + std::string(EventName(eventID)) +
                               ": " + error.what());
        } catch (...) {
            engine::Log::Error("Exception in a listener of " + std::string(EventName(eventID)) +
                               ": unknown exception");
        }
    }
}

void EventDispatcher::RemoveListener(EventID eventID, ListenerToken token) {
    if (!token) return;
    Identity identity;
    identity.token = token.value;
    Remove(eventID, identity);
}

void EventDispatcher::Remove(EventID eventID, const Identity& identity) {
    auto it = dictListener.find(eventID);
    if (it == dictListener.end()) return;
    auto& list = it->second;
    auto match = std::find_if(list.begin(), list.end(),
                              [&](const Listener& l) { return l.identity == identity; });
    if (match == list.end()) return;
    list.erase(match);
    // HasListeners looks only for the key, so an emptied list may not stay.
    if (list.empty()) dictListener.erase(it);
}

int EventDispatcher::ListenerCount(EventID eventID) const {
    auto it = dictListener.find(eventID);
    return it == dictListener.end() ? 0 : static_cast<int>(it->second.size());
}
