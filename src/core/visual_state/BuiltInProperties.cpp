// The members a visual state can record on the engine's own components and records.
#include "core/visual_state/PropertyRegistry.h"
#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

namespace vask::vs2 {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// A member of plain type V through a getter and a setter; a value of another type is ignored.
template <class T, class V, class Get, class Set>
void Member(PropertyRegistry& r, bool property, const char* name, VSType type, Get get, Set set) {
    // V(...) fixes which alternative of VSValue is filled, so the value read back has the same
    // type that the setter below looks for.
    std::function<VSValue(T&)> getter = [get](T& t) -> VSValue { return VSValue(V(get(t))); };
    // V and `type` are passed separately and must agree, since `type` is what the registry is told
    // while V decides which values the setter takes.
    std::function<void(T&, const VSValue&)> setter = [set](T& t, const VSValue& v) {
        if (auto* value = As<V>(v)) set(t, *value);
    };
    // The flag tells how the member is reached: one with accessors is registered as a Property, a
    // plain data member as a Field.
    if (property) {
        r.Property<T>(name, VSTypeInfo::Of(type), getter, setter);
    } else {
        r.Field<T>(name, VSTypeInfo::Of(type), getter, setter);
    }
}

template <class T, class V, class Get, class Set>
void Prop(PropertyRegistry& r, const char* name, VSType type, Get get, Set set) {
    Member<T, V>(r, true, name, type, get, set);
}

// For public data members, which the lambdas read and assign directly, so a write does nothing
// beyond the assignment.
template <class T, class V, class Get, class Set>
void FieldOf(PropertyRegistry& r, const char* name, VSType type, Get get, Set set) {
    Member<T, V>(r, false, name, type, get, set);
}

// A sprite reference: none clears it.
template <class T, class Get, class Set>
void SpriteProp(PropertyRegistry& r, const char* name, Get get, Set set) {
    // Member cannot serve here because its setter ignores a value that is none, while a sprite
    // must be clearable. A value of a third kind leaves the sprite as it is.
    r.Property<T>(
        name, VSTypeInfo::Of(VSType::Sprite), [get](T& t) -> VSValue { return get(t); },
        [set](T& t, const VSValue& v) {
            if (auto* sprite = As<SpritePtr>(v)) {
                set(t, *sprite);
            } else if (IsNone(v)) {
                set(t, nullptr);
            }
        });
}

// A record such as Vec2 is held by value inside a VSValue, so the getter and setter work on that
// value and not on a component. Setting x to 5 in (1, 2) gives (5, 2), which the caller still has
// to write back to the member it was read from.
template <class R>
void RecordFloat(PropertyRegistry& r, VSType record, const char* name, float R::*field) {
    r.RecordField(
        record, name, VSTypeInfo::Of(VSType::Float),
        [field](const VSValue& owner) -> VSValue {
            auto* value = As<R>(owner);
            return value ? VSValue((*value).*field) : VSValue{};
        },
        [field](VSValue& owner, const VSValue& v) {
            // get_if points into the owner itself, so the assignment changes it in place; both the
            // owner and the new value must have the expected type, or nothing is written.
            auto* value = std::get_if<R>(&owner);
            auto* f = As<float>(v);
            if (value && f) (*value).*field = *f;
        });
}

}  // namespace

