#pragma once
// Sprites by asset path, loaded once and shared: Get("season/Bg_winter") reads
// <root>/season/Bg_winter.svg, else <root>/season/Bg_winter.png.
//
// SVGs are rasterised at their natural size times the renderer's pixel scale at the time of
// the first load; the sprite's texelScale records it, so its logical size stays the SVG's own.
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

    const std::filesystem::path& Root() const { return root_; }
    size_t Size() const { return sprites_.size(); }
    // Number of image files read so far (cache misses that found a file).
    int FilesLoaded() const { return filesLoaded_; }

    // "left bottom right top" (see above); nullopt when malformed.
    static std::optional<SpriteBorder> ParseSliceText(std::string_view text);
    static bool IsSafePath(std::string_view path);

private:
    std::shared_ptr<const Sprite> Load(const std::string& path);

    Renderer& renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::unordered_set<std::string> misses_;
    int filesLoaded_ = 0;
};

}  // namespace engine
