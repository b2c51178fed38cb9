#pragma once
// The gallery and the camera that the login screen reads QR codes from. The app installs the
// desktop's (or, for scripted runs, doubles fed from picture files); tests install doubles. The
// installer keeps them alive while they are installed. Main thread only.
namespace engine {
class CameraScanner;
class GalleryPicker;
}  // namespace engine

class LoginDevices {
public:
    static void Install(engine::GalleryPicker* gallery, engine::CameraScanner* camera);
    static void Uninstall() { Install(nullptr, nullptr); }

    // Null when none is installed.
    static engine::GalleryPicker* Gallery();
    static engine::CameraScanner* Camera();
};
