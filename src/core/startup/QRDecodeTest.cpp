/*
 * Runs the camera overlay from opening to login. Show subscribes to the scanner and starts
 * DelayPlay, which ends in Play; from then on Update copies camera frames to the picture until a
 * code arrives. qrScanFinished then closes the overlay and passes the text to UIMain. The scanner
 * comes from outside and may be null, so each use checks it first.
 */
#include "core/startup/QRDecodeTest.h"

#include "core/startup/LoginDevices.h"
#include "core/startup/UIMain.h"
#include "engine/base/Log.h"
#include "engine/device/CameraScanner.h"
#include "engine/render/Renderer.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/UiSystem.h"

void QRDecodeTest::Awake() {
    engine::Wiring(*this)
        .Need("canvasObj", canvasObj)
        .Need("deviceObj", deviceObj)
        .Need("scanLineObj", scanLineObj)
        .Need("imgCamera", imgCamera)
        .Need("txtStatus", txtStatus);
}

// Looked up on use and then kept, so a camera installed after this component woke is still found.
engine::CameraScanner* QRDecodeTest::Scanner() {
    if (!e_qrController) e_qrController = LoginDevices::Camera();
    return e_qrController;
}

void QRDecodeTest::Show() {
    auto* scanner = Scanner();
    // Subscribes once, however often the overlay opens. With no scanner the flag stays false, so
    // the next Show tries again.
    if (scanner && !subscribed_) {
        scanner->onScanFinished = engine::WhileAlive(*this, &QRDecodeTest::qrScanFinished);
        subscribed_ = true;
    }
    StartRoutine(DelayPlay());
}

// Switches the overlay on, off and on again over two frames, and only then starts the camera.
engine::Routine QRDecodeTest::DelayPlay() {
    if (canvasObj) canvasObj->SetActive(true);
    if (deviceObj) deviceObj->SetActive(true);
    co_await engine::NextFrame();
    if (canvasObj) canvasObj->SetActive(false);
    if (deviceObj) deviceObj->SetActive(false);
    co_await engine::NextFrame();
    if (canvasObj) canvasObj->SetActive(true);
    if (deviceObj) deviceObj->SetActive(true);
    Play();
}

void QRDecodeTest::Play() {
    Reset();
    if (auto* scanner = Scanner()) scanner->Start();
    ShowStatus();
}

void QRDecodeTest::Reset() {
    if (auto* scanner = Scanner()) scanner->Reset();
    if (scanLineObj) scanLineObj->SetActive(true);
}

void QRDecodeTest::Stop() {
    if (auto* scanner = Scanner()) scanner->Stop();
    if (scanLineObj) scanLineObj->SetActive(false);
    if (canvasObj) canvasObj->SetActive(false);
    if (deviceObj) deviceObj->SetActive(false);
}

void QRDecodeTest::qrScanFinished(const std::string& dataText) {
    if (scanLineObj) scanLineObj->SetActive(false);
    Stop();
    // Registered before the text goes any further, since the scanned code is a login credential
    // and must not appear in the log.
    engine::Log::RegisterSecret(dataText);
    UIMain* root = UIMain::Instance.get();
    if (!root) return;
    // The overlay is already closed by now, so an ignored code still ends the scan.
    if (root->IsLoginUnderWay()) {
        engine::Log::Info("A login is under way; the scanned code is ignored");
        return;
    }
    root->LoginCallBack(dataText);
}

void QRDecodeTest::toggleTorch() {
    auto* scanner = Scanner();
    if (!scanner || !scanner->IsActive()) return;
    scanner->SetTorch(!isTorchOn);
    isTorchOn = !isTorchOn;
}

void QRDecodeTest::ShowStatus() {
    auto* scanner = Scanner();
    // A missing scanner and a scanner without a camera are treated alike: the message is shown and
    // the scan line hidden.
    const bool noCamera = !scanner || scanner->state() == engine::CameraState::NoCamera;
    if (txtStatus) {
        txtStatus->gameObject().SetActive(noCamera);
        const std::string why = scanner ? scanner->statusText() : "";
        // The scanner's own words go on a second line only if they add something; otherwise "No
        // camera found" would appear twice.
        const bool sameWords = why.empty() || why == kNoCamera;
        txtStatus->setText(sameWords ? kNoCamera : std::string(kNoCamera) + "\n" + why);
    }
    if (scanLineObj && noCamera) scanLineObj->SetActive(false);
}

// The camera's latest frame goes to the overlay's picture.
void QRDecodeTest::Update() {
    auto* scanner = Scanner();
    if (!scanner || !scanner->IsActive() || !imgCamera) return;
    const engine::Image& frame = scanner->preview();
    if (frame.Empty()) return;
    auto* renderer = engine::ui::UiSystem::Current().renderer();
    if (!renderer) return;
    // The texture is reused while the frame size stays the same and is created anew when either
    // dimension changes.
    if (!preview_ || preview_->Width() != frame.Width() || preview_->Height() != frame.Height())
        preview_ = renderer->CreateTexture(frame);
    else
        preview_->Update(frame);
    imgCamera->texture = preview_;
    imgCamera->setColor(engine::Color::White());
}

void QRDecodeTest::OnDestroy() {
    // The scanner outlives the overlay: it must not call into a dead one.
    if (!subscribed_ || !e_qrController) return;
    // Cleared before Stop, so nothing reported while the camera shuts down reaches this component.
    e_qrController->onScanFinished = nullptr;
    e_qrController->Stop();
}
