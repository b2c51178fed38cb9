/*
 * Checks which camera counts as the main one when several scenes are loaded. Scene loaders create
 * the cameras and leave pointers to them in the globals, which the tests compare with the lookup
 * after each load, switch or unload. The scenes are never drawn, so only the choice is tested.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine::world_test {
namespace {

// Non-owning pointers, written by the captureless loaders below. Each is valid only while the
// scene that made the camera stays loaded.
Camera* g_mapCamera = nullptr;
Camera* g_gameCamera = nullptr;

TEST(MainCamera, IsTheEnabledCameraOfTheSceneLoadedLast) {
    WorldScene scene(200, 200, false);  // its camera lives in the scene active at start
    auto& scenes = scene.test.engine().scenes();
    scenes.Register("Map", [](Scene&) {
        GameObject& o = GameObject::Create("Map Camera");
        o.tag = "MainCamera";
        g_mapCamera = &o.AddComponent<Camera>();
    });
    scenes.Register("Game", [](Scene&) {
        // Left without the tag on purpose: it must still win over the tagged map camera, so load
        // order outranks the tag.
        GameObject& untagged = GameObject::Create("Game Camera");
        g_gameCamera = &untagged.AddComponent<Camera>();
    });
    scenes.LoadSceneNow("Map", LoadSceneMode::Single);
    EXPECT_EQ(Camera::main(), g_mapCamera);

    scenes.LoadSceneNow("Game", LoadSceneMode::Additive);
    EXPECT_EQ(Camera::main(), g_gameCamera) << "the scene on top brings its own camera";

    g_gameCamera->setEnabled(false);
    EXPECT_EQ(Camera::main(), g_mapCamera) << "no enabled camera on top: the one below";
    g_gameCamera->setEnabled(true);
    g_mapCamera->setEnabled(false);  // the trip switches the map's camera off
    EXPECT_EQ(Camera::main(), g_gameCamera);
    g_mapCamera->setEnabled(true);

    scenes.UnloadScene("Game");
    // A frame passes before the check, so the test does not require the unload to take effect
    // within the call itself.
    scene.Frame();
    EXPECT_EQ(Camera::main(), g_mapCamera);
}

TEST(MainCamera, ThePersistentSceneCountsAsLoadedFirst) {
    WorldScene scene(200, 200, false);
    // Moves the camera's object out of the starting scene, so the Single load below does not
    // destroy it. It stays enabled, and yet the map's camera must replace it as the main one.
    DontDestroyOnLoad(scene.camera->gameObject());
    auto& scenes = scene.test.engine().scenes();
    scenes.Register("Map", [](Scene&) {
        g_mapCamera = &GameObject::Create("Map Camera").AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), scene.camera);
    scenes.LoadSceneNow("Map", LoadSceneMode::Single);
    EXPECT_EQ(Camera::main(), g_mapCamera);
}

}  // namespace
}  // namespace engine::world_test
