#pragma once
// A widget's callback list (onClick, onValueChanged). Listeners run in the order added; one
// that throws is logged and the rest still run. A listener added while the event runs waits
// for the next Invoke; one removed while it runs is skipped.
//
// A copy (an instantiated widget) starts with no listeners: listeners usually capture the
// original widget's owner, so the copy's owner adds its own.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/WhileAlive.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Returns a token for RemoveListener.
    Token AddListener(Listener listener) {
        Token token = nextToken_++;
        entries_.push_back({token, std::move(listener), false});
        return token;
    }
    // Calls `owner.*member` with the event's arguments while `owner` lives; after its
    // destruction the listener stays registered but does nothing.
    template <class T, class M>
    Token AddListener(T& owner, M member) {
        return AddListener(Listener(WhileAlive(owner, member)));
    }
    // False when no listener has that token.
    bool RemoveListener(Token token) {
        for (auto& e : entries_) {
            if (e.token == token && !e.removed) {
                e.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            e.removed = true;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& e : entries_)
            n += e.removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        ++invoking_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            Listener call = entries_[i].listener;
            Engine::SafeCall([&] { call(args...); }, "UI event listener");
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        Token token;
        Listener listener;
        bool removed;
    };
    void Compact() {
        if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    Token nextToken_ = 1;
    int invoking_ = 0;
};

}  // namespace engine::ui
