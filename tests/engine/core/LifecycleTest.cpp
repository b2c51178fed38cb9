/*
 * Drives a small engine frame by frame and checks when component callbacks run, how activation and
 * destruction spread through the object tree, and how transforms combine. A recording component
 * appends a labelled entry per callback to one shared list, and the tests compare that list with
 * the exact order expected. Creation and activation take effect at once, while Start waits for a
 * frame and destruction is finished by one, so the place of a Frame call between two checks
 * matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Shared by the recorders of a test. It lives at namespace scope, so it outlasts the fixture and
// its engine.
std::vector<std::string> events;

class Recorder : public Component {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    Recorder(const Recorder&) = default;

protected:
    void Awake() override { events.push_back(label_ + ".Awake"); }
    void OnEnable() override { events.push_back(label_ + ".OnEnable"); }
    void Start() override { events.push_back(label_ + ".Start"); }
    void FixedUpdate() override { events.push_back(label_ + ".FixedUpdate"); }
    void Update() override { events.push_back(label_ + ".Update"); }
    void LateUpdate() override { events.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { events.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { events.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Drops whatever an earlier test left in the shared list, including entries added after its
    // last check.
    void SetUp() override { events.clear(); }
    TestEngine test{0.02f};
};

TEST_F(LifecycleTest, RunsCallbacksInOrderAcrossAFrame) {
    auto& o = GameObject::Create("o");
    o.AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent, before a frame; Start has not.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    events.clear();

    test.Frame();      // first frame has no delta: no fixed step
    test.Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(events, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate",
                                                "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    events.clear();

    o.SetActive(false);
    Destroy(&o);
    // SetActive(false) caused this OnDisable. Destroy adds no second one, and OnDestroy waits for
    // the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable"}));
    test.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

// An object's own flag and its effective state are separate: a child under an inactive parent is
// active by itself but not in the hierarchy, and its components are not even awakened until the
// parent is switched on.
TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    auto& child = GameObject::Create("child", &parent);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    // No Start appears, because no frame has run yet.
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    EXPECT_TRUE(child.activeInHierarchy());

    events.clear();
    child.SetActive(false);
    parent.SetActive(false);  // the child is already inactive: nothing more to disable
    parent.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable"}));
}

// Start belongs to the first frame in which the component is enabled, not to its creation. Two
// frames pass while it is disabled and add no entry; once enabled, Start comes ahead of that
// frame's FixedUpdate.
TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    auto& o = GameObject::Create("o");
    auto& r = o.AddComponent<Recorder>();
    r.setEnabled(false);
    test.Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    events.clear();
    r.setEnabled(true);
    test.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate",
                                                "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this guard a new object would be spawned in each later frame and its entries
            // would spoil the second comparison.
            if (done) return;
            done = true;
            GameObject::Create("spawned").AddComponent<Recorder>("s");
        }
    };
    GameObject::Create("o").AddComponent<Spawner>();
    test.Frame();
    // The new component is awake within the frame that made it, but even LateUpdate, which comes
    // after the spawning Update, leaves it out.
    EXPECT_EQ(events, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    events.clear();
    // 0.01 s is less than one fixed step, so no FixedUpdate shows up in the list.
    test.Frame(0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

// Destroy only marks the object; it stays usable until the frame ends its life. After that the
// plain references o, child and r dangle, so the checks go through Ref, which then reads null. The
// child and its component go with the parent.
TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
    auto& o = GameObject::Create("o");
    auto& child = GameObject::Create("child", &o);
    auto& r = child.AddComponent<Recorder>();
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(r);

    Destroy(&o);
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(o.isDestroying());
    test.Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_EQ(events.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    auto& o = GameObject::Create("o");
    auto& r = o.AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Destroy(&r);
    test.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o.components().size(), 1u);  // the transform
}

// The two runs stop at 0.9 s and about 1.1 s, on either side of the 1.0 s delay, so the result
// does not hang on which exact frame reaches the limit.
TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
    Ref<GameObject> ref(GameObject::Create("o"));
    Destroy(ref.get(), 1.0);
    test.Run(0.9);
    EXPECT_TRUE(ref);
    test.Run(0.2);
    EXPECT_FALSE(ref);
}

// The throwing object is created first, so the recorder's updates show that the loop carries on
// past it. Two log lines in two frames show that the failing component is not switched off.
TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    GameObject::Create("bad").AddComponent<Thrower>();
    GameObject::Create("good").AddComponent<Recorder>();
    test.Frames(2);
    EXPECT_EQ(log.Count("Exception in Thrower.Update of 'bad': boom"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Update"), 2);
}

TEST_F(LifecycleTest, HierarchyKeepsOrderAndWorldTransforms) {
    auto& root = GameObject::Create("root");
    root.transform().setLocalPosition({10, 0, 0});
    root.transform().setLocalScale({2, 2, 1});
    auto& a = GameObject::Create("a", &root);
    auto& b = GameObject::Create("b", &root);
    GameObject::Create("c", &b);
    a.transform().setLocalPosition({1, 1, 0});
    // The parent's scale applies before its position: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_EQ(a.transform().position(), (Vec3{12, 2, 0}));

    b.SetAsFirstSibling();
    EXPECT_EQ(root.child(0).name(), "b");
    // Find follows a path of child names, while FindInDescendants reaches the same object by its
    // bare name at a deeper level.
    EXPECT_EQ(root.Find("b/c")->name(), "c");
    EXPECT_EQ(root.FindInDescendants("c")->name(), "c");

    a.SetParent(nullptr, true);  // world position stays
    EXPECT_EQ(a.transform().position(), (Vec3{12, 2, 0}));
    // With the parent's scale of 2 gone, the local scale takes it over so that the object keeps
    // its size in the world.
    EXPECT_EQ(a.transform().localScale().x, 2);

    LogCapture log;
    // c sits below b, which sits below root, so this would close a loop. The call is refused with
    // a log line and root keeps its null parent.
    root.SetParent(root.Find("b/c"));
    EXPECT_TRUE(log.Contains("cannot become a child of itself"));
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(LifecycleTest, RotationComposesThroughParents) {
    auto& root = GameObject::Create("root");
    root.transform().setLocalEulerAngles({0, 0, 90});
    auto& child = GameObject::Create("child", &root);
    child.transform().setLocalPosition({1, 0, 0});
    Vec3 p = child.transform().position();
    // A quarter turn about z carries the local point (1, 0, 0) to (0, 1, 0). The tolerances absorb
    // rounding in the rotation.
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-4);
}

}  // namespace
}  // namespace engine
