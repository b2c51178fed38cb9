#pragma once
// The start scene "Login" on the test clock, against the stand-in services over HTTPS, with a
// gallery and a camera fed from pictures made in the test.
#include <memory>
#include <string>
#include <vector>

#include "core/net/BackendFixture.h"
#include "core/startup/LoginDevices.h"
#include "core/startup/LoginScene.h"
#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIScreenLoading.h"
#include "core/startup/UIScreenLogin.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotifyConfirm.h"
#include "engine/device/TestCameraScanner.h"
#include "engine/device/TestGalleryPicker.h"
#include "engine/ui/UiSystem.h"
#include "support/Offscreen.h"
#include "support/QrPictures.h"

namespace logintest {

class LoginRoadTest : public nettest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        engine::ui::UiSystem::Current().SetScreenSize(engine::Vec2{540, 960});
        camera = std::make_unique<engine::TestCameraScanner>(test->engine());
        LoginDevices::Install(&gallery, camera.get());
        test->engine().scenes().Register("Login", [](engine::Scene&) { BuildLoginScene(); });
    }

    void TearDown() override {
        test->engine().scenes().DestroyAll();
        LoginDevices::Uninstall();
        camera.reset();
        BackendTest::TearDown();
    }

    // Loads "Login" and runs its first frame: the login screen shows.
    void StartApp() {
        test->engine().scenes().LoadSceneNow("Login");
        root = UIMain::Instance.get();
        ASSERT_NE(root, nullptr);
        test->Frame();
    }

    UIScreenLogin& login() { return *dynamic_cast<UIScreenLogin*>(root->uiScreenLogin.get()); }

    // The player picks this picture from the gallery.
    void PickPicture(const engine::Image& picture, const std::string& name = "qr") {
        gallery.QueuePick(gametest::SaveTempPicture(picture, name));
        login().OnBtnChose();
    }
    void PickDemoCode() { PickPicture(gametest::MakeQrPicture(nettest::kDemoRefreshToken)); }

    // A farm-status gate, its next group `nextGroupInSeconds` from the stand-in's clock.
    void CloseGate(std::optional<int> nextGroupInSeconds, std::optional<int> inGroup = 2,
                   std::optional<int> currentGroup = 1) {
        services::AccessGate gate;
        gate.status = 0;
        gate.currentGroup = currentGroup;
        gate.totalGroup = 3;
        gate.inGroup = inGroup;
        if (nextGroupInSeconds)
            gate.nextGroup = server->clock().Now() + std::chrono::seconds(*nextGroupInSeconds);
        server->backend().SetAccessGate(gate);
    }
    void OpenGate(const std::string& version = "2.6.3") {
        services::AccessGate gate;
        gate.status = 1;
        gate.version = version;
        server->backend().SetAccessGate(gate);
    }

    // A saved login from an earlier run of this version.
    void SaveLogin(const std::string& refreshToken = nettest::kDemoRefreshToken) {
        secrets.Set(SavedLogin::kRefreshToken, refreshToken);
        preferences->SetString(SavedLogin::kVersion, Config::VERSION);
    }

    // Runs `seconds` of the test clock in frames of `dt`, taking replies as they come.
    void RunFor(double seconds, double dt = 0.1) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            test->Frame(dt);
            http().WaitForActivity(1);
            RememberTokens();
        }
    }

    int Count(const std::string& methodAndPath) {
        int count = 0;
        for (const auto& path : Paths())
            if (path == methodAndPath) ++count;
        return count;
    }

    bool Active(const engine::Component* component) {
        return component && component->gameObject().activeInHierarchy();
    }
    std::string ToastText() {
        return root->uiToast->gameObject().activeSelf() ? root->uiToast->txtDes->text() : "";
    }

    engine::TestGalleryPicker gallery;
    std::unique_ptr<engine::TestCameraScanner> camera;
    UIMain* root = nullptr;
};

}  // namespace logintest
