/*
 * Keeps the installed feedbacks in one process-wide list, newest last. Install and Current both
 * drop entries with dead owners first, so when the newest owner dies, the one installed before it
 * answers again.
 */
#include "core/net/RequestFeedback.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace {

struct Installed {
    engine::Ref<engine::Component> owner;
    RequestFeedback* feedback;
};

std::vector<Installed>& Registry() {
    static std::vector<Installed> installed;
    return installed;
}

void DropDead() {
    std::erase_if(Registry(), [](const Installed& entry) { return !entry.owner; });
}

}  // namespace

void RequestFeedback::Install(engine::Component& owner, RequestFeedback& feedback) {
    DropDead();
    // Installing a feedback again moves it to the end instead of listing it twice.
    std::erase_if(Registry(), [&](const Installed& entry) { return entry.feedback == &feedback; });
    Registry().push_back({engine::Ref<engine::Component>(owner), &feedback});
}

RequestFeedback* RequestFeedback::Current() {
    DropDead();
    return Registry().empty() ? nullptr : Registry().back().feedback;
}
