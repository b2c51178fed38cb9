/*
 * Answers each name from a map keyed by its lower-case form, and goes to the disk and the loader
 * only on the first request. Later requests share the same clip until Clear().
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Names come from game data; keep control bytes out of the log line.
std::string Printable(std::string_view name) {
    std::string out;
    // Unsigned, so bytes from 0x80 up are not negative and pass through unchanged.
    for (unsigned char c : name)
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}

}  // namespace

ClipLibrary::ClipLibrary(std::filesystem::path folder, Loader loader)
    : folder_(std::move(folder)), loader_(std::move(loader)) {}

AudioClipPtr ClipLibrary::Load(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A stored null counts as a hit, which is what keeps a failed name from warning again.
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;

    AudioClipPtr clip;
    // FindClipFile rejects such names too; checking here gives them their own message.
    if (!IsValidClipName(name)) {
        Log::Warning("audio: \"" + Printable(name) + "\" is not a sound clip name");
    } else if (auto file = FindClipFile(folder_, name)) {
        clip = loader_(*file);
    } else {
        Log::Warning("audio: no sound clip \"" + Printable(name) + "\" (.wav or .ogg) in " +
                     folder_.string());
    }
    clips_.emplace(std::move(key), clip);
    return clip;
}

}  // namespace engine
