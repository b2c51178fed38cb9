#pragma once
// The app's one publish and subscribe channel. A post calls every listener of its id at once, in
// the order they registered, before it returns. It works on a copy of the list: listeners added
// during a post are first called by the next one, and listeners removed during a post that have
// not been called yet are still called by this one. Posts may nest. A listener that throws is
// logged and the others still run. Main thread only.
//
// Each id carries one payload type (EventID.h); a post of another type is an error line and
// reaches nobody, so a listener may any_cast its id's type without a fallback. None is the
// empty payload: PostEvent(id).
//
// A listener is removed by what identifies its registration:
//   auto token = bus.RegisterListener(EventID::UserInfoChanged, [&](const std::any& v) {...});
//   bus.RemoveListener(EventID::UserInfoChanged, token);
// or by object and member function, which is the same value at both calls:
//   bus.RegisterListener(EventID::UserInfoChanged, *this, &UIScreenFarm::OnUserInfoChanged);
//   bus.RemoveListener(EventID::UserInfoChanged, *this, &UIScreenFarm::OnUserInfoChanged);
// A listener bound to a scene object is skipped once that object is destroyed.
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/foundation/EventID.h"
#include "core/foundation/SingletonMonoDontDestory.h"
#include "engine/scene/Ref.h"

class EventDispatcher : public SingletonMonoDontDestory<EventDispatcher> {
public:
    using Callback = std::function<void(const std::any& param)>;

    // Identifies one registration made with a callback value.
    struct ListenerToken {
        std::uint64_t value = 0;
        explicit operator bool() const { return value != 0; }
        bool operator==(const ListenerToken&) const = default;
    };

    // Appends the callback to the id's list; no duplicate check.
    ListenerToken RegisterListener(EventID eventID, Callback actionCallback);
    template <class T>
    void RegisterListener(EventID eventID, T& target, void (T::*method)(const std::any&));

    // Calls the id's listeners with param, in registration order. Nobody listening: nothing.
    // A payload of another type than the id's is logged and not delivered.
    void PostEvent(EventID eventID, const std::any& param = {});

    // Removes the first matching entry; the id leaves the map when its list empties. Unknown
    // ids and listeners are ignored.
    void RemoveListener(EventID eventID, ListenerToken token);
    template <class T>
    void RemoveListener(EventID eventID, T& target, void (T::*method)(const std::any&));

    // Entries of the id (0 when it has none) and whether the id is in the map (tests, tools).
    int ListenerCount(EventID eventID) const;
    bool HasListeners(EventID eventID) const { return dictListener.count(eventID) > 0; }

private:
    // Who registered: a token, or an object and member function.
    struct Identity {
        std::uint64_t token = 0;
        const void* target = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        bool operator==(const Identity& other) const;
    };
    struct Listener {
        Identity identity;
        std::shared_ptr<const Callback> call;
    };

    template <class T>
    static Identity MemberIdentity(T& target, void (T::*method)(const std::any&));
    void Add(EventID eventID, Identity identity, Callback call);
    void Remove(EventID eventID, const Identity& identity);

    std::map<EventID, std::vector<Listener>> dictListener;
    std::uint64_t nextToken_ = 1;
};

template <class T>
EventDispatcher::Identity EventDispatcher::MemberIdentity(T& target,
                                                          void (T::*method)(const std::any&)) {
    static_assert(sizeof(method) <= sizeof(Identity::method));
    Identity identity;
    identity.target = &target;
    identity.type = &typeid(T);
    std::memcpy(identity.method.data(), &method, sizeof(method));
    return identity;
}

template <class T>
void EventDispatcher::RegisterListener(EventID eventID, T& target,
                                       void (T::*method)(const std::any&)) {
    Callback call;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        call = [alive = engine::Ref<T>(target), method](const std::any& param) {
            if (T* object = alive.get()) (object->*method)(param);
        };
    } else {
        call = [&target, method](const std::any& param) { (target.*method)(param); };
    }
    Add(eventID, MemberIdentity(target, method), std::move(call));
}

template <class T>
void EventDispatcher::RemoveListener(EventID eventID, T& target,
                                     void (T::*method)(const std::any&)) {
    Remove(eventID, MemberIdentity(target, method));
}
