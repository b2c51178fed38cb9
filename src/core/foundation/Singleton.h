#pragma once
// Base of a plain object with one instance, made by its parameterless constructor on first use.
// Main thread only (no lock).
#include <memory>

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

private:
    inline static std::unique_ptr<T> instance;
};
