/*
 * Runs queued callbacks from a per-frame routine on one hidden component. Call and Wait build an
 * entry and give it to Schedule, which puts it in the queue and, when it has an id, in the id map.
 * Loop starts a Pass each frame, and Pass hands a snapshot of the queue to Examine, entry by
 * entry. The clock and the pointer to the component sit in a per-engine service and change only at
 * a refresh. An entry's queued_ flag mirrors its place in the queue, so a removal during a pass is
 * noticed through the snapshot.
 */
#include "core/foundation/Async.h"

#include <algorithm>
#include <exception>

#include "core/foundation/VaskMainThread.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace zq {
namespace {

// What the scheduler shares statically, kept per engine so that a new engine starts afresh.
struct AsyncShared final : engine::EngineService {
    explicit AsyncShared(engine::Engine&) {}
    engine::Ref<Async> api;
    bool isPlaying = true;
    // Nothing here sets it back: once the scheduler is destroyed, Api returns null for the rest of
    // this engine's life.
    bool isDestroyed = false;
    double realTime = 0;
    double gameTime = 0;
    Async::AsyncCallback* current = nullptr;
};

AsyncShared* Shared() {
    auto* running = engine::Engine::TryCurrent();
    return running ? &running->service<AsyncShared>() : nullptr;
}

AsyncShared* ExistingShared() {
    auto* running = engine::Engine::TryCurrent();
    return running ? running->findService<AsyncShared>() : nullptr;
}

// False, with an error line, off the engine's thread: the scheduler is the main thread's.
bool OnMainThread(const char* call) {
    auto* running = engine::Engine::TryCurrent();
    // Without an engine the call goes on; the callers then find no shared state and stop there.
    if (!running || running->onEngineThread()) return true;
    engine::Log::Error(
        std::string("zq::Async::") + call +
        " called off the main thread; nothing is scheduled (use VaskMainThread::Do)");
    return false;
}

// The scheduler if one exists; never makes one.
Async* Existing() {
    auto* shared = ExistingShared();
    return shared ? shared->api.get() : nullptr;
}

}  // namespace

// --- AsyncCallback ---

Async::AsyncCallback& Async::AsyncCallback::SetId(std::string newId) {
    if (newId == id || !OnMainThread("SetId")) return *this;
    Async* api = Existing();
    if (api) {
        // Must come before the id changes, because ForgetId looks the entry up by its current id.
        api->ForgetId(*this);
        id = std::move(newId);
        if (!id.empty()) api->_idMap[id] = shared_from_this();
    } else {
        id = std::move(newId);
    }
    return *this;
}

Async::AsyncCallback& Async::AsyncCallback::SetGroup(std::string newGroup) {
    group = std::move(newGroup);
    return *this;
}

Async::AsyncCallback& Async::AsyncCallback::Delay(float delay, bool add) {
    // With realTime 10, time 12 and a delay of 3, add gives 13 and otherwise the entry is due at
    // 15.
    time = add ? Async::realTime() + delay : time + delay;
    return *this;
}

Async::AsyncCallback& Async::AsyncCallback::Repeat(int count, std::optional<float> interval) {
    repeatCount = count;
    if (interval) repeatDelay = *interval;
    return *this;
}

Async::AsyncCallback& Async::AsyncCallback::Stop() {
    // Only the flag changes: the entry keeps its queue place and its id until Examine next finds
    // it due, while Kill takes both away at once.
    isDie = true;
    return *this;
}

// --- shared state ---

bool Async::isPlaying() {
    auto* shared = Shared();
    return shared && shared->isPlaying;
}

bool Async::isDestroyed() {
    auto* shared = ExistingShared();
    return shared && shared->isDestroyed;
}

double Async::realTime() {
    auto* shared = ExistingShared();
    return shared ? shared->realTime : 0;
}

double Async::gameTime() {
    auto* shared = ExistingShared();
    return shared ? shared->gameTime : 0;
}

