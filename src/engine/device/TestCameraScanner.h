#pragma once
// A camera for tests: each frame while active it shows (and, while scanning, decodes) the next
// queued picture, the last one repeating like a still scene.
#include <deque>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/device/CameraScanner.h"

namespace engine {

class TestCameraScanner final : public CameraScanner {
public:
    explicit TestCameraScanner(Engine& engine);
    ~TestCameraScanner() override;
    TestCameraScanner(const TestCameraScanner&) = delete;
    TestCameraScanner& operator=(const TestCameraScanner&) = delete;

    void Start() override;
    void Stop() override;
    bool SetTorch(bool on) override;

    // Queues a picture file (false, with an error line, when it cannot be read) or an image.
    bool FeedPicture(const std::filesystem::path& file);
    void FeedImage(Image frame);

    // Whether Start finds a camera, and whether that camera has a torch.
    void SetHasCamera(bool hasCamera) { hasCamera_ = hasCamera; }
    void SetHasTorch(bool hasTorch) { hasTorch_ = hasTorch; }

    bool torchOn() const { return torchOn_; }
    int startCount() const { return startCount_; }
    int framesDecoded() const { return framesDecoded_; }

private:
    void NextFrame();

    Engine& engine_;
    std::deque<Image> frames_;
    bool hasCamera_ = true;
    bool hasTorch_ = false;
    bool torchOn_ = false;
    int startCount_ = 0;
    int framesDecoded_ = 0;
    int hookId_ = 0;
};

}  // namespace engine
