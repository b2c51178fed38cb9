#pragma once
// The picture files a player is likely to pick from, for an in-app list when the desktop has no
// file chooser.
#include <filesystem>
#include <vector>

namespace engine {

// The user's Pictures and Downloads folders (from user-dirs.dirs, else ~/Pictures and
// ~/Downloads), then the home folder; only those that exist.
std::vector<std::filesystem::path> DefaultPictureFolders();

// Picture files directly in the folders (not their subfolders; hidden files skipped), newest
// first, each once, at most `limit`.
std::vector<std::filesystem::path> ListPictureFiles(
    const std::vector<std::filesystem::path>& folders, size_t limit = 500);

}  // namespace engine
