/*
 * Turns a relative asset path into a file and keeps its text, or the fact that it failed, in a
 * process-wide cache. LoadText looks in the cache, then checks the path, resolves it and reads the
 * file. Resolve and Exists go to the disk each time and leave the cache alone.
 */
#include "engine/base/Resources.h"

#include <map>
#include <mutex>
#include <system_error>

#include "engine/base/FileText.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"

namespace engine {
namespace {

struct TextCache {
    std::mutex mutex;
    // Keyed by assets folder and path, so that a moved assets folder (tests) never serves stale
    // text; a miss is kept as nullopt so that it warns once.
    std::map<std::string, std::optional<std::string>> entries;
};

TextCache& Cache() {
    static TextCache cache;
    return cache;
}

std::optional<std::filesystem::path> ResolveText(std::string_view path) {
    return Resources::Resolve(path, {".txt", ".json"});
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    // File system calls stop at a NUL, so text behind one would be checked but not used.
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    std::filesystem::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return false;
    for (const auto& part : relative) {
        // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    const auto base = Paths::AssetsDir() / std::filesystem::path(path);
    if (IsFile(base)) return base;
    for (auto extension : extensions) {
        auto candidate = base;
        // Appends and does not replace: "codes.v1" with ".txt" becomes "codes.v1.txt".
        candidate += std::string(extension);
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return ResolveText(path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The newline keeps folder and path apart in the key.
    const auto key = Paths::AssetsDir().string() + '\n' + std::string(path);
    auto& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        // A remembered miss also returns here, as nullopt and without a second warning.
        if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
    }
    // The lock is not held from here to the insert, so a slow read does not block other threads.
    // Two threads may then read the same asset, and both may warn.
    std::optional<std::string> text;
    if (!IsSafePath(path)) {
        Log::Warning("Asset path \"" + std::string(path) +
                     "\" is refused: it leaves the assets folder");
    } else if (auto file = ResolveText(path)) {
        auto read = ReadFileText(*file);
        if (read.text) {
            text = std::move(read.text);
        } else {
            Log::Warning("Asset " + file->string() + " could not be read: " + read.error);
        }
    } else {
        Log::Warning("Asset \"" + std::string(path) + "\" not found in " +
                     Paths::AssetsDir().string());
    }
    std::lock_guard lock(cache.mutex);
    // Another thread may have filled it meanwhile; the first entry stays.
    return cache.entries.emplace(key, std::move(text)).first->second;
}

void Resources::ClearCache() {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

}  // namespace engine
