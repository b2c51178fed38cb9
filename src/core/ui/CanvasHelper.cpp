/*
 * Tracks screen changes for all canvases and fits each one's safe area object to the usable part
 * of the screen. Live helpers share one static list, and the front one alone compares the screen
 * with the last known state each frame, then updates that state and tells the listeners. The size
 * queries read from the same list.
 */
#include "core/ui/CanvasHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using engine::Screen;
using engine::Vec2;

engine::ui::UiEvent<> CanvasHelper::onOrientationChange;
engine::ui::UiEvent<> CanvasHelper::onResolutionChange;
std::vector<engine::Ref<CanvasHelper>> CanvasHelper::helpers;
bool CanvasHelper::screenChangeVarsInitialized = false;
engine::ScreenOrientation CanvasHelper::lastOrientation = engine::ScreenOrientation::Portrait;
Vec2 CanvasHelper::lastResolution{0, 0};
Vec2 CanvasHelper::lastSafeArea{0, 0};
bool CanvasHelper::isLandscape_ = false;

namespace {

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vec2 SafeAreaSize() {
    engine::Rect area = Screen::safeArea();
    return {area.width, area.height};
}

// Rounded to a whole number first, since std::to_string on a float would print 1080.000000.
std::string Whole(float value) {
    return std::to_string(static_cast<long>(std::lround(value)));
}

std::string SizeText(Vec2 size) {
    return "(" + Whole(size.x) + ", " + Whole(size.y) + ")";
}

// Null when the object has a plain transform instead of a rectangle; callers test for it.
engine::ui::RectTransform* RectOf(engine::GameObject& object) {
    return dynamic_cast<engine::ui::RectTransform*>(&object.transform());
}

}  // namespace

engine::ui::RectTransform* CanvasHelper::rectTransform() const {
    return RectOf(gameObject());
}

void CanvasHelper::Awake() {
    std::erase_if(helpers, [](const engine::Ref<CanvasHelper>& h) { return !h; });
    // Added once at most, so a helper never gets two turns in the list.
    if (std::find(helpers.begin(), helpers.end(), this) == helpers.end())
        helpers.emplace_back(*this);
    if (auto* found = GetComponent<engine::ui::Canvas>()) canvas = found;
    safeAreaTransform = gameObject().Find(kSafeAreaName);
    // Only the first helper records the starting state; a later one doing so could swallow a
    // change not yet announced.
    if (!screenChangeVarsInitialized) {
        lastOrientation = Screen::orientation();
        lastResolution = ScreenSize();
        lastSafeArea = SafeAreaSize();
        isLandscape_ = lastOrientation == engine::ScreenOrientation::Landscape;
        screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::Start() {
    ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
    // Removing itself also passes the watch on: the next helper becomes the front one.
    std::erase_if(helpers, [this](const engine::Ref<CanvasHelper>& h) { return !h || h == this; });
}

void CanvasHelper::Update() {
    std::erase_if(helpers, [](const engine::Ref<CanvasHelper>& h) { return !h; });
    // One watcher means one event per change, however many canvases there are.
    if (!helpers.empty() && helpers.front() == this) Watch();
}

void CanvasHelper::ApplySafeArea() {
    auto* area = safeAreaTransform ? RectOf(*safeAreaTransform) : nullptr;
    if (!area) return;
    engine::Rect safe = Screen::safeArea();
    Vec2 pixels = ScreenSize();
    // The screen's safe area has its origin at the bottom left, as anchors do.
    area->setAnchorMin({safe.x / pixels.x, safe.y / pixels.y});
    area->setAnchorMax({(safe.x + safe.width) / pixels.x, (safe.y + safe.height) / pixels.y});
}

void CanvasHelper::Watch() {
    if (Screen::isMobilePlatform()) {
        if (Screen::orientation() != lastOrientation) {
            // The shared state is updated before the event, so listeners already read the new
            // values.
            lastOrientation = Screen::orientation();
            lastResolution = ScreenSize();
            isLandscape_ = lastOrientation == engine::ScreenOrientation::Landscape;
            onOrientationChange.Invoke();
        }
        Vec2 safe = SafeAreaSize();
        Vec2 d = safe - lastSafeArea;
        // Compares the squared length of the change, which needs no square root.
        if (d.x * d.x + d.y * d.y >= 1e-10f) {
            lastSafeArea = safe;
            for (auto& helper : helpers) {
                if (helper) helper->ApplySafeArea();
            }
        }
        // Mobile platforms stop here, so the resolution event below is for the others.
        return;
    }
    Vec2 now = ScreenSize();
    if (now.x == lastResolution.x && now.y == lastResolution.y) return;
    engine::Log::Info("Resolution changed from " + SizeText(lastResolution) + " to (" +
                      Whole(now.x) + ", " + Whole(now.y) + ") at " +
                      std::to_string(engine::Time::time()));
    lastResolution = now;
    // A square window counts as portrait: 1000 x 1000 gives false.
    isLandscape_ = now.x > now.y;
    onResolutionChange.Invoke();
}

// The first live helper decides, even if it has no rectangle and the answer is zero.
Vec2 CanvasHelper::GetCanvasSize() {
    for (auto& helper : helpers) {
        if (!helper) continue;
        auto* rect = helper->rectTransform();
        return rect ? Vec2{rect->rect().width, rect->rect().height} : Vec2{};
    }
    return {};
}

// Looks on past helpers without a usable safe area object, and falls back to the whole canvas if
// none has one.
Vec2 CanvasHelper::GetSafeAreaSize() {
    for (auto& helper : helpers) {
        if (!helper || !helper->safeAreaTransform) continue;
        if (auto* area = RectOf(*helper->safeAreaTransform))
            return {area->rect().width, area->rect().height};
    }
    return GetCanvasSize();
}

// Drops the listeners too, so they must subscribe again. Helpers return to the list only through
// Awake, and the first to do so records a new starting state.
void CanvasHelper::ResetShared() {
    helpers.clear();
    screenChangeVarsInitialized = false;
    lastOrientation = engine::ScreenOrientation::Portrait;
    lastResolution = {0, 0};
    lastSafeArea = {0, 0};
    isLandscape_ = false;
    onOrientationChange.RemoveAllListeners();
    onResolutionChange.RemoveAllListeners();
}
