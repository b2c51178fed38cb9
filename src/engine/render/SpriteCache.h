#pragma once
// Sprites by asset path, loaded once and shared: Get("season/Bg_winter") reads
// <root>/season/Bg_winter.svg, else <root>/season/Bg_winter.png.
//
// SVGs are rasterised at their natural size times the renderer's pixel scale; the sprite's
// texelScale records it, so its logical size stays the SVG's own. When the output's scale changes
// (the window resized, or moved to another display) and then holds still, FollowPixelScale
// redraws them at the new one, in place, so every holder of a sprite sees it sharp.
// Pivot is the centre, 100 pixels per unit.
//
// Nine-slice borders come from an optional sidecar next to the image, <name>.slice: one line
// of four numbers "left bottom right top", in the image's own pixels (SVG user units), e.g.
//     12 12 12 12
// Lines starting with '#' are comments. A malformed sidecar logs a warning and is ignored.
//
// A missing sprite logs one warning per path and gives null; so do paths that are absolute or
// contain "..". Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Renderer;

class SpriteCache {
public:
    SpriteCache(Renderer& renderer, std::filesystem::path root);

    std::shared_ptr<const Sprite> Get(std::string_view path);
    // Registers a sprite made elsewhere (a downloaded picture) under a path of its own.
    void Put(std::string_view path, std::shared_ptr<const Sprite> sprite);
    // Forgets every sprite and every remembered miss (the next Get loads again).
    void Clear();
    // Once a frame, before drawing: redraws the vector sprites once the pixel scale has changed
    // and stayed for kSettleFrames calls (a window being dragged bigger redraws once, at the end).
    void FollowPixelScale();
    static constexpr int kSettleFrames = 10;

    const std::filesystem::path& Root() const { return root_; }
    size_t Size() const { return sprites_.size(); }
    // Number of image files read so far (cache misses that found a file).
    int FilesLoaded() const { return filesLoaded_; }

    // "left bottom right top" (see above); nullopt when malformed.
    static std::optional<SpriteBorder> ParseSliceText(std::string_view text);
    static bool IsSafePath(std::string_view path);

private:
    std::shared_ptr<const Sprite> Load(const std::string& path);
    // Rasterises `file` into `sprite` at `scale`; false (sprite unchanged) when it cannot.
    bool Draw(Sprite& sprite, const std::filesystem::path& file, float scale,
              std::optional<SpriteBorder> naturalBorder);

    struct VectorSprite {
        std::weak_ptr<Sprite> sprite;
        std::filesystem::path file;
        std::optional<SpriteBorder> naturalBorder;  // in the SVG's own units
    };

    Renderer& renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::unordered_set<std::string> misses_;
    int filesLoaded_ = 0;
    std::vector<VectorSprite> vectors_;
    float drawnScale_ = 0;    // the scale the vector sprites are drawn at (0: none drawn yet)
    float pendingScale_ = 0;  // a new scale waiting to settle
    int settledFrames_ = 0;
};

}  // namespace engine
