#pragma once
// The offscreen renderer of the drawing tests: headless, at a logical size, cleared at the start
// of each frame; the frames and pictures it saves under the artifacts folder; pixel checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TestEngine.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/TestFiles.h"

namespace gametest {

// A headless renderer of `width` x `height` logical pixels, `pixelScale` device pixels to each.
inline std::unique_ptr<engine::Renderer> MakeOffscreen(int width, int height,
                                                       float pixelScale = 1) {
    engine::RendererSettings settings;
    settings.headless = true;
    settings.logicalWidth = width;
    settings.logicalHeight = height;
    settings.headlessPixelScale = pixelScale;
    return engine::Renderer::Create(settings);
}

// Every frame of `test` starts with `renderer` cleared to `background()`, before anything draws.
// The renderer must outlive the engine's frames.
inline void ClearEachFrame(engine::TestEngine& test, engine::Renderer& renderer,
                           std::function<engine::Color()> background) {
    test.engine().AddHook(
        engine::FramePhase::Render,
        [&renderer, background = std::move(background)] { renderer.BeginFrame(background()); },
        -1000);
}

// The last frame as <folder>/<name>.png; a failure when nothing is drawn or it cannot be written.
inline void SaveFrame(engine::Renderer* renderer, const std::filesystem::path& folder,
                      const std::string& name) {
    ASSERT_TRUE(renderer) << "drawing was not asked for";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer->SaveFrame(folder / (name + ".png"))) << name;
}

// `picture` as <folder>/<name>.png; a failure when it cannot be written.
inline void SavePicture(const engine::Image& picture, const std::filesystem::path& folder,
                        const std::string& name) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.SavePng(folder / (name + ".png"))) << name;
}

// `picture` as a PNG at a fresh temporary path (TempPath), which it returns; a failure when it
// cannot be written.
inline std::filesystem::path SaveTempPicture(const engine::Image& picture,
                                             const std::string& name) {
    const auto path = TempPath(name + ".png");
    EXPECT_TRUE(picture.SavePng(path)) << path;
    return path;
}

// Each channel of `a` within `tolerance` (bytes) of `b`'s.
inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 3) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace gametest
