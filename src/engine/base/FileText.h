#pragma once
// Reading a whole small file into memory, with a size cap so that a wrong path (a device, a huge
// log) cannot exhaust memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FileTextResult {
    std::optional<std::string> text;
    // Why `text` is empty: "not found", "not a regular file", "too large", or the system's reason.
    std::string error;
    bool notFound = false;
};

// Reads the whole regular file at `path` (at most `maxBytes` bytes; larger files are an error).
FileTextResult ReadFileText(const std::filesystem::path& path, std::size_t maxBytes = 16u << 20);

}  // namespace engine
