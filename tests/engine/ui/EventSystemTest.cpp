/*
 * Drives simulated mouse and finger input through a 240x320 scene and checks which objects react
 * and in what order. Recorder components on the targets append a short string for each event to
 * one log owned by the scene, and the tests compare that log with an expected list. A test builds
 * its targets, runs a frame, and only then sends input through the driver. The log keeps growing
 * until a test clears it, so an expected list covers everything since the last clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

using testing::UiScene;
using Log = std::shared_ptr<std::vector<std::string>>;

// Writes every pointer event it gets as "event:object".
class PointerRecorder : public UiBehaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    explicit PointerRecorder(Log log) : log_(std::move(log)) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }

private:
    // The object's name is read when the event arrives, so the log shows which object handled the
    // event, even when the pointer hit one of its children.
    void Add(const std::string& what) { log_->push_back(what + ":" + name()); }
    Log log_;
};

// A scroll-view-like parent: takes drags and scrolls.
class DragRecorder : public UiBehaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    explicit DragRecorder(Log log) : log_(std::move(log)) {}
    void OnInitializePotentialDrag(PointerEventData&) override { log_->push_back("init"); }
    void OnBeginDrag(PointerEventData&) override { log_->push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        log_->push_back("drag");
        // Summed over all drag events, so a test can check the whole distance without knowing how
        // many frames the drag was split into.
        total += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { log_->push_back("end"); }
    void OnScroll(PointerEventData& e) override { scroll += e.scrollDelta; }
    Vec2 total{};
    Vec2 scroll{};

private:
    Log log_;
};

// Logs focus changes with the object's name, so a hand-over between two objects shows up as an
// ordered pair of entries.
class SelectRecorder : public UiBehaviour, public ISelectHandler, public IDeselectHandler {
public:
    explicit SelectRecorder(Log log) : log_(std::move(log)) {}
    void OnSelect(BaseEventData&) override { log_->push_back("select:" + name()); }
    void OnDeselect(BaseEventData&) override { log_->push_back("deselect:" + name()); }

private:
    Log log_;
};

// Throws on pointer down alone. The other pointer events pass it by, so a test can tell whether
// the rest of the click survives the exception.
class Thrower : public UiBehaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// A 240x320 scene with the shared log and the helpers for placing targets. Rects and test points
// are written with y up, and Screen() turns them into the y-down points the driver takes.
struct EventScene : UiScene {
    EventScene() : UiScene(240, 320, false) {}
    // A raycast target at a canvas rect; y up, so screen point (x, 320 - y).
    GameObject& Target(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = Box(name, r, parent);
        // The Image is what makes the box something a raycast can hit. With a parent, the rect
        // counts from the parent's lower-left corner.
        o.AddComponent<Image>();
        return o;
    }
    // Canvas point (40, 40) becomes screen point (40, 280). The 320 must match the scene height
    // given to the constructor.
    static Vec2 Screen(float x, float yUp) { return {x, 320 - yUp}; }
    // Held by shared pointer so the scene and its recorders write to the same list. Tests empty it
    // with clear(); putting a new list here would leave existing recorders writing to the old one.
    Log log = std::make_shared<std::vector<std::string>>();
};

using Events = std::vector<std::string>;

TEST(EventSystemTest, ClickBubblesToTheNearestHandlerWithEnterAndExit) {
    EventScene s;
    GameObject& panel = s.Target("Panel", {20, 20, 200, 200});
    panel.AddComponent<PointerRecorder>(s.log);
    s.Target("Icon", {10, 10, 50, 50}, &panel);  // no handler: events bubble to Panel
    s.Frame();

    s.driver.MoveTo(s.Screen(40, 40));
    // The pointer is already over Panel from the move before, so the click adds no second "enter".
    s.driver.Click(s.Screen(40, 40));
    EXPECT_EQ(*s.log, (Events{"enter:Panel", "down:Panel", "up:Panel", "click:Panel"}));

    s.log->clear();
    // x = 230 lies to the right of Panel, which ends at 220.
    s.driver.MoveTo(s.Screen(230, 300));
    EXPECT_EQ(*s.log, (Events{"exit:Panel"}));

    // Released somewhere else: up, but no click.
    s.log->clear();
    s.driver.Press(s.Screen(40, 40));
    s.driver.MoveTo(s.Screen(230, 300));
    s.driver.Release(s.Screen(230, 300));
    // The exit is logged as soon as the pointer leaves, but the up still goes to Panel because
    // that is where the press began.
    EXPECT_EQ(*s.log, (Events{"enter:Panel", "down:Panel", "exit:Panel", "up:Panel"}));
}

// Presses an item inside a list and moves up by 6 or by 60 units. The item takes the press and the
// list takes the drag, so both write to the log and their order shows when the press changes
// hands.
TEST(EventSystemTest, ADragHandedToTheParentCancelsTheChildsClick) {
    struct Case {
        const char* name;
        float distance;
        bool clicks;
    };
    const Case cases[] = {{"jitter below the threshold", 6, true}, {"a real drag", 60, false}};
    for (const auto& c : cases) {
        EventScene s;
        GameObject& list = s.Target("List", {0, 0, 240, 320});
        auto& drag = list.AddComponent<DragRecorder>(s.log);
        GameObject& item = s.Target("Item", {20, 100, 200, 60}, &list);
        auto& button = item.AddComponent<Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        // Sits beside the Button on the same object, so one click must reach both: the counter
        // checks the Button and the log checks the event order.
        item.AddComponent<PointerRecorder>(s.log);
        s.Frame();

        s.driver.Drag(s.Screen(100, 130), s.Screen(100, 130 + c.distance));
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
        if (c.clicks) {
            // "init" reaches the list at the press, even though no drag follows. "begin" and "end"
            // must be absent.
            EXPECT_EQ(*s.log, (Events{"enter:Item", "down:Item", "init", "up:Item", "click:Item"}))
                << c.name;
        } else {
            // An assertion, because the lines below index into the log. Six is the least a drag
            // can leave: enter, down, init, begin, up and end, with a varying number of "drag"
            // entries before the end.
            ASSERT_GE(s.log->size(), 6u) << c.name;
            EXPECT_EQ((*s.log)[0], "enter:Item");
            EXPECT_EQ((*s.log)[1], "down:Item");
            EXPECT_EQ((*s.log)[2], "init");
            EXPECT_EQ((*s.log)[3], "begin");
            EXPECT_EQ((*s.log)[4], "up:Item") << "the press ends when the parent's drag begins";
            EXPECT_EQ(s.log->back(), "end");
            EXPECT_EQ(std::count(s.log->begin(), s.log->end(), "click:Item"), 0);
            // For a distance of 60 this accepts 38 to 62, so movement used up before the drag
            // began may be missing from the total.
            EXPECT_NEAR(drag.total.y, c.distance - 10, 12) << "drag deltas, y up";
            EXPECT_FALSE(button.IsPressed());
        }
    }
}

TEST(EventSystemTest, WheelScrollsTheHandlerUnderTheMouse) {
    EventScene s;
    GameObject& list = s.Target("List", {0, 0, 240, 320});
    auto& drag = list.AddComponent<DragRecorder>(s.log);
    s.Target("Row", {0, 0, 240, 40}, &list);
    s.Frame();
    // The point lies on Row, which has no scroll handler, so the list behind it must receive the
    // wheel delta unchanged.
    s.driver.Scroll(s.Screen(10, 10), {0, 2});
    EXPECT_EQ(drag.scroll, (Vec2{0, 2}));
}

TEST(EventSystemTest, PointerOverUiForTheMouseAndEachFinger) {
    EventScene s;
    s.Target("Panel", {0, 0, 120, 320});
    // Decor fills the right half and is visible, but with raycastTarget off it must not count as
    // UI under the pointer.
    s.Target("Decor", {120, 0, 120, 320}).GetComponent<Image>()->raycastTarget = false;
    s.Frame();
    auto& events = s.ui->events();

    s.driver.MoveTo(s.Screen(60, 100));
    EXPECT_TRUE(events.IsPointerOverUI());
    EXPECT_TRUE(events.IsPointerOverUI(0)) << "the mouse is finger 0 without a touch screen";
    s.driver.MoveTo(s.Screen(180, 100));
    EXPECT_FALSE(events.IsPointerOverUI()) << "not a raycast target";

    s.driver.useTouch = true;
    s.driver.Press(s.Screen(60, 100));
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_FALSE(events.IsPointerOverUI(1));
    s.driver.MoveTo(s.Screen(180, 100));
    // The finger is still down but has moved onto Decor, so the answer follows its present
    // position and not where it was pressed.
    EXPECT_FALSE(events.IsPointerOverUI(0));
    s.driver.Release(s.Screen(180, 100));
    // Lets the release frame pass, after which the finger is no longer among the touches.
    s.driver.Frames();
    EXPECT_FALSE(events.IsPointerOverUI(0)) << "a lifted finger is over nothing";

    // In its release frame the finger is still among the touches: it answers for where it
    // lifted, so a tap on the UI never reaches the world.
    s.driver.Press(s.Screen(60, 100));
    s.driver.Release(s.Screen(60, 100));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(events.IsPointerOverUI(0));
    s.driver.Frames();
    EXPECT_FALSE(events.IsPointerOverUI(0));
}

// Settles who is hit when targets overlap, changing one rule at a time: drawing order, a group
// that stops blocking, a mask, then the canvas sorting order. Later steps rely on the Dimmer still
// letting hits through.
TEST(EventSystemTest, CanvasGroupsMasksAndSortOrderDecideWhoIsHit) {
    EventScene s;
    GameObject& button = s.Target("Button", {20, 20, 100, 100});
    int clicks = 0;
    button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    // A full-screen popup dimmer above it takes the click.
    GameObject& dimmer = s.Target("Dimmer", {0, 0, 240, 320});
    auto& group = dimmer.AddComponent<CanvasGroup>();
    s.Frame();
    s.driver.Click(s.Screen(50, 50));
    EXPECT_EQ(clicks, 0);
    // Raycast takes y-up points, unlike the driver, so the point is not passed through Screen().
    EXPECT_EQ(s.ui->Raycast({50, 50}).gameObject.get(), &dimmer);

    group.setBlocksRaycasts(false);
    s.driver.Click(s.Screen(50, 50));
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the click through";

    // A masked-off part of a child cannot be hit.
    GameObject& viewport = s.Box("Viewport", {150, 150, 50, 50});
    viewport.AddComponent<RectMask>();
    GameObject& content = s.Target("Content", {0, 0, 80, 80}, &viewport);
    EXPECT_EQ(s.ui->Raycast({160, 160}).gameObject.get(), &content);
    // (215, 215) is inside Content, which reaches 230, but past the mask, which ends at 200.
    // Nothing else that blocks lies there, so the result is null.
    EXPECT_EQ(s.ui->Raycast({215, 215}).gameObject.get(), nullptr) << "outside the mask";

    // A canvas sorted above wins even though it was made later... or earlier.
    GameObject& over = CreateUiObject("Overlay");
    over.AddComponent<Canvas>().setSortingOrder(-1);
    // Covers the whole screen, so the sorting order alone decides whether this or the button is
    // hit at (50, 50).
    GameObject& below = s.Target("Below", {0, 0, 240, 320}, &over);
    EXPECT_EQ(s.ui->Raycast({50, 50}).gameObject.get(), &button);
    over.GetComponent<Canvas>()->setSortingOrder(1);
    EXPECT_EQ(s.ui->Raycast({50, 50}).gameObject.get(), &below);
}

TEST(EventSystemTest, PressesMoveTheKeyboardFocus) {
    EventScene s;
    GameObject& field = s.Target("Field", {20, 200, 200, 40});
    field.AddComponent<SelectRecorder>(s.log);
    field.AddComponent<Selectable>();
    GameObject& other = s.Target("Other", {20, 20, 200, 40});
    other.AddComponent<SelectRecorder>(s.log);
    other.AddComponent<Selectable>();
    s.Frame();
    auto& events = s.ui->events();

    s.driver.Click(s.Screen(50, 220));
    EXPECT_EQ(events.currentSelectedGameObject(), &field);
    s.driver.Click(s.Screen(50, 220));
    // The second click adds neither a deselect nor a second select.
    EXPECT_EQ(*s.log, (Events{"select:Field"})) << "pressing the selected one keeps it";
    s.driver.Click(s.Screen(50, 30));
    EXPECT_EQ(events.currentSelectedGameObject(), &other);
    // (230, 310) is outside both fields, and pressing empty space clears the selection.
    s.driver.Click(s.Screen(230, 310));
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    // The log was never cleared, so this is the full history. The old object is deselected before
    // the new one is selected.
    EXPECT_EQ(*s.log, (Events{"select:Field", "deselect:Field", "select:Other", "deselect:Other"}));
}

TEST(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    EventScene s;
    GameObject& target = s.Target("Target", {0, 0, 240, 320});
    target.AddComponent<Thrower>();
    target.AddComponent<PointerRecorder>(s.log);
    s.Frame();
    // Must exist before the click, since it has to catch the line logged while the event is being
    // sent.
    LogCapture capture;
    s.driver.Click(s.Screen(10, 10));
    EXPECT_TRUE(capture.Contains("boom"));
    // "down:Target" proves that the recorder on the same object still ran, and the up and click
    // that the press went on as normal.
    EXPECT_EQ(*s.log, (Events{"enter:Target", "down:Target", "up:Target", "click:Target"}));
}

TEST(EventSystemTest, AFingerEntersOnPressAndExitsOnRelease) {
    EventScene s;
    // Clear of the mouse, which rests at the top-left corner.
    s.Target("Pad", {0, 0, 240, 300}).AddComponent<PointerRecorder>(s.log);
    s.Frame();
    s.driver.useTouch = true;
    s.driver.Click(s.Screen(100, 100));
    // A mouse would stay over Pad after the click. A lifted finger is nowhere, so "exit" follows
    // the click without any move.
    EXPECT_EQ(*s.log, (Events{"enter:Pad", "down:Pad", "up:Pad", "click:Pad", "exit:Pad"}));
}

}  // namespace
}  // namespace engine::ui
