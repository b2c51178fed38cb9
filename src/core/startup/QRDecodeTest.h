#pragma once
// The camera overlay: the camera's picture with a moving scan line, a torch switch and a close
// button. The first code read logs the player in (unless a login is under way); without a
// camera it says why. The component sits on an object that stays active; `canvasObj` is the
// overlay that opens and closes.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
class CameraScanner;
}

class QRDecodeTest : public engine::Component {
public:
    static constexpr const char* kNoCamera = "No camera found";

    engine::Ref<engine::GameObject> canvasObj;
    engine::Ref<engine::GameObject> deviceObj;
    // The live decoder; from LoginDevices when not set.
    engine::CameraScanner* e_qrController = nullptr;
    engine::Ref<engine::GameObject> scanLineObj;
    bool isTorchOn = false;
    // The camera's picture and what the overlay says when there is none.
    engine::Ref<engine::ui::RawImage> imgCamera;
    engine::Ref<engine::ui::Text> txtStatus;

    // Opens the overlay and starts scanning (two frames later, once the view has settled).
    void Show();
    void Play();
    void Reset();
    // Stops the camera and closes the overlay.
    void Stop();
    void qrScanFinished(const std::string& dataText);
    // Flips the torch, only while the camera is on.
    void toggleTorch();

    std::string typeName() const override { return "QRDecodeTest"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::CameraScanner* Scanner();
    engine::Routine DelayPlay();
    void ShowStatus();

    bool subscribed_ = false;
    std::shared_ptr<engine::Texture> preview_;
};
