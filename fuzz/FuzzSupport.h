#pragma once
// What every fuzz target shares: the input as text, a quiet log (a line per input would cost
// more than the reader under test), and a private scratch folder for readers of files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The input as text; also turns the log's standard error output off, once.
std::string_view Text(const std::uint8_t* data, std::size_t size);

// A folder of this process's own, made on first use and removed when the process ends.
const std::filesystem::path& ScratchDir();

// Writes `bytes` to `file` (replacing it); false when it cannot.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Removes everything inside the scratch folder.
void ClearScratch();

}  // namespace fuzz
