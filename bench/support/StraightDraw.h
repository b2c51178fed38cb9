/*
 * Splits the work between a constructor that walks the object tree once and Draw, which replays
 * the two lists it filled. Screen quads and text textures are frozen at construction, while an
 * image's sprite, type and colour are read again in each Draw. Objects that move or are added
 * later are therefore not followed, so build this after the UI has been laid out.
 */
#pragma once
// The baseline of the screen benchmarks: the sprites and the cached text textures shown under an
// object, taken once where the UI placed them, then drawn straight with the Renderer (no layout,
// no UI pass) each frame.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace bench {

class StraightDraw {
public:
    // `shownOnly`: leave out what sits under an inactive object.
    StraightDraw(engine::Renderer& renderer, engine::GameObject& root, bool shownOnly = false)
        : renderer_(renderer) {
        engine::TextRenderer* text = engine::ui::UiSystem::Current().textRenderer();
        const float height = renderer.LogicalSize().y;
        for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>()) {
            if (shownOnly && !image->gameObject().activeInHierarchy()) continue;
            if (image->sprite())
                images_.push_back({image, image->rectTransform().ScreenQuad(height)});
        }
        for (engine::ui::Text* label : root.GetComponentsInChildren<engine::ui::Text>()) {
            if (shownOnly && !label->gameObject().activeInHierarchy()) continue;
            engine::Rect box = label->rectTransform().ScreenQuad(height).Bounds();
            engine::TextSettings settings = label->settings();
            // DrawTexture takes no colour here, so the label's must go into the settings before
            // Get; a later change of it is not drawn.
            settings.color = label->color();
            auto rendered = text->Get(label->text(), settings, box.Size());
            texts_.push_back({rendered, engine::Quad::FromRect(rendered->layout.Place(box))});
        }
    }

    void Draw(engine::Color background) const {
        renderer_.BeginFrame(background);
        for (const auto& d : images_) {
            const engine::ui::Image& image = *d.image;
            if (image.type == engine::ui::ImageType::Sliced) {
                renderer_.DrawSlicedSprite(*image.sprite(), d.quad, image.color());
            } else {
                renderer_.DrawSprite(*image.sprite(), d.quad, image.color());
            }
        }
        // Texts are issued after all the images, whatever their order in the hierarchy.
        for (const auto& t : texts_) {
            if (t.rendered->texture) renderer_.DrawTexture(*t.rendered->texture, t.quad);
        }
    }

    // Includes labels with a null texture, which Draw skips: 3 images and 2 labels, one without a
    // texture, give 5 for 4 draws.
    std::size_t count() const { return images_.size() + texts_.size(); }

private:
    struct SpriteDraw {
        // Not owned: the image must outlive this object and keep its sprite, which Draw
        // dereferences without testing again.
        const engine::ui::Image* image;
        engine::Quad quad;
    };
    struct TextDraw {
        std::shared_ptr<const engine::RenderedText> rendered;
        engine::Quad quad;
    };
    engine::Renderer& renderer_;
    std::vector<SpriteDraw> images_;
    std::vector<TextDraw> texts_;
};

}  // namespace bench
