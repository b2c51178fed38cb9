/*
 * Turns a clip name into one file by scanning the folder and comparing lower-cased stems, so the
 * result does not depend on the file system's own case rules. All matches are collected before one
 * is chosen, and the returned name comes from the file rather than from the request.
 */
#include "engine/audio/ClipFinder.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool IsValidClipName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; without it the literal would end after the
    // backslash.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<ClipFile> FindClipFile(const std::filesystem::path& folder, std::string_view name) {
    if (!IsValidClipName(name)) return std::nullopt;

    const std::string wanted = Lower(name);
    std::vector<std::filesystem::path> matches;
    std::error_code error;
    // The error_code overloads do not throw on file system errors: a missing folder just yields no
    // matches.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& path = it->path();
        const std::string extension = Lower(path.extension().string());
        if ((extension == ".wav" || extension == ".ogg") && Lower(path.stem().string()) == wanted &&
            IsRegularFile(path)) {
            matches.push_back(path);
        }
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) {
        const bool aWav = Lower(a.extension().string()) == ".wav";
        const bool bWav = Lower(b.extension().string()) == ".wav";
        // With hit.ogg, hit.wav and Hit.wav, both .wav files sort ahead, then Hit.wav wins because
        // 'H' orders before 'h'.
        if (aWav != bWav) return aWav;
        return a.filename() < b.filename();
    });
    return ClipFile{matches.front().stem().string(), matches.front()};
}

}  // namespace engine
