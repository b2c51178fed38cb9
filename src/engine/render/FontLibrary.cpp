/*
 * Opens fonts through SDL_ttf on demand and caches them under their size and weight. Get() finds
 * the cached font or tries the bold file, then the regular one, with Open() logging a failure once
 * per path.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

FontLibrary::FontLibrary(std::filesystem::path folder, std::string regularFile,
                         std::string boldFile)
    : folder_(std::move(folder)),
      regularFile_(std::move(regularFile)),
      boldFile_(std::move(boldFile)) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_)
        Log::Error(std::string("FontLibrary: cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running, so they go before TTF_Quit().
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::Open(const std::filesystem::path& file, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font && !reported_[file.string()]) {
        reported_[file.string()] = true;
        Log::Error("FontLibrary: cannot open font " + file.string() + ": " + TTF_GetError());
    }
    return font;
}

Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!ttfStarted_) return nullptr;
    // Clamping comes before the key is built, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();

    TTF_Font* native = nullptr;
    if (bold && !boldMissing_) {
        native = Open(folder_ / boldFile_, pixelSize);
        // One failed attempt turns the bold file off for every later size.
        boldMissing_ = native == nullptr;
    }
    if (!native) {
        native = Open(folder_ / regularFile_, pixelSize);
        if (!native) return nullptr;
        if (bold) TTF_SetFontStyle(native, TTF_STYLE_BOLD);
    }
    auto font = std::make_unique<Font>(native, pixelSize, bold);
    Font* result = font.get();
    fonts_.emplace(key, std::move(font));
    return result;
}

}  // namespace engine
