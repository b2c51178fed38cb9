#pragma once
// Replacing a file so that a crash at any moment leaves either the old contents or the new ones,
// never a mix: write a temporary file in the same folder, sync it, rename it over the target,
// then sync the folder.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteOptions {
    // Permission bits of the new file, applied with fchmod (the umask does not apply).
    mode_t mode = 0644;
    // Test-only: runs after the temporary file is written and synced, just before the rename.
    // Returning false (or throwing) abandons the write as a crash there would: the target keeps
    // its old contents.
    std::function<bool()> beforeRename;
};

// Writes `data` to `path` atomically. False, with a reason in `error`, when anything fails; the
// temporary file is then removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         const AtomicWriteOptions& options, std::string& error);

// Removes temporary files that a crashed WriteFileAtomically of `path` left behind.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
