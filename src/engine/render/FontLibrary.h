#pragma once
// The game's fonts by pixel size and weight, opened on first use and kept. The regular and bold
// faces are files in one folder (the bundled DejaVu Sans by default); a missing bold face falls
// back to the regular one made bold by SDL_ttf. Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Font.h"

namespace engine {

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder, std::string regularFile = "DejaVuSans.ttf",
                         std::string boldFile = "DejaVuSans-Bold.ttf");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font file cannot be opened (one error line per file). Sizes are clamped to
    // 1..512. The pointer lives as long as the library.
    Font* Get(int pixelSize, bool bold = false);
    // The folder the faces are opened from.
    const std::filesystem::path& Folder() const { return folder_; }

private:
    TTF_Font* Open(const std::filesystem::path& file, int pixelSize);

    std::filesystem::path folder_;
    std::string regularFile_;
    std::string boldFile_;
    bool ttfStarted_ = false;
    bool boldMissing_ = false;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts_;
    std::map<std::string, bool> reported_;
};

}  // namespace engine
