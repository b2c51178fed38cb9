#pragma once
// A live QR scanner: a camera whose frames are decoded until a code is read.
// Implementations: V4L2 (a desktop webcam) and a test double fed from pictures.
//
// Start turns the camera on and scans; the first code read is reported once through
// `onScanFinished` (on the main thread) and scanning pauses until Reset (or Stop and Start).
// Without a camera Start leaves the scanner in NoCamera with a message saying why.
#include <functional>
#include <span>
#include <string>

#include "engine/device/QrDecoder.h"
#include "engine/render/Image.h"

namespace engine {

enum class CameraState {
    Off,       // not started, or stopped
    Scanning,  // camera on, decoding frames
    Paused,    // camera on, a code was reported; waiting for Reset
    NoCamera,  // Start found no usable camera (see statusText)
};
const char* ToString(CameraState state);

class CameraScanner {
public:
    virtual ~CameraScanner() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Scans again after a code was reported (camera stays on). Does nothing when off.
    void Reset();
    // The camera is on (scanning or paused).
    bool IsActive() const {
        return state_ == CameraState::Scanning || state_ == CameraState::Paused;
    }
    // Turns the torch on or off while active; false (and nothing happens) where there is none.
    virtual bool SetTorch(bool on) = 0;

    CameraState state() const { return state_; }
    // Why there is no camera, or empty.
    const std::string& statusText() const { return statusText_; }
    // The last frame seen (for the camera view); empty before the first.
    const Image& preview() const { return preview_; }

    std::function<void(const std::string& text)> onScanFinished;

protected:
    void SetState(CameraState state, std::string statusText = {});
    // A new frame kept as the preview only (between decodes).
    void ShowFrame(Image frame) { preview_ = std::move(frame); }
    // A new frame: kept as the preview and decoded while scanning.
    void OfferFrame(Image frame);
    // Same, for a frame whose luminance is already at hand (skips the conversion).
    void OfferFrame(Image frame, std::span<const uint8_t> luminance);

private:
    void Report(const QrDecodeResult& result);

    CameraState state_ = CameraState::Off;
    std::string statusText_;
    Image preview_;
};

}  // namespace engine
