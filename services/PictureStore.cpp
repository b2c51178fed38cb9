/*
 * Maps request names to SVG files once, then draws each picture on demand and keeps its PNG bytes.
 * One mutex guards both maps, and Index has to run before Png can find anything.
 */
#include "services/PictureStore.h"

#include "engine/render/Image.h"
#include "services/ServiceLog.h"

namespace services {

void PictureStore::Index(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    sources_.clear();
    drawn_.clear();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
        // The key takes the requested ".png" ending, while the value keeps the real path of the
        // SVG.
        auto relative = std::filesystem::relative(it->path(), folder, ec).replace_extension(".png");
        if (!ec) sources_.emplace(relative.generic_string(), it->path());
    }
}

std::optional<std::string> PictureStore::Png(std::string_view relative) {
    std::lock_guard lock(mutex_);
    if (auto drawn = drawn_.find(relative); drawn != drawn_.end()) return drawn->second;
    const auto source = sources_.find(relative);
    if (source == sources_.end()) return std::nullopt;
    const auto image = engine::Image::LoadSvg(source->second, kSide, kSide);
    const auto png = image ? image->EncodePng() : std::nullopt;
    // A failure is not remembered, so the next request for this picture tries again and logs
    // again.
    if (!png) {
        LogLine("cannot draw the picture " + source->second.string());
        return std::nullopt;
    }
    // The lock is still held from the lookup, so simultaneous requests cannot draw the same
    // picture twice.
    return drawn_.emplace(source->first, std::string(png->begin(), png->end())).first->second;
}

}  // namespace services
