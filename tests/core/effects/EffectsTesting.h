#pragma once
// A headless farm screen for the effect tests: the app's screen (support/AppScreen.h) with the
// world sized like it and a canvas scaled like the app's; frames are saved under
// $TESSEL_ARTIFACTS_DIR/effects/.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/SoundController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldSystem.h"
#include "support/AppScreen.h"
#include "support/PhoneScreen.h"

namespace effects_test {

struct EffectsScene : gametest::AppScreen {
    explicit EffectsScene(bool draw = false) : AppScreen("effects", draw) {
        if (!draw) engine::WorldSystem::Current().SetScreenSize(gametest::kPhoneScreen);
        canvas = &gametest::MakeAppCanvas();
        // The sound service reads its switches when it starts.
        SoundController::Instance();
        test.Frame();
        audio->Clear();
    }
    ~EffectsScene() { engine::WorldSystem::Current().SetRenderer(nullptr); }

    // A UI box of `size` canvas units centred at `centre` (canvas units from the lower left).
    engine::GameObject& Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine::ui::CreateUiObject(name, parent ? parent : canvas);
        auto& rt = engine::ui::Rt(o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(centre);
        return o;
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace effects_test
