#pragma once
// Small makers the app's views are built from: placed rects, sprites, labels, buttons and
// switches in the app's look. Sprites come from the UI's sprite cache; without one (logic-only
// tests) images keep their plain colour.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace AppViews {

using engine::GameObject;

// The sprite at an asset path, or null (no sprite cache, or no such picture).
std::shared_ptr<const engine::Sprite> SpriteAt(const char* path);

// A child placed from the parent's top-left corner: x right, y down, in canvas units.
GameObject& Place(GameObject& parent, const std::string& name, float x, float y, float w, float h);
// A child of that size centred on the parent's centre, moved by `offset` (y up).
GameObject& Centered(GameObject& parent, const std::string& name, float w, float h,
                     engine::Vec2 offset = {});
// A child covering the parent, inset by the given margins.
GameObject& Stretch(GameObject& parent, const std::string& name, float left = 0, float bottom = 0,
                    float right = 0, float top = 0);

// A sprite image (sliced when the sprite has borders), tinted by `color`.
engine::ui::Image& AddSprite(GameObject& object, const char* path,
                             engine::Color color = engine::Color::White());
// A plain colour image.
engine::ui::Image& AddColor(GameObject& object, engine::Color color);
// A label that fills its object and lets pointer events through.
engine::ui::Text& AddLabel(GameObject& object, const std::string& text, float size,
                           engine::Color color, engine::ui::TextAnchor anchor, bool bold = false);

enum class ButtonStyle { Green, Orange, Grey };
// A rounded button with a white bold caption; the caption is the child "Text".
engine::ui::Button& MakeButton(GameObject& parent, const std::string& name, float x, float y,
                               float w, float h, ButtonStyle style, const std::string& caption);
// A round icon button (the close cross, the settings gear).
engine::ui::Button& MakeIconButton(GameObject& parent, const std::string& name, float x, float y,
                                   float size, const char* sprite);
// An on/off switch: the off track, with the on track shown over it while on.
engine::ui::Toggle& MakeSwitch(GameObject& parent, const std::string& name, float x, float y);

// The springy press of a button or a toggle made outside the makers above.
void AddPressFeedback(engine::ui::Button& button);
void AddPressFeedback(engine::ui::Toggle& toggle);

// Clouds drifting right to left across a background that spans the canvas, over its picture.
void AddClouds(GameObject& background);

}  // namespace AppViews
