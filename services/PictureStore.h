#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The pictures the farm records point at: each SVG below the data's "pictures" folder, served as a
// PNG at "/pictures/<path>.png" ("plants/water_lily.svg" is "/pictures/plants/water_lily.png").
// A picture is rasterised on its first request and kept; requests only ever look names up in the
// index made at start, so a path can never reach outside the folder.
class PictureStore {
public:
    static constexpr const char* kPath = "/pictures/";
    static constexpr int kSide = 256;

    // Indexes every .svg below `folder`; a missing folder leaves the store empty.
    void Index(const std::filesystem::path& folder);
    // The PNG bytes for a path after kPath, nullopt when there is no such picture or it cannot be
    // drawn (one log line).
    std::optional<std::string> Png(std::string_view relative);

private:
    std::mutex mutex_;
    std::map<std::string, std::filesystem::path, std::less<>> sources_;  // "plants/x.png" -> SVG
    std::map<std::string, std::string, std::less<>> drawn_;
};

}  // namespace services
