/*
 * Creates the child objects, images, labels and controls that the views are assembled from. Place,
 * Centered and Stretch make an empty rect; AddSprite, AddColor and AddLabel put a graphic on an
 * object; the Make functions combine both, then add the control and its press feedback. Feedback
 * comes after placement because it rewrites the pivot and anchored position that Place has set. In
 * the controls the background image takes the taps, as captions and the switch's on look have
 * raycasting turned off.
 */
#include "core/ui/views/UiParts.h"

#include "core/effects/ButtonAnimation.h"
#include "core/effects/CloudMovementEffect.h"
#include "core/effects/ToggleAnimation.h"
#include "core/ui/views/AppLook.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSystem.h"

namespace AppViews {

using namespace engine::ui;

std::shared_ptr<const engine::Sprite> SpriteAt(const char* path) {
    // Either the UI system or its cache may be absent; both cases give null, which AddSprite
    // accepts.
    auto* ui = UiSystem::Find();
    engine::SpriteCache* cache = ui ? ui->sprites() : nullptr;
    return cache ? cache->Get(path) : nullptr;
}

GameObject& Place(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    GameObject& o = CreateUiObject(name, &parent);
    RectTransform& rt = Rt(o);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.setPivot({0, 1});
    rt.setSizeDelta({w, h});
    // Callers count y downwards but the rect's y axis points up, hence the sign: y 24 becomes -24.
    rt.setAnchoredPosition({x, -y});
    return o;
}

GameObject& Centered(GameObject& parent, const std::string& name, float w, float h,
                     engine::Vec2 offset) {
    GameObject& o = CreateUiObject(name, &parent);
    RectTransform& rt = Rt(o);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setSizeDelta({w, h});
    rt.setAnchoredPosition(offset);
    return o;
}

GameObject& Stretch(GameObject& parent, const std::string& name, float left, float bottom,
                    float right, float top) {
    GameObject& o = CreateUiObject(name, &parent);
    Rt(o).StretchToParent(left, bottom, right, top);
    return o;
}

Image& AddSprite(GameObject& object, const char* path, engine::Color color) {
    auto& image = object.AddComponent<Image>();
    auto sprite = SpriteAt(path);
    image.setSprite(sprite);
    // Slicing keeps the borders unstretched when the image is resized; a null sprite falls back to
    // Simple without HasBorder being called.
    image.type = sprite && sprite->HasBorder() ? ImageType::Sliced : ImageType::Simple;
    image.setColor(color);
    return image;
}

Image& AddColor(GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<Image>();
    image.setColor(color);
    return image;
}

Text& AddLabel(GameObject& object, const std::string& text, float size, engine::Color color,
               TextAnchor anchor, bool bold) {
    auto& label = object.AddComponent<Text>();
    label.setText(text);
    label.setFontSize(size);
    label.setColor(color);
    label.setAlignment(anchor);
    label.setBold(bold);
    label.raycastTarget = false;
    return label;
}

Button& MakeButton(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                   ButtonStyle style, const std::string& caption) {
    // Any style other than Green and Orange gets the grey sprite.
    const char* sprite = style == ButtonStyle::Green    ? AppLook::kButtonGreen
                         : style == ButtonStyle::Orange ? AppLook::kButtonOrange
                                                        : AppLook::kButtonGrey;
    GameObject& o = Place(parent, name, x, y, w, h);
    auto& face = AddSprite(o, sprite);
    // The caption sits on the face, above the button's lip.
    GameObject& text = Stretch(o, "Text", 16, 10, 16, 2);
    AddLabel(text, caption, AppLook::kButtonSize, AppLook::kWhite, TextAnchor::MiddleCenter, true);
    auto& button = o.AddComponent<Button>();
    button.setTargetGraphic(&face);
    AddPressFeedback(button);
    return button;
}

Button& MakeIconButton(GameObject& parent, const std::string& name, float x, float y, float size,
                       const char* sprite) {
    GameObject& o = Place(parent, name, x, y, size, size);
    auto& face = AddSprite(o, sprite);
    auto& button = o.AddComponent<Button>();
    button.setTargetGraphic(&face);
    AddPressFeedback(button);
    return button;
}

Toggle& MakeSwitch(GameObject& parent, const std::string& name, float x, float y) {
    GameObject& o = Place(parent, name, x, y, 150, 84);
    // The off track stays in place as the tap target; the toggle fades the on track, stretched
    // over it, in and out.
    auto& track = AddSprite(o, AppLook::kSwitchOff);
    GameObject& on = Stretch(o, "On");
    auto& onLook = AddSprite(on, AppLook::kSwitchOn);
    onLook.raycastTarget = false;
    auto& toggle = o.AddComponent<Toggle>();
    toggle.setTargetGraphic(&track);
    toggle.setGraphic(&onLook);
    toggle.toggleTransition = ToggleTransition::Fade;
    AddPressFeedback(toggle);
    return toggle;
}

namespace {

// A pressed control shrinks about its centre: the pivot moves there, the rect stays put.
void PivotAtCentre(GameObject& object) {
    auto* rt = dynamic_cast<RectTransform*>(&object.transform());
    // sizeDelta equals the rect's size only while both anchors coincide, and the shift below
    // relies on that, so stretched rects are left alone.
    if (!rt || rt->anchorMin() != rt->anchorMax()) return;
    const engine::Vec2 centre{0.5f, 0.5f};
    // Taken before the pivot changes, as afterwards it would be zero. For a 320 by 120 button
    // placed at x 214, y 520, the shift (0.5, -0.5) moves the position from (214, -520) to (374,
    // -580).
    const engine::Vec2 shift = centre - rt->pivot();
    const engine::Vec2 size = rt->sizeDelta();
    rt->setPivot(centre);
    rt->setAnchoredPosition(rt->anchoredPosition() +
                            engine::Vec2{shift.x * size.x, shift.y * size.y});
}

template <class TFeedback>
void AddFeedback(GameObject& object) {
    // A second call for the same object changes nothing, the pivot included.
    if (object.GetComponent<TFeedback>()) return;
    PivotAtCentre(object);
    object.AddComponent<TFeedback>();
}

}  // namespace

void AddPressFeedback(Button& button) {
    AddFeedback<ButtonAnimation>(button.gameObject());
}

void AddPressFeedback(Toggle& toggle) {
    AddFeedback<ToggleAnimation>(toggle.gameObject());
}

void AddClouds(GameObject& background) {
    struct Cloud {
        float x, y, w, speed;
    };
    // Canvas units from the top left; each starts just past the right edge, so it drifts in
    // and, once out on the left, comes back from there.
    constexpr Cloud kClouds[] = {{1090, 150, 330, 14}, {1500, 420, 250, 10}, {1900, 260, 290, 12}};
    int index = 0;
    for (const Cloud& c : kClouds) {
        // The height is half the width, so the 330 wide cloud is 165 high.
        GameObject& cloud =
            Place(background, "Cloud" + std::to_string(index++), c.x, c.y, c.w, c.w / 2);
        // A cloud must not take taps meant for what it drifts over.
        AddSprite(cloud, AppLook::kCloud).raycastTarget = false;
        auto& drift = cloud.AddComponent<CloudMovementEffect>();
        drift.speed = c.speed;    // screen pixels a second
        drift.randomDeltaY = 40;  // screen pixels
    }
}

}  // namespace AppViews
