/*
 * Shows one tool's level and experience bar, either read from the player model or passed in
 * directly by the caller.
 */
#include "gathering/progression/LevelMiniGameView.h"

#include "engine/scene/Wiring.h"

namespace Dravik::Tessel {

void LevelMiniGameView::Awake() {
    engine::Wiring(*this)
        .Need("config", config.get())
        .Need("levelState", levelState)
        .Need("txtLevel", txtLevel)
        .Need("progress", progress);
}

void LevelMiniGameView::RefreshView(MiniGameType type) {
    // Set before the tool check, so a type that is not a tool still changes the look while text
    // and bar stay.
    if (levelState) levelState->setState(static_cast<int>(type));
    std::int32_t level = 0;
    std::int32_t exp = 0;
    if (!config || !GatheringProgressionConfig::PlayerTool(type, level, exp)) return;
    const auto step = config->Step(type, level, exp);
    UpdateView(level, static_cast<float>(exp), step.maxExp);
    // Replaces the plain ratio just set: at the last level, 30 of 100 would show 0.3, but the step
    // gives 1.
    if (progress) progress->setFillAmount(step.fill);
}

void LevelMiniGameView::UpdateView(std::int32_t level, float exp, std::int32_t maxExp) {
    if (txtLevel) txtLevel->setText("Lv." + std::to_string(level));
    if (progress) progress->setFillAmount(maxExp > 0 ? exp / static_cast<float>(maxExp) : 0.f);
}

}  // namespace Dravik::Tessel
