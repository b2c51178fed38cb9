#pragma once
// Keeps the suspended routines of one engine and resumes them at their frame points.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
struct TimeState;

class RoutineRunner {
public:
    explicit RoutineRunner(const TimeState& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once until its first wait. `owner` may be null (a task of the app).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    // Frame points, called by the engine loop.
    void ResumeAfterFixedUpdate();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    // Used by the awaitables.
    void RecordWait(std::coroutine_handle<> resumePoint, WaitKind kind, double seconds,
                    std::function<bool()> condition);

private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle root;
        std::coroutine_handle<> resumePoint;
        WaitKind wait = WaitKind::None;
        double until = 0;
        std::function<bool()> condition;
        int64_t suspendedFrame = 0;
        const Component* owner = nullptr;
        Ref<Component> ownerRef;
        std::string ownerName;
        bool cancelled = false;
        bool running = false;
    };

    void Resume(Entry& entry);
    template <class Ready>
    void ResumeWhere(const Ready& ready);
    void Collect();

    const TimeState& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* current_ = nullptr;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    uint64_t phaseStamp_ = 0;
};

}  // namespace engine
