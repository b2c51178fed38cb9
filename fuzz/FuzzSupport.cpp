/*
 * Backs the fuzz targets with process-wide state held in function-local statics: the log is
 * silenced on the first Text call, and the folder is made on the first ScratchDir or ClearScratch
 * call. Later calls reuse both.
 */
#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"

namespace fuzz {
namespace {

struct Scratch {
    Scratch() {
        // Memory-backed when the machine has it: file readers sync what they write.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        // access() is asked as well because the folder can exist yet refuse writes; the system's
        // temporary folder is used then.
        const auto base = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                              ? shm
                              : std::filesystem::temp_directory_path();
        // mkdtemp overwrites the six X's in place, so it needs a writable string rather than a
        // literal.
        std::string pattern = base / "tessel-fuzz-XXXXXX";
        if (char* made = mkdtemp(pattern.data())) {
            dir = made;
        } else {
            std::perror("mkdtemp");
            std::abort();
        }
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

}  // namespace

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    // The view copies nothing, so it holds only while the caller's `data` lives.
    return {reinterpret_cast<const char*>(data), size};
}

const std::filesystem::path& ScratchDir() {
    static Scratch scratch;
    return scratch.dir;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

void ClearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace fuzz
