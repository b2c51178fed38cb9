#pragma once
// The queue through which other threads hand work to the main thread. Do() may be called from any
// thread; the actions run on the main thread, first in first out, at the next drain, which the
// scheduler (zq::Async) makes once per frame before its callbacks. An action that throws is
// logged as "Execute error: " + its text and the drain goes on.
#include <functional>

class VaskMainThread {
public:
    static void Do(std::function<void()> action);
    // The drain. Actions added while it runs wait for the next one.
    static void MTProcess();

    // The engine's game time and real time (seconds) at the last drain.
    static float time();
    static float realTime();
};
