/*
 * Answers whether a pointer is on the UI through a test that the UI layer installs, and formats
 * minute counts as text.
 */
#include "core/foundation/TesselHelper.h"

#include "engine/core/Engine.h"
#include "engine/input/InputService.h"

namespace Dravik::Tessel {
namespace {

Helper::PointerOverUiTest& InstalledTest() {
    // Built on the first call, so the test can be installed or asked for at any point of start-up.
    static Helper::PointerOverUiTest test;
    return test;
}

}  // namespace

void Helper::SetPointerOverUiTest(PointerOverUiTest test) {
    InstalledTest() = std::move(test);
}

bool Helper::IsPointerOverGameObject() {
    const auto& overUi = InstalledTest();
    if (!overUi) return false;
    // The mouse is asked before the engine is looked up, so this answer needs no running engine;
    // the touches do.
    if (overUi(-1)) return true;
    auto* running = engine::Engine::TryCurrent();
    if (!running) return false;
    for (const auto& touch : running->service<engine::InputService>().touches()) {
        if (overUi(touch.fingerId)) return true;
    }
    return false;
}

std::string Helper::MinutesToStringTime(int minutes) {
    if (minutes < 1440) {
        return std::to_string(minutes / 60) + "H" + std::to_string(minutes % 60) + "m";
    }
    int days = minutes / 1440;
    int rest = minutes % 1440;
    return std::to_string(days) + "D " + std::to_string(rest / 60) + "h" +
           std::to_string(rest % 60) + "m";
}

}  // namespace Dravik::Tessel
