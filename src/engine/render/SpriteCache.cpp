/*
 * Finds, loads and keeps sprites by path. Get answers from sprites_ or misses_ and otherwise runs
 * Load, which picks the file, reads its border and has Draw fill in the texture. Sprites from SVG
 * files are also listed in vectors_ through weak pointers, so that FollowPixelScale can send them
 * through Draw again when the output scale changes. Draw writes into the existing object, so
 * pointers already handed out show the new texture.
 */
#include "engine/render/SpriteCache.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

SpriteCache::SpriteCache(Renderer& renderer, std::filesystem::path root)
    : renderer_(renderer), root_(std::move(root)) {}

bool SpriteCache::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // The colon test catches Windows drive prefixes such as "C:", which is_absolute does not
    // recognise on other platforms.
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return false;
    for (const auto& part : p) {
        // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return false;
    }
    return true;
}

std::optional<SpriteBorder> SpriteCache::ParseSliceText(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        SpriteBorder b;
        std::string rest;
        // The extra read into rest makes a fifth entry an error: "1 2 3 4 5" gives nullopt. The
        // first line that is neither blank nor a comment decides the result; later lines are not
        // read.
        if (!(in >> b.left >> b.bottom >> b.right >> b.top) || (in >> rest)) return std::nullopt;
        if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0) return std::nullopt;
        return b;
    }
    return std::nullopt;
}

std::shared_ptr<const Sprite> SpriteCache::Get(std::string_view path) {
    const std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // Remembering failures keeps a missing path from searching the disk and logging again on each
    // call.
    if (misses_.count(key)) return nullptr;
    auto sprite = Load(key);
    if (!sprite) {
        misses_.insert(key);
        return nullptr;
    }
    sprites_[key] = sprite;
    return sprite;
}

void SpriteCache::Put(std::string_view path, std::shared_ptr<const Sprite> sprite) {
    const std::string key(path);
    // With the miss erased as well, a Put of null makes the next Get try the files again.
    misses_.erase(key);
    if (sprite) {
        sprites_[key] = std::move(sprite);
    } else {
        sprites_.erase(key);
    }
}

void SpriteCache::Clear() {
    sprites_.clear();
    misses_.clear();
    vectors_.clear();
}

void SpriteCache::FollowPixelScale() {
    const float scale = renderer_.PixelScale();
    if (vectors_.empty() || std::abs(scale - drawnScale_) < 1e-4f) {
        settledFrames_ = 0;
        return;
    }
    // Each new value restarts the count, and this call is already the first of it, so a scale that
    // holds is drawn on the 10th call.
    if (std::abs(scale - pendingScale_) >= 1e-4f) {
        pendingScale_ = scale;
        settledFrames_ = 0;
    }
    if (++settledFrames_ < kSettleFrames) return;
    // The list does not keep sprites alive; entries whose sprite is gone are dropped before
    // redrawing.
    std::erase_if(vectors_, [](const VectorSprite& v) { return v.sprite.expired(); });
    for (const VectorSprite& vector : vectors_) {
        if (auto sprite = vector.sprite.lock())
            Draw(*sprite, vector.file, scale, vector.naturalBorder);
    }
    drawnScale_ = scale;
    settledFrames_ = 0;
}

bool SpriteCache::Draw(Sprite& sprite, const std::filesystem::path& file, float scale,
                       std::optional<SpriteBorder> naturalBorder) {
    auto loaded = Image::LoadFileScaled(file, scale);
    if (!loaded) return false;
    auto texture = renderer_.CreateTexture(loaded->image);
    if (!texture) return false;
    // The steps that can fail all come before this first write, so a failed redraw leaves the old
    // texture and its matching rect in place.
    sprite.rect = {0, 0, float(loaded->image.Width()), float(loaded->image.Height())};
    sprite.texture = std::move(texture);
    // The rounded raster size, not the requested scale, maps texels to logical pixels.
    sprite.texelScale = float(loaded->image.Width()) / float(std::max(loaded->naturalWidth, 1));
    if (naturalBorder) sprite.border = *naturalBorder * sprite.texelScale;
    return true;
}

std::shared_ptr<const Sprite> SpriteCache::Load(const std::string& path) {
    if (!IsSafePath(path)) {
        Log::Warning("SpriteCache: refused sprite path \"" + path + "\"");
        return nullptr;
    }
    std::error_code ec;
    std::filesystem::path file;
    for (const char* ext : {".svg", ".png"}) {
        // Appending the extension, rather than replacing one, keeps a dot in the name: "v1.2"
        // becomes "v1.2.svg".
        std::filesystem::path candidate = root_ / (path + ext);
        if (std::filesystem::is_regular_file(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        Log::Warning("SpriteCache: no sprite \"" + path + "\" (.svg or .png) under " +
                     root_.string());
        return nullptr;
    }
    std::optional<SpriteBorder> border;
    std::filesystem::path sliceFile = file;
    sliceFile.replace_extension(".slice");
    if (std::filesystem::is_regular_file(sliceFile, ec)) {
        std::ifstream in(sliceFile);
        std::stringstream text;
        text << in.rdbuf();
        border = ParseSliceText(text.str());
        if (!border) {
            Log::Warning("SpriteCache: ignored malformed slice file " + sliceFile.string() +
                         " (want \"left bottom right top\")");
        }
    }
    // PNGs keep their own pixels; only vector art is drawn for the output's resolution.
    const bool vector = file.extension() == ".svg";
    const float scale = vector ? renderer_.PixelScale() : 1.f;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(path).filename().string();
    if (!Draw(*sprite, file, scale, border)) return nullptr;
    ++filesLoaded_;
    if (vector) {
        // Only the first vector sprite sets the reference scale. If later ones did, a change still
        // waiting to settle would look done and the older sprites would not be redrawn.
        if (vectors_.empty()) drawnScale_ = scale;
        vectors_.push_back({sprite, file, border});
    }
    return sprite;
}

}  // namespace engine
