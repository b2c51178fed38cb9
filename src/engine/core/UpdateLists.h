#pragma once
// The engine's per-frame lists of enabled components (Update, LateUpdate, FixedUpdate).
// Removal leaves a hole that is compacted after the frame, so lists can change while iterated.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

namespace detail {

struct UpdateLists {
    static constexpr int kUpdate = 0, kLate = 1, kFixed = 2;
    std::vector<Component*> lists[3];
    bool holes = false;

    void Add(Component& c) {
        for (int i = 0; i < 3; ++i) {
            if (!c.wants_[i] || c.slots_[i] >= 0) continue;
            c.slots_[i] = static_cast<int>(lists[i].size());
            lists[i].push_back(&c);
        }
    }
    void Remove(Component& c, int list) {
        if (c.slots_[list] < 0) return;
        lists[list][static_cast<size_t>(c.slots_[list])] = nullptr;
        c.slots_[list] = -1;
        holes = true;
    }
    void Remove(Component& c) {
        for (int i = 0; i < 3; ++i)
            Remove(c, i);
    }
    void Compact() {
        if (!holes) return;
        for (auto& list : lists) {
            size_t out = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                if (!list[i]) continue;
                list[out] = list[i];
                list[out]->slots_[&list - lists] = static_cast<int>(out);
                ++out;
            }
            list.resize(out);
        }
        holes = false;
    }
};

}  // namespace detail
}  // namespace engine
