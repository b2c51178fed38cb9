/*
 * Covers loading and unloading scenes by name, lookups by component type, and cloning of object
 * trees. Scenes are registered as builder functions that create their objects anew at each load,
 * and marker values tell which builder an object came from. LoadScene and UnloadScene take effect
 * in the next frame, while LoadSceneNow finishes before it returns. The tests use both, so frames
 * are run only where a request is pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct Marker : Component {
    int value = 0;
};

// Holds two references into its own object tree and one out of it, the two cases that cloning must
// treat differently.
struct Linked : Component {
    Ref<GameObject> label;
    Ref<Marker> marker;
    Ref<GameObject> outside;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = test.engine().scenes();
        scenes.Register("Login", [](Scene&) {
            GameObject::Create("login-root").AddComponent<Marker>().value = 1;
        });
        scenes.Register("Mining", [](Scene&) {
            auto& root = GameObject::Create("mining-root");
            GameObject::Create("rock", &root).AddComponent<Marker>().value = 2;
        });
    }
    TestEngine test;
};

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepTheOtherScene) {
    auto& scenes = test.engine().scenes();
    std::vector<std::string> loaded;
    scenes.AddSceneLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });

    scenes.LoadScene("Login");
    EXPECT_EQ(scenes.GetSceneByName("Login"), nullptr);  // deferred to the next frame
    test.Frame();
    scenes.LoadScene("Mining", LoadSceneMode::Additive);
    test.Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Login", "Mining"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.activeScene()->name(), "Login");
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>().size(), 2u);
    // The rock is a child of mining-root, so the scene has one root although it holds two objects.
    EXPECT_EQ(scenes.GetSceneByName("Mining")->rootCount(), 1);

    scenes.UnloadScene("Mining");
    test.Frame();
    EXPECT_EQ(scenes.GetSceneByName("Mining"), nullptr);
    auto markers = scenes.FindObjectsOfType<Marker>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->value, 1);
}

TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects) {
    auto& scenes = test.engine().scenes();
    scenes.LoadSceneNow("Login");
    auto& keeper = GameObject::Create("keeper");
    keeper.AddComponent<Marker>().value = 9;
    // Moves the object into the persistent scene, which a single load does not clear.
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keep(keeper);
    // Two markers exist here. The later null check holds only if the search returns the one from
    // Login, since the keeper's marker survives.
    Ref<Marker> loginMarker(scenes.FindObjectOfType<Marker>());

    scenes.LoadSceneNow("Login");  // reloading builds fresh objects
    EXPECT_TRUE(keep);
    EXPECT_FALSE(loginMarker);
    // The keeper's marker and the one built by the second load.
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(keeper.scene(), &scenes.persistentScene());
}

TEST_F(SceneTest, FindSkipsInactiveUnlessAsked) {
    auto& o = GameObject::Create("o");
    o.AddComponent<Marker>();
    o.SetActive(false);
    // No scene was loaded first; the object is still found once inactive ones are included.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsReported) {
    LogCapture log;
    EXPECT_EQ(test.engine().scenes().LoadSceneNow("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("no scene named 'Nowhere'"));
}

// The template is made inactive and given a position, a child and references, so that each copied
// property has a value that differs from a fresh object's.
TEST_F(SceneTest, InstantiateCopiesTheTreeAndRemapsInnerRefs) {
    auto& outside = GameObject::Create("outside");
    auto& templ = GameObject::Create("cell");
    auto& label = GameObject::Create("label", &templ);
    label.AddComponent<Marker>().value = 7;
    auto& linked = templ.AddComponent<Linked>();
    linked.label = Ref<GameObject>(label);
    linked.marker = Ref<Marker>(label.GetComponent<Marker>());
    linked.outside = Ref<GameObject>(outside);
    templ.transform().setLocalPosition({3, 4, 0});
    templ.SetActive(false);

    auto& parent = GameObject::Create("list");
    auto& copy = Instantiate(templ, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_FALSE(copy.activeSelf());  // the active flag is copied
    copy.SetActive(true);

    auto* copied = copy.GetComponent<Linked>();
    ASSERT_NE(copied, nullptr);
    // The reference must lead to the copy's own label. Had it been copied as it was, it would
    // still point into the template and a change to the copy would alter the original.
    EXPECT_EQ(copied->label.get(), copy.Find("label"));
    EXPECT_EQ(copied->marker.get(), copy.Find("label")->GetComponent<Marker>());
    EXPECT_EQ(copied->marker->value, 7);
    EXPECT_EQ(copied->outside.get(), &outside);  // refs outside the template are kept
    EXPECT_EQ(copy.transform().localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(copy.name(), "cell");

    Destroy(&templ);
    test.Frame();
    // After the template is gone, a reference still aimed at it would read null here.
    EXPECT_TRUE(copied->label);  // the copy does not depend on the template
}

}  // namespace
}  // namespace engine
