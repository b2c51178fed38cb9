#pragma once
// The phone-sized screen of the game's UI tests: 540 x 960 pixels, either drawn offscreen (a
// headless renderer with the sprites of assets/, cleared at the start of each frame) or only
// sized, and canvases scaled like the app's, from the game's own look (its 1080 x 1920 reference
// canvas on this screen).
#include <functional>
#include <memory>
#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "engine/core/TestEngine.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/Offscreen.h"

namespace gametest {

inline constexpr engine::Vec2 kPhoneScreen{540, 960};
inline constexpr engine::Vec2 kAppCanvas = AppLook::kReferenceResolution;

struct OffscreenPhone {
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
};

// The UI draws into a headless phone-sized renderer with the game's sprites; each frame starts
// cleared to `background()`. The fixture keeps what it returns and calls DetachScreen at its end.
inline OffscreenPhone DrawOffscreen(engine::TestEngine& test, engine::ui::UiSystem& ui,
                                    std::function<engine::Color()> background) {
    OffscreenPhone phone;
    phone.renderer = MakeOffscreen(int(kPhoneScreen.x), int(kPhoneScreen.y));
    ui.SetRenderer(phone.renderer.get());
    phone.sprites = std::make_unique<engine::SpriteCache>(*phone.renderer, TESSEL_ASSETS_DIR);
    ui.SetSpriteCache(phone.sprites.get());
    ClearEachFrame(test, *phone.renderer, std::move(background));
    return phone;
}

inline void DetachScreen(engine::ui::UiSystem& ui) {
    ui.SetSpriteCache(nullptr);
    ui.SetRenderer(nullptr);
}

// A canvas with the app's scaler, built active.
inline engine::GameObject& MakeAppCanvas(const std::string& name = "Canvas") {
    auto& canvas = AppViews::BuildAppCanvas(name);
    canvas.SetActive(true);
    return canvas;
}

}  // namespace gametest
