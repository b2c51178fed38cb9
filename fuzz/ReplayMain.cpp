// The main of a fuzz target in the ordinary builds: feeds it every file named on the command
// line (folders: every file inside, in name order) once, so saved crash inputs stay fixed.
// A path that does not exist holds nothing; one that exists but cannot be read makes the exit
// status non-zero. A fault in the target aborts as it would under the fuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            // A target with no saved crash has no regressions folder yet.
            std::printf("%s: none\n", path.c_str());
            continue;
        }
        if (!std::filesystem::is_directory(path, ec)) {
            ok = Replay(path) && ok;
            ++replayed;
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
            if (entry.is_regular_file(ec) && entry.path().filename() != ".gitkeep")
                files.push_back(entry.path());
        }
        if (ec) {
            std::fprintf(stderr, "cannot list %s: %s\n", path.c_str(), ec.message().c_str());
            ok = false;
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            ok = Replay(file) && ok;
            ++replayed;
        }
    }
    std::printf("replayed %d input(s)\n", replayed);
    return ok ? 0 : 1;
}
