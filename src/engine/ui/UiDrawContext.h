#pragma once
// What a graphic needs to draw itself: the renderer, the map from its local rect space to the
// renderer's logical pixels (y down), and the alpha of the canvas groups above it.
#include <memory>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"

namespace engine {
class Renderer;
class TextRenderer;
}  // namespace engine

namespace engine::ui {

struct UiDrawContext {
    Renderer& renderer;
    Affine2D toScreen;    // local (y up) to logical pixels (y down)
    float alpha = 1;      // canvas groups' alpha, multiplied down the tree
    float scale = 1;      // canvas units to logical pixels (for borders and text size)
    const Sprite* white;  // a white texel, for untextured fills
    TextRenderer* text;   // null when no text renderer is set

    // The four corners of a local rect on screen (top-left, top-right, bottom-right,
    // bottom-left as seen, for y-up local space).
    Quad ToScreen(const Rect& r) const {
        return {{toScreen.Apply({r.x, r.y + r.height}),
                 toScreen.Apply({r.x + r.width, r.y + r.height}),
                 toScreen.Apply({r.x + r.width, r.y}), toScreen.Apply({r.x, r.y})}};
    }
};

}  // namespace engine::ui
