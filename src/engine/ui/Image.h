#pragma once
// Shows a sprite over its rect (or a plain colour without one).
//   Simple  the sprite stretched over the rect (preserveAspect fits it inside, placed by pivot)
//   Sliced  nine-slice: corners keep their size in canvas units, edges and centre stretch
//   Filled  a part of the sprite by fillMethod/fillOrigin/fillAmount/fillClockwise (bars and
//           radial wipes)
// The sprite's natural size in canvas units is its logical size times
// kReferencePixelsPerUnit / sprite.pixelsPerUnit (one unit per logical pixel at 100).
#include <memory>
#include <string_view>

#include "engine/render/SpriteMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic, public ILayoutElement {
public:
    using FillMethod = engine::FillMethod;
    static constexpr float kReferencePixelsPerUnit = 100;

    std::shared_ptr<const Sprite> sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite);
    // Looks the sprite up in the UiSystem's sprite cache; false (and no change) when missing.
    bool SetSpritePath(std::string_view path);

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // One of the origin enums of the fill method (OriginHorizontal, Origin360, ...) as an int.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Scales sliced borders down (2 draws them half as wide).
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    // Sizes the rect to the sprite's natural size (anchors collapse to anchorMin).
    void SetNativeSize();
    // The sprite's natural size in canvas units ({0, 0} without a sprite).
    Vec2 NativeSize() const;

    void Draw(const UiDrawContext& context) const override;

    float preferredWidth() const override { return NativeSize().x; }
    float preferredHeight() const override { return NativeSize().y; }

    std::string typeName() const override { return "Image"; }

private:
    Rect AspectFitted(const Rect& r) const;
    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine::ui
