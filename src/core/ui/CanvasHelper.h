#pragma once
// On each UI canvas: fits the canvas's "SafeArea" child to the screen's safe area and, through
// the first live helper, watches the screen once a frame. On a phone or tablet a change of
// orientation raises onOrientationChange and a change of the safe area refits every helper; on
// a desktop a change of the window's size raises onResolutionChange.
#include <vector>

#include "engine/input/Screen.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

class CanvasHelper : public engine::Component {
public:
    static constexpr const char* kSafeAreaName = "SafeArea";

    static engine::ui::UiEvent<> onOrientationChange;
    static engine::ui::UiEvent<> onResolutionChange;
    static bool isLandscape() { return isLandscape_; }
    static std::vector<engine::Ref<CanvasHelper>> helpers;
    static bool screenChangeVarsInitialized;
    static engine::ScreenOrientation lastOrientation;
    static engine::Vec2 lastResolution;
    static engine::Vec2 lastSafeArea;

    // The size of the first helper's rect; zero when there is none.
    static engine::Vec2 GetCanvasSize();
    // The size of the first "SafeArea" rect along the helpers, else the canvas size.
    static engine::Vec2 GetSafeAreaSize();
    // Forgets the shared state (a new app run, or a test).
    static void ResetShared();

    engine::Ref<engine::ui::Canvas> canvas;
    engine::ui::RectTransform* rectTransform() const;
    engine::Ref<engine::GameObject> safeAreaTransform;

    // Sets the "SafeArea" child's anchors to the safe area in canvas proportions.
    void ApplySafeArea();

    std::string typeName() const override { return "CanvasHelper"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Watch();
    static bool isLandscape_;
};