Async::AsyncCallback* Async::current() {
    auto* shared = ExistingShared();
    return shared ? shared->current : nullptr;
}

void Async::Refresh() {
    auto* running = engine::Engine::TryCurrent();
    auto* shared = Shared();
    if (!running || !shared) return;
    // The engine plays for as long as it exists.
    shared->isPlaying = true;
    shared->realTime = running->realtimeNow();
    shared->gameTime = running->time().time;
}

// --- the scheduler object ---

Async* Async::Api() {
    if (!OnMainThread("Api")) return nullptr;
    auto* shared = Shared();
    if (!shared || shared->isDestroyed || !shared->isPlaying) return nullptr;
    if (Async* api = shared->api.get()) return api;
    auto& object = engine::GameObject::Create("~zqkern");
    engine::DontDestroyOnLoad(object);
    return &object.AddComponent<Async>();
}

void Async::Awake() {
    auto* shared = Shared();
    // A second component gives way here, before it can clear the queue and id map or take over the
    // shared pointer.
    if (shared->api && shared->api.get() != this) {
        engine::Destroy(this);
        return;
    }
    shared->api = this;
    _queue.clear();
    _idMap.clear();
}

void Async::OnEnable() {
    if (Existing() != this) return;
    // Enabling again must not leave two loops alive, or each frame would make two passes.
    if (loop_) StopRoutine(loop_);
    loop_ = StartRoutine(Loop());
}

void Async::OnDestroy() {
    auto* shared = ExistingShared();
    // A surplus component being destroyed must not mark the real scheduler as gone.
    if (shared && shared->api.get() == this) shared->isDestroyed = true;
}

engine::Routine Async::Loop() {
    while (true) {
        Pass();
        co_await engine::NextFrame();
    }
}

void Async::Pass() {
    // Work drained here still sees the previous refresh's clock. A delay 0 callback it schedules
    // enters the snapshot below and is already due in this same pass.
    VaskMainThread::MTProcess();
    Refresh();
    if (_queue.empty()) return;
    auto* shared = Shared();
    // A snapshot: what is scheduled during the pass waits for the next one.
    const std::vector<Handle> snapshot = _queue;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const Handle& entry = *it;
        if (!entry->queued_) continue;  // killed or replaced during this pass
        // A raw pointer is enough, since the snapshot's handle keeps the entry alive even when its
        // own callback kills it.
        shared->current = entry.get();
        try {
            Examine(entry);
        } catch (const std::exception& error) {
            engine::Log::Error("Exception in a scheduled callback" +
                               (entry->id.empty() ? std::string() : " '" + entry->id + "'") + ": " +
                               error.what());
        } catch (...) {
            engine::Log::Error("Exception in a scheduled callback" +
                               (entry->id.empty() ? std::string() : " '" + entry->id + "'") +
                               ": unknown exception");
        }
    }
    shared->current = nullptr;
}

void Async::Examine(const Handle& entry) {
    AsyncCallback& cb = *entry;
    double now = realTime();
    if (cb.time > now) return;
    if (cb.isDie || cb.repeatCount < 0) {
        cb.isDie = true;
        ForgetId(cb);
        Unqueue(cb);
        return;
    }
    // Count and due time stay untouched while waiting, so the condition is asked again at each
    // pass. Once it holds it is dropped, and later repeats run on time alone.
    if (cb.isWaiting()) return;
    cb.WaitFunc = nullptr;
    // The counters move before the callback runs, so a Repeat or Delay made inside it stands, and
    // a throw leaves the entry already advanced. Repeat(1) goes 1, 0, -1: two runs, then removal
    // when next due.
    cb.repeatCount -= 1;
    // Due at 5, examined at 7.5 with repeatDelay 1: speedUp gives 6, already due again at the next
    // pass, otherwise 8.5.
    cb.time = (cb.speedUp ? cb.time : now) + cb.repeatDelay;
    if (cb.callback) {
        auto run = cb.callback;  // the callback may replace itself
        run();
    }
}

