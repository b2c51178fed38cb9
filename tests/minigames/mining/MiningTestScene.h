/*
 * Sets the shared stage for the mining tests and reads its picture back. The constructor starts
 * the engine, gives the world its renderer and camera, and only then makes the templates, which
 * need the sprite cache and the holder. Tests hand the templates and bands to a field or place
 * items of their own, run frames through test, and then look at the result with Save and
 * PixelAtWorld.
 */
#pragma once
// A headless mining scene for tests: an offscreen world (a 7.2 x 12 unit view), item templates of
// our own art under an inactive holder, the four bands and the game object the field goes under.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MiningField.h"
#include "support/Offscreen.h"
#include "support/TestFiles.h"

namespace mining_test {

using namespace engine;
using namespace Dravik::Tessel;

constexpr Rgba8 kEarth{92, 62, 40, 255};

struct MiningScene {
    MiningScene() {
        test.engine();
        // This shape and the orthographic size of 6 fix the view: 12 units high and 12 x 480 / 800
        // = 7.2 wide. PixelAtWorld repeats the 800, so the two must change together.
        renderer = gametest::MakeOffscreen(480, 800);
        WorldSystem::Current().SetRenderer(renderer.get());
        gametest::ClearEachFrame(test, *renderer,
                                 [] { return Color::FromBytes(kEarth.r, kEarth.g, kEarth.b); });
        sprites = std::make_unique<SpriteCache>(*renderer, Paths::AssetsDir());
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 6;
        holder = &GameObject::Create("Templates");
        // Inactive templates stay out of FindObjectOfType, which the miner tests expect to return
        // null once the placed items are gone.
        holder->SetActive(false);
        game = &GameObject::Create("MiningMiniGame");
        prefabs.bigStonePrefabs = {
            Template("BigStone", "mining/big_stone", {2, 1}, MiningItemType::Stone, 3)};
        prefabs.stonePrefabs = {
            Template("Stone", "mining/stone", {0.8f, 0.8f}, MiningItemType::Stone, 2),
            Template("Gold", "mining/gold", {0.7f, 0.7f}, MiningItemType::Gold, 1)};
        prefabs.diamondPrefabs = {
            Template("Diamond", "mining/diamond", {0.6f, 0.6f}, MiningItemType::Diamond, 1)};
        prefabs.metalPrefabs = {
            Template("MetalBarrel", "mining/metal_barrel", {1, 1}, MiningItemType::Metal, 2)};
        bands.rangeBigStone = Band(1, -0.5f);
        bands.rangeDiamond = Band(-1.5f, -3);
        bands.rangeGiftBox = Band(-3.5f, -4.5f);
        // This band spans the other three, so small items have to fit around whatever already lies
        // there. The barrels use rangeGiftBox.
        bands.rangeStone = Band(2.5f, -5);
    }
    // The world system was given a plain pointer to the renderer. This body runs before the
    // members are destroyed, so the pointer is dropped while the renderer still lives.
    ~MiningScene() { WorldSystem::Current().SetRenderer(nullptr); }

    Ref<GoldControl> Template(const std::string& name, const std::string& sprite, Vec2 scale,
                              MiningItemType type, float weight) {
        GameObject& o = GameObject::Create(name, holder);
        o.tag = GoldControl::kTag;
        o.transform().setLocalScale({scale.x, scale.y, 1});
        // This local hides the scene's own renderer for the rest of the method.
        auto& renderer = o.AddComponent<SpriteRenderer>();
        renderer.sprite = sprites->Get(sprite);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = name == "BigStone" ? Vec2{1, 1} : Vec2{0.9f, 0.9f};
        auto& gold = o.AddComponent<GoldControl>();
        gold.type = type;
        gold.streng = weight;
        gold._isStone = type == MiningItemType::Stone;
        return Ref<GoldControl>(&gold);
    }

    // The markers are made outside the game object, because the field test expects that object to
    // have no children left after a clear.
    RangeItemPos Band(float top, float bottom) {
        GameObject& t = GameObject::Create("Top");
        t.transform().setPosition({0, top, 0});
        GameObject& b = GameObject::Create("Bottom");
        b.transform().setPosition({0, bottom, 0});
        return {Ref<Transform>(&t.transform()), Ref<Transform>(&b.transform())};
    }

    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("mining"), name);
    }
    Rgba8 PixelAtWorld(Vec2 world) {
        const Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        // Screen y grows upwards while picture rows count from the top: world (0, 3) is at screen
        // y 600, which is row 199.
        return renderer->ReadPixels().PixelBytesAt(int(screen.x), 800 - 1 - int(screen.y));
    }

    // Members are destroyed from last to first, so the sprite cache goes before the renderer it
    // was built on, and the engine goes after both.
    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    Camera* camera = nullptr;
    GameObject* holder = nullptr;
    GameObject* game = nullptr;
    MiningField::Prefabs prefabs;
    MiningField::Bands bands;
};

}  // namespace mining_test
