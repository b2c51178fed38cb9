/*
 * Owns the engine's top-level tweens and moves them from one frame hook. New tweens wait in
 * added_, join running_ at the start of the next Update, and leave through graveyard_ once killed
 * or taken into a sequence. Kills, completions, pauses and resumes share ForEach, which walks both
 * lists, so a tween is reachable before its first move. None of them erases an entry: they only
 * change the tween, and the sweep in Update drops it later, so indexes don't shift when a callback
 * kills tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// A nested tween counts as gone: once a sequence owns it, Update no longer moves it and the sweep
// drops this manager's pointer.
bool Live(const detail::TweenCore& tween) {
    return !tween.killed() && !tween.nested();
}

// Callbacks are guarded one by one; what else throws (a getter or setter) ends its tween.
template <class Work>
void Guarded(detail::TweenCore& tween, Work&& work) {
    // An exception let through here would leave Update midway, so the remaining tweens would miss
    // the frame and the sweep would not run. The tween that threw ends without OnKill.
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in a tween update: ") + error.what());
        tween.KillSilently();
    } catch (...) {
        Log::Error("Exception in a tween update: unknown exception");
        tween.KillSilently();
    }
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { Update(); });
    running_.reserve(256);
    added_.reserve(64);
}

TweenManager::~TweenManager() {
    // The hook captures `this`, so it must not outlive the manager.
    engine_.RemoveHook(hookId_);
}

TweenManager& TweenManager::Current() {
    return Engine::Current().service<TweenManager>();
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    // The handle is made first because the move below empties `tween`. A null tween gives an empty
    // handle and is not stored.
    Tween handle{std::weak_ptr<detail::TweenCore>(tween)};
    if (tween) added_.push_back(std::move(tween));
    return handle;
}

void TweenManager::Update() {
    const TimeState& time = engine_.time();
    const double gameDelta = time.deltaTime;
    const double realDelta = time.unscaledDeltaTime;

    // Tweens made since the last update join now; those made below wait for the next one.
    if (!added_.empty()) {
        for (auto& tween : added_)
            running_.push_back(std::move(tween));
        added_.clear();
    }

    size_t gone = 0;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        // Callbacks can add tweens only to added_, so running_ is not reallocated during this loop
        // and the raw pointer stays valid.
        detail::TweenCore* tween = running_[i].get();
        if (Live(*tween)) {
            Guarded(*tween, [&] {
                tween->Advance(tween->settings.timeMode == TimeMode::Real ? realDelta : gameDelta);
            });
        }
        // Checked again because Advance may have ended the tween. One killed by a later tween's
        // callback is missed by this count; it goes in this sweep if another tween is gone,
        // otherwise in the next update.
        if (!Live(*tween)) ++gone;
    }
    if (gone > 0) {
        // Freed only once the list is whole again: a dying tween's captures may call back in.
        size_t kept = 0;
        // Compacts in place, keeping the order. With A, dead B, C: B moves to the graveyard, C
        // moves from slot 2 to slot 1, and the resize to 2 cuts off the emptied tail. A slot
        // written to was already emptied, so nothing is destroyed inside the loop.
        for (size_t i = 0; i < running_.size(); ++i) {
            if (Live(*running_[i])) {
                if (kept != i) running_[kept] = std::move(running_[i]);
                ++kept;
            } else {
                graveyard_.push_back(std::move(running_[i]));
            }
        }
        running_.resize(kept);
        graveyard_.clear();
    }
}

template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
    // Callbacks (with `complete`) may add or kill tweens: walk by index over what exists now,
    // holding each tween while it runs.
    int reached = 0;
    for (auto* list : {&running_, &added_}) {
        const size_t count = list->size();
        for (size_t i = 0; i < count && i < list->size(); ++i) {
            const auto& entry = (*list)[i];
            if (!Live(*entry) || !match(*entry)) continue;
            // The action may add a tween and reallocate added_, leaving `entry` dangling, so only
            // this copy is used from here on.
            std::shared_ptr<detail::TweenCore> tween = entry;
            Guarded(*tween, [&] { action(*tween); });
            ++reached;
        }
    }
    return reached;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this check an empty id would kill every untagged
    // tween.
    if (id.empty()) return 0;
    return ForEach([&](const detail::TweenCore& t) { return t.settings.id == id; },
                   [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    return ForEach([&](const detail::TweenCore& t) { return t.HasTarget(target); },
                   [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const detail::TweenCore&) { return true; },
                   [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const TweenId& id) {
    if (id.empty()) return 0;
    return ForEach([&](const detail::TweenCore& t) { return t.settings.id == id; },
                   [](detail::TweenCore& t) { t.Complete(); });
}

int TweenManager::CompleteTarget(const Object& target) {
    return ForEach([&](const detail::TweenCore& t) { return t.HasTarget(target); },
                   [](detail::TweenCore& t) { t.Complete(); });
}

int TweenManager::Pause(const Object& target) {
    return ForEach(
        [&](const detail::TweenCore& t) {
            // Only tweens whose state really changes are matched, which keeps the returned count
            // honest; a finished tween kept for Restart is left alone.
            return t.playing() && !t.complete() && t.HasTarget(target);
        },
        [](detail::TweenCore& t) { t.Pause(); });
}

int TweenManager::Play(const Object& target) {
    return ForEach([&](const detail::TweenCore& t) { return !t.playing() && t.HasTarget(target); },
                   [](detail::TweenCore& t) { t.Play(); });
}

bool TweenManager::IsTweening(const Object& target, bool playingOnly) const {
    for (auto* list : {&running_, &added_}) {
        for (const auto& tween : *list) {
            // A finished tween with autoKill off stays live in the list, so completion has to be
            // tested separately.
            if (!Live(*tween) || tween->complete() || !tween->HasTarget(target)) continue;
            if (!playingOnly || tween->playing()) return true;
        }
    }
    return false;
}

std::vector<Tween> TweenManager::TweensById(const TweenId& id) const {
    std::vector<Tween> found;
    if (id.empty()) return found;
    for (auto* list : {&running_, &added_}) {
        for (const auto& tween : *list) {
            if (Live(*tween) && tween->settings.id == id) found.emplace_back(tween);
        }
    }
    return found;
}

std::vector<Tween> TweenManager::TweensOfTarget(const Object& target) const {
    std::vector<Tween> found;
    for (auto* list : {&running_, &added_}) {
        for (const auto& tween : *list) {
            if (Live(*tween) && tween->HasTarget(target)) found.emplace_back(tween);
        }
    }
    return found;
}

int TweenManager::activeCount() const {
    int count = 0;
    for (auto* list : {&running_, &added_}) {
        for (const auto& tween : *list)
            count += Live(*tween) ? 1 : 0;
    }
    return count;
}

}  // namespace engine
