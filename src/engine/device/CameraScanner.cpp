/*
 * Holds the scanning state that camera implementations share. They push frames through OfferFrame,
 * which keeps each as the preview and decodes it only while Scanning; a code read pauses decoding
 * until Reset.
 */
#include "engine/device/CameraScanner.h"

#include "engine/core/Engine.h"

namespace engine {

const char* ToString(CameraState state) {
    switch (state) {
        case CameraState::Off:
            return "Off";
        case CameraState::Scanning:
            return "Scanning";
        case CameraState::Paused:
            return "Paused";
        case CameraState::NoCamera:
            return "NoCamera";
    }
    return "Off";
}

void CameraScanner::Reset() {
    if (state_ == CameraState::Paused) state_ = CameraState::Scanning;
}

void CameraScanner::SetState(CameraState state, std::string statusText) {
    state_ = state;
    statusText_ = std::move(statusText);
    if (state == CameraState::Off || state == CameraState::NoCamera) preview_ = Image();
}

void CameraScanner::OfferFrame(Image frame) {
    preview_ = std::move(frame);
    if (state_ == CameraState::Scanning) Report(QrDecoder::Decode(preview_));
}

void CameraScanner::OfferFrame(Image frame, std::span<const uint8_t> luminance) {
    // The frame is moved away here, so the size is taken from preview_ below; the luminance must
    // have those dimensions.
    preview_ = std::move(frame);
    if (state_ == CameraState::Scanning)
        Report(QrDecoder::DecodeLuminance(luminance, preview_.Width(), preview_.Height()));
}

void CameraScanner::Report(const QrDecodeResult& result) {
    if (!result) return;
    // Paused before the callback runs, so that a Reset or Stop made inside it is not overwritten
    // afterwards.
    state_ = CameraState::Paused;
    if (onScanFinished)
        Engine::SafeCall([&] { onScanFinished(result.text); }, "a QR scan callback");
}

}  // namespace engine
