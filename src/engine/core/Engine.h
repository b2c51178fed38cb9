#pragma once
// The engine: time, scenes, routines and the frame loop. One engine is current at a time
// (the app's, or a test's); static facades such as Time:: read the current one.
//
// One frame (Step), in order:
//   1. time advances (clock delta clamped to maximumDeltaTime, times timeScale)
//   2. pending scene loads run; BeginFrame hooks (input)
//   3. Start of new components
//   4. fixed steps: FixedUpdate, AfterFixedStep hooks (physics), fixed-update routines; Update
//   5. routines (next frame, seconds, conditions); AfterUpdate hooks (tweens, network)
//   6. LateUpdate; AfterLateUpdate hooks (layout); Render hooks
//   7. end-of-frame routines; EndOfFrame hooks; deferred destroys and scene unloads
// An exception escaping any callback is logged and the frame goes on.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
struct UpdateLists;
}

enum class FramePhase {
    BeginFrame,
    AfterFixedStep,
    AfterUpdate,
    AfterLateUpdate,
    Render,
    EndOfFrame
};

// A per-engine subsystem (tweens, input, UI, audio, network...) created on first use and
// destroyed with its engine, after every scene object is gone.
class EngineService {
public:
    virtual ~EngineService() = default;
};

struct EngineSettings {
    Clock* clock = nullptr;          // null: the system clock
    WallClock* wallClock = nullptr;  // null: the system UTC clock
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 8;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; calling it with none logs an error and aborts.
    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame.
    void Step();

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    SceneManager& scenes() { return scenes_; }
    RoutineRunner& routines() { return routines_; }
    const Clock& clock() const { return *clock_; }
    const WallClock& wallClock() const { return *wallClock_; }

    // Hooks run at their phase in ascending `order`, then in the order they were added.
    int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(int id);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Deferred destruction (see Destroy in GameObject.h).
    void QueueDestroy(Object& object);
    void QueueDestroy(GameObject& object, double gameSeconds);
    // Frees queued objects now (end of frame; also used by tests).
    void ProcessDestroys();

    // Update lists; maintained by the component lifecycle.
    detail::UpdateLists& updateLists() { return *lists_; }
    void QueueStart(Component& component);

    // The engine's instance of T (constructed as T(Engine&) on first use).
    template <class T>
    requires std::derived_from<T, EngineService> T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
            serviceOrder_.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* findService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Runs a callback, logging (not propagating) any exception it throws.
    static void SafeCall(const std::function<void()>& call, const std::string& what);
    // The same for per-frame paths: nothing is allocated unless something is thrown, when
    // `what()` builds the label.
    template <class Call, class What>
    static void SafeCallLazy(Call&& call, What&& what) {
        try {
            call();
        } catch (const std::exception& error) {
            LogException(what(), error.what());
        } catch (...) {
            LogException(what(), "unknown exception");
        }
    }
    static void LogException(const std::string& what, const char* message);

    // Real time since the engine started, read from the clock now (not frozen for the frame).
    double realtimeNow() const { return clock_->Now() - startTime_; }

    // True on the thread that made the engine, the one that runs its frames: the only thread
    // on which scene objects, routines and services may be touched.
    bool onEngineThread() const { return std::this_thread::get_id() == thread_; }

private:
    template <int kList>
    void RunList(const char* what);
    static void CallStart(Component& component);
    void RunHooks(FramePhase phase);
    void AdvanceTime();
    void RunFixedSteps();
    void RunStarts();

    SystemClock systemClock_;
    SystemWallClock systemWallClock_;
    const Clock* clock_;
    const WallClock* wallClock_;
    EngineSettings settings_;
    TimeState time_;
    double startTime_ = 0;
    std::thread::id thread_ = std::this_thread::get_id();
    double lastNow_ = 0;
    double fixedAccumulator_ = 0;
    bool firstFrame_ = true;
    bool quitRequested_ = false;

    std::map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> serviceOrder_;
    // Declared before scenes_ so that the lists outlive the objects that leave them.
    std::unique_ptr<detail::UpdateLists> lists_;
    RoutineRunner routines_;
    SceneManager scenes_;

    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> call;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;

    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        double at;
        Ref<GameObject> object;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Component>> pendingStarts_;
    Engine* previous_ = nullptr;
};

// Shortcuts for game code.
inline SceneManager& Scenes() {
    return Engine::Current().scenes();
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().scenes().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().scenes().FindObjectsOfType<T>(includeInactive);
}
inline void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().scenes().DontDestroyOnLoad(object);
}
// Starts a task-style routine that belongs to no component (it lives as long as the engine).
inline RoutineHandle StartTask(Routine routine) {
    return Engine::Current().routines().Start(std::move(routine), nullptr);
}

}  // namespace engine
