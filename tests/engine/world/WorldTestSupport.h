#pragma once
// A headless world for tests: a test engine, an offscreen renderer cleared every frame, the
// world drawing into it and a camera. Pixels are read after a frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/TestEngine.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "support/Offscreen.h"

namespace engine::world_test {

struct WorldScene {
    explicit WorldScene(int width = 200, int height = 200, bool draw = true) {
        test.engine();
        world = &WorldSystem::Current();
        if (draw) {
            renderer = gametest::MakeOffscreen(width, height);
            world->SetRenderer(renderer.get());
            gametest::ClearEachFrame(test, *renderer, [this] { return background; });
        } else {
            world->SetScreenSize(Vec2{float(width), float(height)});
        }
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
    }
    ~WorldScene() {
        if (world) world->SetRenderer(nullptr);
    }

    // A sprite over a solid-colour texture of w x h texels (100 texels per world unit).
    std::shared_ptr<Sprite> Solid(int w, int h, Rgba8 color, Vec2 pivot = {0.5f, 0.5f}) {
        Image image(w, h);
        image.Fill(color);
        return Sprite::FromTexture(renderer->CreateTexture(image), pivot);
    }

    // An object at a world position drawing a square solid sprite of `texels` a side.
    SpriteRenderer& AddSprite(const std::string& name, Rgba8 color, Vec3 position = {},
                              GameObject* parent = nullptr, int texels = 50) {
        GameObject& o = GameObject::Create(name, parent);
        o.transform().setPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Solid(texels, texels, color);
        return r;
    }

    void Frame(double dt = 1.0 / 60.0) { test.Frame(dt); }
    // A pixel of the last frame, top-left origin.
    Rgba8 Pixel(int x, int y) { return renderer->ReadPixels().PixelBytesAt(x, y); }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("world"), name);
    }

    TestEngine test;
    WorldSystem* world = nullptr;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    Color background = Color::Black();
};

using gametest::Near;

inline ::testing::AssertionResult VecNear(Vec3 got, Vec3 expected, float tolerance = 1e-3f) {
    if (std::abs(got.x - expected.x) <= tolerance && std::abs(got.y - expected.y) <= tolerance &&
        std::abs(got.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ", " << got.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace engine::world_test
