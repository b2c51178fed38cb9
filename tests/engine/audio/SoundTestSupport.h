#pragma once
// Shared by the audio tests: where the game's clips live, and a private folder of test clips.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace audiotest {

inline std::filesystem::path GameSoundsFolder() {
    return std::filesystem::path(TESSEL_ASSETS_DIR) / "sounds";
}

// A fresh folder per test (and process, so parallel build trees never share one), removed
// afterwards; clips are copies of a real game clip.
class SoundFolder {
public:
    SoundFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() /
                ("tessel-audio-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SoundFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Copies a short real clip under the given file name (extension included).
    void AddClip(const std::string& fileName) const {
        std::filesystem::copy_file(GameSoundsFolder() / "GameUI_button_click.wav", path_ / fileName,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void AddFile(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(path_ / fileName, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace audiotest
