/*
 * Shows the player's three tools as rows, each filled from the user model and the level table. It
 * listens for level changes only while enabled, and showing it refreshes the rows, which covers
 * changes that came while it was closed.
 */
#include "gathering/progression/GatheringUserInfoPopup.h"

#include "core/foundation/EventDispatcher.h"
#include "engine/scene/Wiring.h"

namespace Dravik::Tessel {

void GatheringUserInfoPopup::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("config", config.get())
        .Need("chopping", chopping)
        .Need("mining", mining)
        .Need("fishing", fishing);
}

void GatheringUserInfoPopup::OnEnable() {
    EventDispatcher::Instance().RegisterListener(EventID::UserGatheringLevelChanged, *this,
                                                 &GatheringUserInfoPopup::OnLevelChanged);
}

void GatheringUserInfoPopup::OnDisable() {
    // Names the same event, object and method as the registration, so the two must be changed
    // together.
    EventDispatcher::Instance().RemoveListener(EventID::UserGatheringLevelChanged, *this,
                                               &GatheringUserInfoPopup::OnLevelChanged);
    UIBasePopup::OnDisable();
}

void GatheringUserInfoPopup::OnLevelChanged(const std::any&) {
    Refresh();
}

void GatheringUserInfoPopup::Show() {
    UIBasePopup::Show();
    Refresh();
}

void GatheringUserInfoPopup::Refresh() {
    if (!config) return;
    for (auto* row : {chopping.get(), mining.get(), fishing.get()}) {
        std::int32_t level = 0;
        std::int32_t exp = 0;
        // The row's own type picks both the player values and the table, so a row with a type that
        // is not a tool keeps its old content.
        if (row && GatheringProgressionConfig::PlayerTool(row->type, level, exp))
            row->Init(level, exp, config->List(row->type));
    }
}

}  // namespace Dravik::Tessel
