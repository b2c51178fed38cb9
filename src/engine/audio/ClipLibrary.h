#pragma once
// The clip cache behind a device: resolves names through FindClipFile, loads each file once, and
// remembers failures too, so a missing clip costs one warning for the whole run, not one per play.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipFinder.h"

namespace engine {

class ClipLibrary {
public:
    // Turns a found file into a clip; returns null (after logging why) when it cannot.
    using Loader = std::function<AudioClipPtr(const ClipFile&)>;

    ClipLibrary(std::filesystem::path folder, Loader loader);

    AudioClipPtr Load(std::string_view name);
    const std::filesystem::path& Folder() const { return folder_; }
    // Forgets every clip and failure (a device drops its clips before it closes).
    void Clear() { clips_.clear(); }

private:
    std::filesystem::path folder_;
    Loader loader_;
    std::unordered_map<std::string, AudioClipPtr> clips_;  // by lower-case name; null = failed
};

}  // namespace engine
