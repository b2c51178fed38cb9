#pragma once
// The desktop webcam through Video4Linux2: YUYV frames by memory-mapped streaming, read without
// blocking once per frame (AfterUpdate) and decoded at most every `decodeInterval` seconds of
// real time. Where no /dev/video* device answers, Start gives NoCamera.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/CameraScanner.h"

namespace engine {

struct V4l2Options {
    // A device to use; empty: the first video device in `deviceFolder` that can capture.
    std::filesystem::path device{};
    std::filesystem::path deviceFolder = "/dev";
    int width = 640;  // asked for; the driver may pick a near size
    int height = 480;
    double decodeInterval = 0.2;
};

// The video* device nodes in `folder`, in number order.
std::vector<std::filesystem::path> ListVideoDevices(const std::filesystem::path& folder = "/dev");

class V4l2CameraScanner final : public CameraScanner {
public:
    explicit V4l2CameraScanner(Engine& engine, V4l2Options options = {});
    ~V4l2CameraScanner() override;
    V4l2CameraScanner(const V4l2CameraScanner&) = delete;
    V4l2CameraScanner& operator=(const V4l2CameraScanner&) = delete;

    void Start() override;
    void Stop() override;
    bool SetTorch(bool on) override;

    // The device in use, while active.
    const std::filesystem::path& devicePath() const { return devicePath_; }

private:
    // Opens and starts streaming; on failure returns the reason and leaves everything closed.
    std::string Open(const std::filesystem::path& device);
    void Close();
    void ReadFrame();

    struct Buffer {
        void* start = nullptr;
        size_t length = 0;
    };
    Engine& engine_;
    V4l2Options options_;
    std::filesystem::path devicePath_;
    int fd_ = -1;
    bool streaming_ = false;
    std::vector<Buffer> buffers_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int rowStride_ = 0;
    double lastDecode_ = -1e9;
    int hookId_ = 0;
};

}  // namespace engine
