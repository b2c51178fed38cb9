/*
 * Works out where the user's pictures are likely to be and lists the picture files there.
 * DefaultPictureFolders reads the desktop's user-dirs.dirs settings and falls back to fixed names
 * under the home folder. ListPictureFiles scans the folders it is given, drops repeats and sorts
 * by modification time. The file system calls report through error codes, so an unreadable folder
 * shortens the list instead of throwing.
 */
#include "engine/device/PictureFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "engine/device/GalleryPicker.h"

namespace engine {
namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

// One entry of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::optional<std::filesystem::path> UserDir(const std::string& key,
                                             const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path file =
        config && *config ? std::filesystem::path(config) : home / ".config";
    std::ifstream in(file / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 makes this a prefix test. The "=" in the prefix
        // keeps a longer key that starts the same way from matching.
        if (line.rfind(key + "=", 0) != 0) continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Six is the length of "$HOME/", so "$HOME/Pictures" leaves "Pictures". The slash has to
        // go, since joining a path with an absolute one discards the left side. For a bare
        // "$HOME", of five characters, the min keeps substr from throwing.
        if (value.rfind("$HOME", 0) == 0)
            return home / value.substr(std::min<size_t>(6, value.size()));
        if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
        // The first line with the key decides. A value that is neither under $HOME nor absolute
        // gives nothing, and the caller then uses its default.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> DefaultPictureFolders() {
    std::filesystem::path home = Home();
    // Without a home folder there is no base for the defaults, so the list is empty even if
    // XDG_CONFIG_HOME is set.
    if (home.empty()) return {};
    std::vector<std::filesystem::path> candidates = {
        UserDir("XDG_PICTURES_DIR", home).value_or(home / "Pictures"),
        UserDir("XDG_DOWNLOAD_DIR", home).value_or(home / "Downloads"), home};
    std::vector<std::filesystem::path> out;
    for (auto& folder : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec) &&
            std::find(out.begin(), out.end(), folder) == out.end())
            out.push_back(folder);
    }
    return out;
}

std::vector<std::filesystem::path> ListPictureFiles(
    const std::vector<std::filesystem::path>& folders, size_t limit) {
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type time;
    };
    std::vector<Entry> entries;
    std::set<std::filesystem::path> seen;
    for (const auto& folder : folders) {
        std::error_code ec;
        // A folder that cannot be opened sets ec and the loop never starts. An error while
        // advancing ends this folder's scan only, and entries already found are kept.
        for (auto it = std::filesystem::directory_iterator(folder, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            const auto& path = it->path();
            std::string name = path.filename().string();
            if (name.empty() || name[0] == '.' || !IsPictureFile(path)) continue;
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            auto canonical = std::filesystem::weakly_canonical(path, fileError);
            // The resolved path is the key, so a link and its target, or a folder given twice,
            // yield one entry: the first one met, under the path it was found by. If resolving
            // fails, the plain path serves as the key.
            if (!seen.insert(fileError ? path : canonical).second) continue;
            // When the time cannot be read, last_write_time returns the smallest time value, which
            // puts the file at the end of the list.
            entries.push_back({path, it->last_write_time(fileError)});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time > b.time; });
    std::vector<std::filesystem::path> out;
    // The limit applies after sorting: with 700 files and a limit of 500, the 200 oldest are left
    // out.
    for (size_t i = 0; i < entries.size() && i < limit; ++i)
        out.push_back(std::move(entries[i].path));
    return out;
}

}  // namespace engine
