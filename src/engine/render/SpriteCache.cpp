#include "engine/render/SpriteCache.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

SpriteCache::SpriteCache(Renderer& renderer, std::filesystem::path root)
    : renderer_(renderer), root_(std::move(root)) {}

bool SpriteCache::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return false;
    for (const auto& part : p) {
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
        if (!(in >> b.left >> b.bottom >> b.right >> b.top) || (in >> rest)) return std::nullopt;
        if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0) return std::nullopt;
        return b;
    }
    return std::nullopt;
}

std::shared_ptr<const Sprite> SpriteCache::Get(std::string_view path) {
    const std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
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
}

std::shared_ptr<const Sprite> SpriteCache::Load(const std::string& path) {
    if (!IsSafePath(path)) {
        Log::Warning("SpriteCache: refused sprite path \"" + path + "\"");
        return nullptr;
    }
    std::error_code ec;
    std::filesystem::path file;
    for (const char* ext : {".svg", ".png"}) {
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
    // PNGs keep their own pixels; only vector art is redrawn for the output's resolution.
    const float scale = file.extension() == ".svg" ? renderer_.PixelScale() : 1.f;
    auto loaded = Image::LoadFileScaled(file, scale);
    if (!loaded) return nullptr;
    ++filesLoaded_;
    auto texture = renderer_.CreateTexture(loaded->image);
    if (!texture) return nullptr;

    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, float(loaded->image.Width()), float(loaded->image.Height())};
    sprite->texture = std::move(texture);
    sprite->name = std::filesystem::path(path).filename().string();
    // The rounded raster size, not the requested scale, maps texels to logical pixels.
    sprite->texelScale = float(loaded->image.Width()) / float(std::max(loaded->naturalWidth, 1));

    std::filesystem::path sliceFile = file;
    sliceFile.replace_extension(".slice");
    if (std::filesystem::is_regular_file(sliceFile, ec)) {
        std::ifstream in(sliceFile);
        std::stringstream text;
        text << in.rdbuf();
        if (auto border = ParseSliceText(text.str())) {
            sprite->border = *border * sprite->texelScale;
        } else {
            Log::Warning("SpriteCache: ignored malformed slice file " + sliceFile.string() +
                         " (want \"left bottom right top\")");
        }
    }
    return sprite;
}

}  // namespace engine