// Fills the registry in one pass: first the float parts of the record types, then the members of
// components, registered under the class named as T. Image and Text get no colour entry of their
// own, as colour is registered on Graphic.
void RegisterBuiltInProperties(PropertyRegistry& r) {
    // The record type is part of the entry because names repeat: x exists for Vector2, Vector3 and
    // Rect.
    RecordFloat<Vec2>(r, VSType::Vector2, "x", &Vec2::x);
    RecordFloat<Vec2>(r, VSType::Vector2, "y", &Vec2::y);
    RecordFloat<Vec3>(r, VSType::Vector3, "x", &Vec3::x);
    RecordFloat<Vec3>(r, VSType::Vector3, "y", &Vec3::y);
    RecordFloat<Vec3>(r, VSType::Vector3, "z", &Vec3::z);
    RecordFloat<Color>(r, VSType::Color, "r", &Color::r);
    RecordFloat<Color>(r, VSType::Color, "g", &Color::g);
    RecordFloat<Color>(r, VSType::Color, "b", &Color::b);
    RecordFloat<Color>(r, VSType::Color, "a", &Color::a);
    RecordFloat<Rect>(r, VSType::Rect, "x", &Rect::x);
    RecordFloat<Rect>(r, VSType::Rect, "y", &Rect::y);
    RecordFloat<Rect>(r, VSType::Rect, "width", &Rect::width);
    RecordFloat<Rect>(r, VSType::Rect, "height", &Rect::height);

    // Written through setEnabled, so a state has the same effect as enabling or disabling the
    // component from code.
    Prop<engine::Component, bool>(
        r, "enabled", VSType::Bool, [](engine::Component& c) { return c.enabled(); },
        [](engine::Component& c, bool v) { c.setEnabled(v); });

    using engine::Transform;
    Prop<Transform, Vec3>(
        r, "localPosition", VSType::Vector3, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.setLocalPosition(v); });
    Prop<Transform, Vec3>(
        r, "localScale", VSType::Vector3, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vec3 v) { t.setLocalScale(v); });
    Prop<Transform, Vec3>(
        r, "localEulerAngles", VSType::Vector3, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, Vec3 v) { t.setLocalEulerAngles(v); });

    using ui::RectTransform;
    // Position and size are relative to the anchors and pivot registered after them: the same
    // sizeDelta gives another rect once the anchors differ. With anchors 0 and 1 on a 1000 wide
    // parent, sizeDelta -100 means a width of 900.
    Prop<RectTransform, Vec2>(
        r, "anchoredPosition", VSType::Vector2,
        [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, Vec2 v) { t.setAnchoredPosition(v); });
    Prop<RectTransform, Vec2>(
        r, "sizeDelta", VSType::Vector2, [](RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, Vec2 v) { t.setSizeDelta(v); });
    Prop<RectTransform, Vec2>(
        r, "anchorMin", VSType::Vector2, [](RectTransform& t) { return t.anchorMin(); },
        [](RectTransform& t, Vec2 v) { t.setAnchorMin(v); });
    Prop<RectTransform, Vec2>(
        r, "anchorMax", VSType::Vector2, [](RectTransform& t) { return t.anchorMax(); },
        [](RectTransform& t, Vec2 v) { t.setAnchorMax(v); });
    Prop<RectTransform, Vec2>(
        r, "pivot", VSType::Vector2, [](RectTransform& t) { return t.pivot(); },
        [](RectTransform& t, Vec2 v) { t.setPivot(v); });

    Prop<ui::Graphic, Color>(
        r, "color", VSType::Color, [](ui::Graphic& g) { return g.color(); },
        [](ui::Graphic& g, Color c) { g.setColor(c); });
    FieldOf<ui::Graphic, bool>(
        r, "raycastTarget", VSType::Bool, [](ui::Graphic& g) { return g.raycastTarget; },
        [](ui::Graphic& g, bool v) { g.raycastTarget = v; });
    SpriteProp<ui::Image>(
        r, "sprite", [](ui::Image& i) { return i.sprite(); },
        [](ui::Image& i, SpritePtr s) { i.setSprite(std::move(s)); });
    Prop<ui::Image, float>(
        r, "fillAmount", VSType::Float, [](ui::Image& i) { return i.fillAmount(); },
        [](ui::Image& i, float v) { i.setFillAmount(v); });
    // The getter returns a copy of the text, so a recorded value does not follow later changes to
    // the label.
    Prop<ui::Text, std::string>(
        r, "text", VSType::String, [](ui::Text& t) { return t.text(); },
        [](ui::Text& t, const std::string& v) { t.setText(v); });
    Prop<ui::Text, float>(
        r, "fontSize", VSType::Float, [](ui::Text& t) { return t.fontSize(); },
        [](ui::Text& t, float v) { t.setFontSize(v); });

    using ui::CanvasGroup;
    // The three group members are separate entries: recording alpha alone does not record
    // interactable or blocksRaycasts.
    Prop<CanvasGroup, float>(
        r, "alpha", VSType::Float, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float v) { g.setAlpha(v); });
    Prop<CanvasGroup, bool>(
        r, "interactable", VSType::Bool, [](CanvasGroup& g) { return g.interactable(); },
        [](CanvasGroup& g, bool v) { g.setInteractable(v); });
    Prop<CanvasGroup, bool>(
        r, "blocksRaycasts", VSType::Bool, [](CanvasGroup& g) { return g.blocksRaycasts(); },
        [](CanvasGroup& g, bool v) { g.setBlocksRaycasts(v); });

    using engine::SpriteRenderer;
    FieldOf<SpriteRenderer, Color>(
        r, "color", VSType::Color, [](SpriteRenderer& s) { return s.color; },
        [](SpriteRenderer& s, Color c) { s.color = c; });
    // Spelled out because SpriteProp registers a Property and this sprite is a data member; the
    // rules for none and for other types are the same.
    r.Field<SpriteRenderer>(
        "sprite", VSTypeInfo::Of(VSType::Sprite),
        [](SpriteRenderer& s) -> VSValue { return s.sprite; },
        [](SpriteRenderer& s, const VSValue& v) {
            if (auto* sprite = As<SpritePtr>(v)) {
                s.sprite = *sprite;
            } else if (IsNone(v)) {
                s.sprite = nullptr;
            }
        });
    FieldOf<SpriteRenderer, int32_t>(
        r, "sortingOrder", VSType::Int, [](SpriteRenderer& s) { return s.sortingOrder; },
        [](SpriteRenderer& s, int32_t v) { s.sortingOrder = v; });

    // "_state" sets the index alone (the visual state then refreshes as a nested one);
    // "state" applies it at once.
    FieldOf<VisualState, int32_t>(
        r, "_state", VSType::Int, [](VisualState& v) { return v._state; },
        [](VisualState& v, int32_t s) { v._state = s; });
    // With these two entries one visual state can drive the index of another.
    Prop<VisualState, int32_t>(
        r, "state", VSType::Int, [](VisualState& v) { return v.state(); },
        [](VisualState& v, int32_t s) { v.setState(s); });
}

}  // namespace vask::vs2
