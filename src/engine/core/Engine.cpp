/*
 * Runs the game one frame at a time: Step refreshes the time state, calls components, hooks and
 * routines in a fixed order, then frees what was queued for destruction. Components come in
 * through QueueStart, and RunStarts calls their Start before adding them to the lists that RunList
 * walks. Callbacks may change those lists and the hooks while they run, so removal only empties an
 * entry and Step squeezes the gaps out at its end. Engines nest through previous_ and must be
 * destroyed in reverse order of creation.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/UpdateLists.h"
#include "engine/scene/ComponentLifecycle.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

template <int kList>
void Engine::RunList(const char* what) {
    auto& list = lists_->lists[kList];
    // The size is read once, so a component added by a callback waits for the next pass. Indexing
    // stays valid when the vector grows.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        try {
            if constexpr (kList == detail::UpdateLists::kUpdate) {
                c->Update();
            } else if constexpr (kList == detail::UpdateLists::kLate) {
                c->LateUpdate();
            } else {
                c->FixedUpdate();
            }
        } catch (const std::exception& error) {
            Log::Error("Exception in " + c->typeName() + "." + what + " of '" +
                       c->gameObject().name() + "': " + error.what());
        } catch (...) {
            Log::Error("Exception in " + c->typeName() + "." + what + " of '" +
                       c->gameObject().name() + "': unknown exception");
        }
    }
}

void Engine::CallStart(Component& c) {
    c.Start();
}

Engine::Engine(EngineSettings settings)
    : clock_(settings.clock ? settings.clock : &systemClock_),
      wallClock_(settings.wallClock ? settings.wallClock : &systemWallClock_),
      settings_(settings),
      lists_(std::make_unique<detail::UpdateLists>()),
      routines_(time_) {
    time_.fixedDeltaTime = settings.fixedDeltaTime;
    // Real time counts from here, not from the first frame: built at clock 10 and first stepped at
    // 12, the engine reports 2 s since startup but a delta of 0.
    startTime_ = clock_->Now();
    lastNow_ = startTime_;
    previous_ = std::exchange(currentEngine, this);
}

// Scene objects go first, while services and update lists still exist for their callbacks. The
// current engine is restored last, so Current() works during the teardown.
Engine::~Engine() {
    scenes_.DestroyAll();
    destroyQueue_.clear();
    // Services go newest first: a later one may use an earlier one.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        for (auto& [type, service] : services_) {
            if (service.get() == *it) service.reset();
        }
    }
    services_.clear();
    currentEngine = previous_;
}

Engine& Engine::Current() {
    if (!currentEngine) {
        Log::Error("No engine is running: create an engine::Engine before scene objects");
        std::abort();
    }
    return *currentEngine;
}

Engine* Engine::TryCurrent() {
    return currentEngine;
}

void Engine::SafeCall(const std::function<void()>& call, const std::string& what) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("Exception in " + what + ": " + error.what());
    } catch (...) {
        Log::Error("Exception in " + what + ": unknown exception");
    }
}

void Engine::LogException(const std::string& what, const char* message) {
    Log::Error("Exception in " + what + ": " + message);
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    int id = nextHookId_++;
    Hook entry{id, phase, order, std::move(hook)};
    // The upper bound lands after equal entries, which keeps the order of adding: with orders 0
    // and 5 in a phase, another 0 goes between them.
    auto at =
        std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const Hook& a, const Hook& b) {
            return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
        });
    hooks_.insert(at, std::move(entry));
    return id;
}

// Only empties the call, so positions do not shift under a running RunHooks; Step erases the entry
// later.
void Engine::RemoveHook(int id) {
    for (auto& hook : hooks_) {
        if (hook.id == id) hook.call = nullptr;
    }
}

void Engine::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].call) continue;
        // Called through a copy, because the hook may remove itself or add hooks that reallocate
        // the vector.
        auto call = hooks_[i].call;
        SafeCall(call, "a frame hook");
    }
}

void Engine::AdvanceTime() {
    double now = clock_->Now();
    // A clock that steps back counts as no time passed.
    double raw = firstFrame_ ? 0.0 : std::max(0.0, now - lastNow_);
    firstFrame_ = false;
    lastNow_ = now;
    // Only the delta is clamped: after a 2 s stall with a maximum of 1/3 s, game time moves 1/3 s
    // at scale 1 while realtimeSinceStartup moves 2 s.
    float unscaled = static_cast<float>(std::min<double>(raw, time_.maximumDeltaTime));
    time_.timeScale = std::max(0.f, time_.timeScale);
    time_.frameCount += 1;
    time_.realtimeSinceStartup = now - startTime_;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    // Moves a fifth of the way to the new delta: from 0.016, a frame of 0.036 gives 0.020.
    time_.smoothDeltaTime =
        time_.frameCount <= 1
            ? time_.deltaTime
            : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;
}

void Engine::RunFixedSteps() {
    if (time_.fixedDeltaTime <= 0) return;
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // With steps of 0.02, a delta of 0.05 runs two and carries 0.01 over. The tolerance admits a
    // step that rounding left a hair short.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-9) {
        if (steps == settings_.maxFixedStepsPerFrame) {
            // Falling behind: drop the backlog rather than spiral.
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Callbacks reading deltaTime must see the fixed step here; the frame's own delta is put
        // back after each step.
        time_.deltaTime = time_.fixedDeltaTime;
        RunList<detail::UpdateLists::kFixed>("FixedUpdate");
        RunHooks(FramePhase::AfterFixedStep);
        routines_.ResumeAfterFixedUpdate();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        ++steps;
    }
}

void Engine::QueueStart(Component& component) {
    pendingStarts_.emplace_back(&component);
}

void Engine::RunStarts() {
    // Starting can enable further components; they start in the same pass.
    for (int round = 0; round < 16 && !pendingStarts_.empty(); ++round) {
        auto starts = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : starts) {
            Component* c = ref.get();
            // A component already queued for destruction never starts.
            if (!c || c->started_ || !c->isActiveAndEnabled() || c->isDestroying() ||
                c->gameObject().isDestroying())
                continue;
            // Set before the call, so a component queued twice starts once.
            c->started_ = true;
            Ref<Component> alive(c);
            SafeCallLazy(
                [&] { CallStart(*c); },
                [&] { return c->typeName() + ".Start of '" + c->gameObject().name() + "'"; });
            // Start may have destroyed or disabled the component, so both are checked again before
            // it joins the lists.
            if (alive && c->enabledCalled_) lists_->Add(*c);
        }
    }
}

void Engine::Step() {
    AdvanceTime();
    scenes_.ProcessPendingLoads();
    RunHooks(FramePhase::BeginFrame);
    RunStarts();
    RunFixedSteps();

    RunList<detail::UpdateLists::kUpdate>("Update");
    routines_.ResumeAfterUpdate();
    RunHooks(FramePhase::AfterUpdate);
    RunList<detail::UpdateLists::kLate>("LateUpdate");
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Render);
    routines_.ResumeAtEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);

    ProcessDestroys();
    scenes_.ProcessPendingUnloads();
    // Comes after the destroys and unloads, so the holes they leave are closed in the same frame.
    lists_->Compact();
    std::erase_if(hooks_, [](const Hook& h) { return !h.call; });
}

void Engine::QueueDestroy(Object& object) {
    if (object.isDestroying()) return;
    object.markDestroying();
    destroyQueue_.emplace_back(&object);
}

// The delay is in scaled game time and stands still at timeScale 0. The object is not marked as
// destroying while it waits.
void Engine::QueueDestroy(GameObject& object, double gameSeconds) {
    delayedDestroys_.push_back({time_.time + gameSeconds, Ref<GameObject>(object)});
}

void Engine::ProcessDestroys() {
    for (auto& delayed : delayedDestroys_) {
        if (delayed.object && time_.time >= delayed.at) {
            destroyQueue_.emplace_back(delayed.object.get());
            delayed.object = nullptr;
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

    // OnDestroy may destroy further objects: drain until empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* object = ref.object();
            // Something earlier in the batch may already have destroyed this object.
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyImmediate(go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyImmediate(c);
            }
        }
    }
}

}  // namespace engine
