/*
 * Turns test gestures into queued input events and runs a frame after each step, so that the UI's
 * BeginFrame picks them up as it would real input. Clicking by name first looks the object up,
 * then checks it with the same Raycast that pointer picking offers, and only then sends the press
 * and release. Input points have y down while Raycast takes y up, so the check flips them.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/base/Log.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Unscoped so that a step converts to the plain int that Queue takes, which keeps this enum out of
// the header.
enum Step { kMove, kDown, kUp };

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

}  // namespace

void UiTestDriver::Queue(int kind, Vec2 point) {
    auto& input = test_.engine().service<InputService>();
    using Kind = InputEvent::Kind;
    if (useTouch) {
        Kind k = kind == kMove ? Kind::TouchMove : kind == kDown ? Kind::TouchDown : Kind::TouchUp;
        input.Queue(InputEvent::Finger(k, finger, point));
    } else {
        // Each mouse press and release is preceded by a move, so the pointer is already at the
        // point when the button changes.
        input.Queue(InputEvent::Mouse(Kind::MouseMove, point));
        if (kind == kDown) input.Queue(InputEvent::Mouse(Kind::MouseDown, point));
        if (kind == kUp) input.Queue(InputEvent::Mouse(Kind::MouseUp, point));
    }
}

void UiTestDriver::MoveTo(Vec2 point) {
    Queue(kMove, point);
    Frames();
}

void UiTestDriver::Press(Vec2 point) {
    Queue(kDown, point);
    Frames();
}

void UiTestDriver::Release(Vec2 point) {
    Queue(kUp, point);
    Frames();
}

void UiTestDriver::Click(Vec2 point) {
    Press(point);
    Release(point);
}

void UiTestDriver::Drag(Vec2 from, Vec2 to, bool release) {
    Press(from);
    // At least one move is made, since zero steps would divide by zero. The loop starts at 1
    // because the press already covers `from`: 6 steps from x 0 to 60 move to 10, 20 and so on up
    // to exactly 60.
    int steps = dragSteps > 0 ? dragSteps : 1;
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vec2::Lerp(from, to, float(i) / float(steps)));
    if (release) Release(to);
}

void UiTestDriver::Scroll(Vec2 point, Vec2 steps) {
    auto& input = test_.engine().service<InputService>();
    input.Queue(InputEvent::Mouse(InputEvent::Kind::MouseMove, point));
    input.Queue(InputEvent::Wheel(point, steps));
    Frames();
}

GameObject* UiTestDriver::FindNamed(std::string_view pathOrName) {
    GameObject* found = nullptr;
    auto slash = pathOrName.find('/');
    std::string_view first = pathOrName.substr(0, slash);
    Engine::Current().scenes().ForEachObject([&](GameObject& o) {
        // The visit can't be cut short here, so later objects are skipped once one is found. With
        // a path, a root of the right name that lacks the child leaves `found` null, and another
        // root of that name still gets its turn.
        if (found || o.isDestroying()) return;
        if (slash == std::string_view::npos) {
            if (o.name() == pathOrName) found = &o;
        } else if (!o.parent() && o.name() == first) {
            found = o.Find(pathOrName.substr(slash + 1));
        }
    });
    return found;
}

std::optional<Vec2> UiTestDriver::ScreenCentre(GameObject& object) {
    auto* rt = RectTransform::Of(object);
    if (!rt) return std::nullopt;
    float height = UiSystem::Current().screenSize().y;
    Quad q = rt->ScreenQuad(height);
    return (q.corners[0] + q.corners[2]) * 0.5f;
}

UiTestDriver::Result UiTestDriver::CheckClickable(GameObject& object, Vec2* centreOut) {
    std::string path = PathOf(object);
    if (!object.activeInHierarchy()) return {false, "'" + path + "' is not active"};
    auto centre = ScreenCentre(object);
    if (!centre) return {false, "'" + path + "' has no RectTransform"};
    // Raycast pays no heed to alpha, so an invisible object would pass the later checks.
    if (CanvasGroup::EffectOn(object).alpha <= 0)
        return {false, "'" + path + "' is hidden by a canvas group with alpha 0"};
    auto& ui = UiSystem::Current();
    ui.UpdateCanvases();
    Vec2 screen = ui.screenSize();
    if (centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y)
        return {false, "'" + path + "' is off screen"};
    RaycastResult hit = ui.Raycast({centre->x, screen.y - centre->y});
    GameObject* over = hit.gameObject.get();
    if (!over) return {false, "nothing under the centre of '" + path + "' takes pointer events"};
    // A hit on a descendant counts as the object itself, such as a label on top of its button.
    if (over != &object && !over->IsChildOf(object))
        return {false, "'" + path + "' is covered by '" + PathOf(*over) + "'"};
    if (centreOut) *centreOut = *centre;
    return {true, {}};
}

UiTestDriver::Result UiTestDriver::ClickNamed(std::string_view pathOrName) {
    Result result;
    Vec2 centre;
    if (GameObject* object = FindNamed(pathOrName)) {
        result = CheckClickable(*object, &centre);
    } else {
        result = {false, "no object named '" + std::string(pathOrName) + "'"};
    }
    if (!result) {
        Log::Error("ClickNamed: " + result.message);
        return result;
    }
    Click(centre);
    return result;
}

}  // namespace engine::ui
