/*
 * Keeps three tool rows in step with the player model: showing the popup and a level change event
 * both lead to the same full refresh. The listener is added on enable and removed on disable, so
 * the two stay paired however often the popup opens.
 */
#include "gathering/progression/LevelProgressionPopup.h"

#include "core/foundation/EventDispatcher.h"
#include "engine/scene/Wiring.h"

namespace Dravik::Tessel {

void LevelProgressionPopup::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("config", config.get())
        .Need("chopping", chopping)
        .Need("mining", mining)
        .Need("fishing", fishing);
}

void LevelProgressionPopup::OnEnable() {
    EventDispatcher::Instance().RegisterListener(EventID::UserGatheringLevelChanged, *this,
                                                 &LevelProgressionPopup::OnLevelChanged);
}

void LevelProgressionPopup::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventID::UserGatheringLevelChanged, *this,
                                               &LevelProgressionPopup::OnLevelChanged);
    UIBasePopup::OnDisable();
}

void LevelProgressionPopup::OnLevelChanged(const std::any&) {
    // The event's value is ignored, as the rows read the current levels from the user model.
    Refresh();
}

void LevelProgressionPopup::Show() {
    UIBasePopup::Show();
    Refresh();
}

void LevelProgressionPopup::Refresh() {
    if (!config) return;
    // A missing row is skipped and the others still update.
    for (auto* row : {chopping.get(), mining.get(), fishing.get()}) {
        std::int32_t level = 0;
        std::int32_t exp = 0;
        if (row && GatheringProgressionConfig::PlayerTool(row->type, level, exp))
            row->Init(level, exp, config->List(row->type));
    }
}

}  // namespace Dravik::Tessel
