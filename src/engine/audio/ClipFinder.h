#pragma once
// Resolves a clip name to a file in the sounds folder, shared by every audio device so that the
// real one and the test fake accept exactly the same names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ClipFile {
    std::string name;  // file name without extension, as spelt on disk
    std::filesystem::path path;
};

// A name is a plain file stem: not empty, no path separators, not "." or "..".
bool IsValidClipName(std::string_view name);

// `<folder>/<name>.wav` or `.ogg`, name and extension matched ignoring case. When several files
// match, a .wav wins, then the first in name order: the choice depends neither on how the name was
// spelt (devices cache clips by name, ignoring case) nor on the order the disk lists files in.
std::optional<ClipFile> FindClipFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
