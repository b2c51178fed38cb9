/*
 * Sends mouse and touch input through the UI event system to colliders in the world and checks
 * which objects hear about it. Recorders on the objects write into one shared log, so the tests
 * can compare the exact order of events across objects. UI in front takes the press; otherwise the
 * topmost collider with a handler gets it, judged by drawing order. Positions are given in world
 * units and converted to screen points for the drivers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/input/TouchTestDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CircleCollider.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::world_test {
namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

// Writes every pointer event it gets as "event:object".
class PointerRecorder : public Component,
                        public ui::IPointerEnterHandler,
                        public ui::IPointerExitHandler,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler {
public:
    explicit PointerRecorder(Log log) : log_(std::move(log)) {}
    void OnPointerEnter(ui::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Add("exit"); }
    void OnPointerDown(ui::PointerEventData& data) override {
        Add("down");
        pressedAt = data.pointerCurrentRaycast.worldPosition;
    }
    void OnPointerUp(ui::PointerEventData&) override { Add("up"); }
    Vec3 pressedAt{};

private:
    // The object's name is part of the entry, for example "down:Node", so entries from several
    // recorders can be told apart.
    void Add(const std::string& what) { log_->push_back(what + ":" + name()); }
    // Shared with the scene and the other recorders, which keeps their events in a single
    // sequence.
    Log log_;
};

// 200 x 200 pixels showing 2 x 2 world units; the UI draws over the world into the same frame.
struct PointerScene : WorldScene {
    PointerScene() : driver(test) {
        camera->orthographicSize = 1;
        ui = &ui::UiSystem::Current();
        ui->SetRenderer(renderer.get());
        canvas = &GameObject::Create<ui::RectTransform>("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }
    // The UI system holds a plain pointer to the renderer, which the base class owns. This body
    // runs before the base is destroyed, so the pointer is cleared while the renderer still
    // exists.
    ~PointerScene() { ui->SetRenderer(nullptr); }

    // A sprite with a collider at a world position; it records pointer events unless `plain`.
    GameObject& Node(const std::string& name, Vec2 at, Rgba8 color, bool plain = false) {
        GameObject& o = AddSprite(name, color, Vec3::FromXY(at), nullptr, 40).gameObject();
        // The radius is half the width of the 40 pixel sprite, so the circle just touches its
        // sides and leaves the corners out.
        o.AddComponent<CircleCollider>().radius = 0.2f;
        if (!plain) o.AddComponent<PointerRecorder>(log);
        return o;
    }
    // A UI panel at a screen rectangle (y up).
    ui::Image& Panel(Rect r) {
        GameObject& o = GameObject::Create<ui::RectTransform>("Panel", canvas);
        auto& rt = *ui::RectTransform::Of(o);
        // With anchors and pivot all at the bottom left corner, the size delta is the panel's size
        // and the anchored position is its lower left corner, so the rectangle can be passed on as
        // it is.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setSizeDelta(r.Size());
        rt.setAnchoredPosition(r.Min());
        auto& image = o.AddComponent<ui::Image>();
        image.setColor(Color{0.2f, 0.8f, 0.2f, 1});
        return image;
    }
    // Screen point (top-left origin) of a world point.
    Vec2 At(Vec2 world) {
        Vec3 s = camera->WorldToScreenPoint(Vec3::FromXY(world));
        // Screen points come with y up, but the drivers and pixels count from the top. World (0.5,
        // 0.5) is (150, 150) with y up and becomes (150, 50).
        return {s.x, 200 - s.y};
    }

    ui::UiTestDriver driver;
    ui::UiSystem* ui = nullptr;
    GameObject* canvas = nullptr;
    Log log = std::make_shared<std::vector<std::string>>();
};

using Events = std::vector<std::string>;

TEST(WorldPointer, PressReleaseEnterAndExitReachTheCollider) {
    for (bool touch : {false, true}) {
        PointerScene scene;
        scene.driver.useTouch = touch;
        scene.Node("Node", {0.5f, 0.5f}, {255, 0, 0, 255});
        // Starts away from the node, so that the enter event has to come from the press.
        scene.driver.MoveTo(scene.At({-0.5f, -0.5f}));
        scene.driver.Press(scene.At({0.5f, 0.5f}));
        scene.driver.Release(scene.At({0.5f, 0.5f}));
        // For the mouse this move produces the exit; for touch it was already sent when the finger
        // lifted. The log must read the same either way.
        scene.driver.MoveTo(scene.At({-0.5f, -0.5f}));
        EXPECT_EQ(*scene.log, (Events{"enter:Node", "down:Node", "up:Node", "exit:Node"}))
            << (touch ? "a finger leaves as it lifts" : "the mouse leaves as it moves away");
    }
}

TEST(WorldPointer, ReleaseGoesToTheColliderThatTookThePress) {
    PointerScene scene;
    scene.Node("A", {-0.5f, 0}, {255, 0, 0, 255});
    scene.Node("B", {0.5f, 0}, {0, 0, 255, 255});
    scene.driver.Press(scene.At({-0.5f, 0}));
    scene.driver.MoveTo(scene.At({0.5f, 0}));
    scene.driver.Release(scene.At({0.5f, 0}));
    // The release goes to A although the pointer is over B by then. B is entered but gets neither
    // down nor up, because the press did not start there.
    EXPECT_EQ(*scene.log, (Events{"enter:A", "down:A", "exit:A", "enter:B", "up:A"}));
}

TEST(WorldPointer, EachFingerPressesItsOwnCollider) {
    PointerScene scene;
    scene.Node("A", {-0.5f, 0}, {255, 0, 0, 255});
    scene.Node("B", {0.5f, 0}, {0, 0, 255, 255});
    TouchTestDriver fingers(scene.test);
    fingers.Down(11, scene.At({-0.5f, 0}));
    fingers.Down(12, scene.At({0.5f, 0}));
    fingers.Frame();
    EXPECT_EQ(*scene.log, (Events{"enter:A", "down:A", "enter:B", "down:B"}));
    scene.log->clear();
    // The fingers lift in the reverse order, one per frame. Were presses not kept per finger, B's
    // release could end up at A.
    fingers.Up(12, scene.At({0.5f, 0}));
    fingers.Frame();
    fingers.Up(11, scene.At({-0.5f, 0}));
    fingers.Frame();
    EXPECT_EQ(*scene.log, (Events{"up:B", "exit:B", "up:A", "exit:A"}));
}

TEST(WorldPointer, UiInFrontTakesThePressAndCountsAsOverTheUi) {
    PointerScene scene;
    GameObject& node = scene.Node("Node", {0.5f, 0.5f}, {255, 0, 0, 255});
    scene.Panel({120, 120, 60, 60});  // over the node's centre at (150, 150) y up
    scene.driver.Press(scene.At({0.5f, 0.5f}));
    scene.Save("world_pointer_ui_in_front");
    EXPECT_TRUE(Near(scene.Pixel(150, 50), {51, 204, 51, 255})) << "the panel is drawn on top";
    EXPECT_TRUE(ui::EventSystem::Current().IsPointerOverUI());
    scene.driver.Release(scene.At({0.5f, 0.5f}));
    // The node's circle lies wholly behind the panel, so it must not get even an enter event.
    EXPECT_TRUE(scene.log->empty());

    // Beside the panel the node answers, and a world hit is not "over the UI".
    node.transform().setPosition({-0.5f, -0.5f, 0});
    scene.driver.Press(scene.At({-0.5f, -0.5f}));
    EXPECT_FALSE(ui::EventSystem::Current().IsPointerOverUI());
    EXPECT_EQ(scene.log->back(), "down:Node");
    auto* hit = ui::EventSystem::Current().pointer(-1);
    ASSERT_TRUE(hit);
    // The tolerance of 0.02 units is two pixels on this screen.
    EXPECT_TRUE(VecNear(hit->pointerCurrentRaycast.worldPosition, {-0.5f, -0.5f, 0}, 0.02f));
}

TEST(WorldPointer, AColliderWithoutHandlerNeverHidesOneWithAHandler) {
    PointerScene scene;
    scene.Node("Node", {0, 0}, {255, 0, 0, 255});
    // A big box drawn on top, with no pointer handler (the map's own box).
    GameObject& cover = GameObject::Create("Cover");
    cover.AddComponent<BoxCollider>().size = {100, 100};
    auto& sprite = cover.AddComponent<SpriteRenderer>();
    // Ranks the cover above the node, although it has no picture to draw. It would win on drawing
    // order, so the node is reached only because colliders without a handler are passed over.
    sprite.sortingOrder = 10;
    scene.driver.Click(scene.At({0, 0}));
    EXPECT_EQ(*scene.log, (Events{"enter:Node", "down:Node", "up:Node"}));
}

TEST(WorldPointer, OverlappingCollidersAreDecidedByDrawingOrder) {
    PointerScene scene;
    GameObject& low = scene.Node("Low", {0, 0}, {255, 0, 0, 255});
    GameObject& high = scene.Node("High", {0.1f, 0}, {0, 0, 255, 255});
    low.GetComponent<SpriteRenderer>()->sortingOrder = 5;  // drawn over the later sibling
    for (int i = 0; i < 3; ++i) {
        scene.log->clear();
        // The point is 0.05 from both centres, well inside both circles of radius 0.2.
        scene.driver.Click(scene.At({0.05f, 0}));
        // Entry 0 is the enter event and entry 1 the press.
        EXPECT_EQ(scene.log->at(1), "down:Low");
        // Leaves both colliders so that the next click begins with an enter again; without it the
        // press would not be at index 1. The exit logged here is cleared before the next click.
        scene.driver.MoveTo(scene.At({-0.9f, 0.9f}));
    }
    low.GetComponent<SpriteRenderer>()->sortingOrder = 0;
    scene.log->clear();
    scene.driver.Click(scene.At({0.05f, 0}));
    EXPECT_EQ(scene.log->at(1), "down:High") << "equal sorting: the later in the hierarchy";
    (void)high;
}

}  // namespace
}  // namespace engine::world_test
