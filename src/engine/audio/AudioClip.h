#pragma once
// A loaded sound. Devices hand clips out as shared pointers: a clip stays valid as long as anyone
// holds it, even when its device has gone (it then simply plays nowhere).
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path path)
        : name_(std::move(name)), path_(std::move(path)) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The asset name as spelt on disk (file name without extension), whatever case it was asked in.
    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::string name_;
    std::filesystem::path path_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
