/*
 * Keeps the two device pointers in file-level variables, null until Install sets them; each
 * Install replaces both, and nothing here deletes them.
 */
#include "core/startup/LoginDevices.h"

namespace {

engine::GalleryPicker* gallery = nullptr;
engine::CameraScanner* camera = nullptr;

}  // namespace

void LoginDevices::Install(engine::GalleryPicker* galleryPicker,
                           engine::CameraScanner* cameraScanner) {
    gallery = galleryPicker;
    camera = cameraScanner;
}

engine::GalleryPicker* LoginDevices::Gallery() {
    return gallery;
}

engine::CameraScanner* LoginDevices::Camera() {
    return camera;
}
