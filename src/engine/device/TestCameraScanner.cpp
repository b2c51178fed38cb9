/*
 * Plays queued images as camera frames. After each update a hook takes the front image and either
 * offers it for decoding, while scanning, or just shows it in another active state. Images may be
 * fed before or after Start, because the queue does not depend on the state.
 */
#include "engine/device/TestCameraScanner.h"

namespace engine {

TestCameraScanner::TestCameraScanner(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { NextFrame(); });
}

TestCameraScanner::~TestCameraScanner() {
    engine_.RemoveHook(hookId_);
}

void TestCameraScanner::Start() {
    if (IsActive()) return;
    ++startCount_;
    // Counts attempts that find no camera too, but not calls made while already active.
    if (!hasCamera_) {
        SetState(CameraState::NoCamera, "No camera found");
        return;
    }
    SetState(CameraState::Scanning);
}

void TestCameraScanner::Stop() {
    torchOn_ = false;
    // NoCamera survives Stop, so the outcome of a failed Start stays readable.
    if (state() != CameraState::NoCamera) SetState(CameraState::Off);
}

bool TestCameraScanner::SetTorch(bool on) {
    if (!IsActive() || !hasTorch_) return false;
    torchOn_ = on;
    return true;
}

bool TestCameraScanner::FeedPicture(const std::filesystem::path& file) {
    auto picture = Image::LoadFile(file);
    if (!picture) return false;
    frames_.push_back(std::move(*picture));
    return true;
}

void TestCameraScanner::FeedImage(Image frame) {
    frames_.push_back(std::move(frame));
}

void TestCameraScanner::NextFrame() {
    if (!IsActive() || frames_.empty()) return;
    // The last image is copied instead of moved, so it stays queued for the next frame: A, B, C
    // plays as A, B, C, C and so on.
    Image frame = frames_.size() > 1 ? std::move(frames_.front()) : frames_.front();
    if (frames_.size() > 1) frames_.pop_front();
    if (state() == CameraState::Scanning) {
        ++framesDecoded_;
        OfferFrame(std::move(frame));
    } else {
        ShowFrame(std::move(frame));
    }
}

}  // namespace engine
