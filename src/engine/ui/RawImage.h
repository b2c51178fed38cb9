#pragma once
// Shows a texture (a downloaded picture, a camera frame, a render target) over its rect.
// uvRect picks the part shown, in 0..1 of the texture with the origin at its bottom left.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rect to the texture's texels (anchors collapse to anchorMin).
    void SetNativeSize();

    void Draw(const UiDrawContext& context) const override;

    std::string typeName() const override { return "RawImage"; }
};

}  // namespace engine::ui