void Async::Schedule(const Handle& entry) {
    if (!entry->id.empty()) {
        auto found = _idMap.find(entry->id);
        if (found != _idMap.end()) {
            Handle older = found->second;
            found->second = entry;
            // The replaced entry may have left the queue already, in which case Unqueue does
            // nothing. An entry that already holds its own id is not removed.
            if (older != entry) Unqueue(*older);
        } else {
            _idMap.emplace(entry->id, entry);
        }
    }
    entry->queued_ = true;
    _queue.push_back(entry);
}

void Async::Unqueue(AsyncCallback& entry) {
    if (!entry.queued_) return;
    entry.queued_ = false;
    auto at = std::find_if(_queue.begin(), _queue.end(),
                           [&](const Handle& h) { return h.get() == &entry; });
    // The erase may drop the last owner, so callers keep a handle of their own and the entry is
    // not read afterwards.
    if (at != _queue.end()) _queue.erase(at);
}

void Async::ForgetId(AsyncCallback& entry) {
    if (entry.id.empty()) return;
    auto found = _idMap.find(entry.id);
    // Only this callback's own entry: a newer holder of the id keeps its place.
    if (found != _idMap.end() && found->second.get() == &entry) _idMap.erase(found);
}

Async::Handle Async::Call(std::function<void()> action, float delay, std::string id,
                          bool refreshRealtime) {
    if (!OnMainThread("Call") || !isPlaying()) return nullptr;
    Async* api = Api();
    if (!api) return nullptr;
    // With the clock at 20, real time at 20.3 and a delay of 1, the entry is due at 21, or at 21.3
    // after a refresh. The refresh moves the shared clock, so entries examined later in a running
    // pass are judged by the newer time.
    if (refreshRealtime) Refresh();
    auto entry = std::make_shared<AsyncCallback>();
    entry->callback = std::move(action);
    entry->id = std::move(id);
    entry->time = realTime() + delay;
    api->Schedule(entry);
    return entry;
}

Async::Handle Async::Wait(std::function<bool()> wait, std::function<void()> action, float delay,
                          std::string id) {
    if (!OnMainThread("Wait") || !isPlaying()) return nullptr;
    Async* api = Api();
    if (!api) return nullptr;
    auto entry = std::make_shared<AsyncCallback>();
    entry->callback = std::move(action);
    // An empty condition never holds the entry back, so it then behaves like one made by Call.
    entry->WaitFunc = std::move(wait);
    entry->id = std::move(id);
    entry->time = realTime() + delay;
    api->Schedule(entry);
    return entry;
}

void Async::Kill(const std::string& id) {
    if (id.empty()) {
        engine::Log::Warning("Kill Error - id should not be null or empty");
        return;
    }
    if (!OnMainThread("Kill")) return;
    Async* api = Existing();
    if (!api) return;
    auto found = api->_idMap.find(id);
    if (found == api->_idMap.end()) return;
    // The handle is copied first because erasing the map entry destroys the one stored there.
    Handle entry = found->second;
    api->_idMap.erase(found);
    api->Unqueue(*entry);
}

void Async::KillGroup(const std::string& group) {
    if (!OnMainThread("KillGroup")) return;
    Async* api = Existing();
    if (!api) return;
    // Unqueue erases from the queue, which would invalidate the iteration, so the loop walks a
    // copy.
    const std::vector<Handle> queued = api->_queue;
    for (const auto& entry : queued) {
        if (entry->group != group) continue;
        api->ForgetId(*entry);
        api->Unqueue(*entry);
    }
}

Async::Handle Async::GetById(const std::string& id) const {
    if (id.empty()) {
        engine::Log::Warning("GetById Error - id should not be null or empty");
        return nullptr;
    }
    if (!OnMainThread("GetById")) return nullptr;
    // An entry that is stopped or out of runs is still found until a pass removes it; isAlive
    // tells the difference.
    auto found = _idMap.find(id);
    return found == _idMap.end() ? nullptr : found->second;
}

}  // namespace zq
