#pragma once
// List operations drawing from the one shared game generator (engine::Random::Shared, seedable
// for tests), except GetRandomElements, which orders by fresh random ids. Main thread only.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

class ShufflingExtension {
public:
    static engine::Random& rng() { return engine::Random::Shared(); }

    // In place: while n > 1, pick k in [0, n), decrease n, swap the elements at k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        rng().Shuffle(list);
    }

    // An element at a uniform index. An empty list is the caller's error (std::out_of_range).
    template <class T>
    static T& Random(std::vector<T>& list) {
        return list[RandomIndex(list.size())];
    }
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        return list[RandomIndex(list.size())];
    }

    // The last element. An empty list is the caller's error (std::out_of_range).
    template <class T>
    static const T& Last(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("ShufflingExtension::Last of an empty list");
        return list.back();
    }

    // min(count, size) distinct elements in random order, as a new list.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int count) {
        std::vector<std::pair<std::string, std::size_t>> keyed;
        keyed.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            keyed.emplace_back(engine::Random::NewGuid(), i);
        std::sort(keyed.begin(), keyed.end());
        std::size_t take = count <= 0 ? 0 : std::min(list.size(), static_cast<std::size_t>(count));
        std::vector<T> picked;
        picked.reserve(take);
        for (std::size_t i = 0; i < take; ++i)
            picked.push_back(list[keyed[i].second]);
        return picked;
    }

private:
    static std::size_t RandomIndex(std::size_t count) {
        if (count == 0) throw std::out_of_range("ShufflingExtension::Random of an empty list");
        return static_cast<std::size_t>(rng().Below(count));
    }
};
