#pragma once
// The baseline of the world benchmarks: for each of a camera's pan positions, the sprites it
// shows, found once before timing and put in drawing order, then drawn straight with the
// Renderer (no culling, no sorting, no engine step) each frame.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace bench {

class VisibleSpritesStraight {
public:
    // `panTo(step)` puts the camera at pan position `step`, for steps 0 to positions - 1.
    template <class PanTo>
    VisibleSpritesStraight(const std::vector<const engine::SpriteRenderer*>& all,
                           const engine::Camera& camera, int positions, PanTo panTo)
        : inView_(static_cast<std::size_t>(positions)) {
        for (int step = 0; step < positions; ++step) {
            panTo(step);
            const engine::Rect view = camera.ViewRect();
            auto& shown = inView_[static_cast<std::size_t>(step)];
            for (const engine::SpriteRenderer* s : all) {
                if (view.Overlaps(s->bounds())) shown.push_back(s);
            }
            std::stable_sort(shown.begin(), shown.end(),
                             [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) {
                                 return a->sortingOrder < b->sortingOrder;
                             });
        }
    }

    // Draws what pan position `step` (of the camera, put there by the caller) shows; returns how
    // many sprites.
    std::size_t Draw(engine::Renderer& renderer, const engine::Camera& camera, int step,
                     engine::Color clear) const {
        const engine::WorldDrawContext context{renderer, camera, camera.WorldToRendererMatrix(),
                                               camera.pixelsPerUnit()};
        renderer.BeginFrame(clear);
        const auto& visible = inView_[static_cast<std::size_t>(step) % inView_.size()];
        for (const engine::SpriteRenderer* s : visible)
            s->Draw(context);
        return visible.size();
    }

private:
    std::vector<std::vector<const engine::SpriteRenderer*>> inView_;
};

}  // namespace bench
