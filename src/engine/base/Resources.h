#pragma once
// Text assets by path under the assets folder (Paths::AssetsDir), cached after the first read.
// A path is relative and names a file with or without its extension: "errors/codes" finds
// errors/codes, errors/codes.txt or errors/codes.json, the first that exists. Paths that could
// leave the assets folder (absolute, "..") are refused. Thread-safe.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The text of the asset, read once and then served from the cache. A missing or refused
    // asset logs one warning (until ClearCache) and gives nullopt.
    static std::optional<std::string> LoadText(std::string_view path);
    // True when LoadText would find the asset; logs nothing.
    static bool Exists(std::string_view path);
    // The file for `path`: the path itself if it is a file, else the path plus each extension in
    // turn (".svg", ".png"), the first that is a file. Nullopt when none is or the path is refused.
    static std::optional<std::filesystem::path> Resolve(
        std::string_view path, std::initializer_list<std::string_view> extensions);
    // True for a relative path that stays inside the assets folder.
    static bool IsSafePath(std::string_view path);
    // Forgets every cached text (and every remembered miss).
    static void ClearCache();
};

}  // namespace engine
