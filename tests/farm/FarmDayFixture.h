#pragma once
// The farm's day headless: the stand-in services over loopback HTTPS, a test engine on a hand-
// stepped clock, and a UI root laid out as the start scene lays it: the farm board, then the
// world tree, the shop, the bottom bar and their popups (the weather, the sun box), the notify,
// confirm and settings popups, the toast and the loading overlay. With `draw`, the phone screen
// is drawn offscreen and frames are saved under $TESSEL_ARTIFACTS_DIR/farm_day/.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/effects/VfxTemplates.h"
#include "core/net/BackendFixture.h"
#include "core/player/DateTime.h"
#include "core/player/ServerTime.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/ui/UIBottoms.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotify.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/UIPopupSetting.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "farm/board/FarmBoardInstaller.h"
#include "farm/board/UIScreenFarm.h"
#include "farm/shop/FarmDayInstaller.h"
#include "services/Records.h"
#include "services/World.h"
#include "support/PhoneScreen.h"

namespace farmday {

using Json = nlohmann::ordered_json;

class FarmDayTest : public nettest::BackendTest {
protected:
    void SetUp() override { SetUpDay(false); }

    void SetUpDay(bool draw) {
        nettest::BackendTest::SetUp();
        if (HasFatalFailure()) return;
        ui = &engine::ui::UiSystem::Current();
        if (draw) {
            auto phone = gametest::DrawOffscreen(*test, *ui, [] { return AppLook::kMint; });
            renderer = std::move(phone.renderer);
            sprites = std::move(phone.sprites);
        } else {
            ui->SetScreenSize(gametest::kPhoneScreen);
        }
        ServerTime::InitTimeServer(*DateTime::ParseIso8601("2021-10-05T09:59:00"));
        auto& canvas = gametest::MakeAppCanvas("UIMain");
        canvas.SetActive(false);
        ResourcesController::Instance();
        if (sprites)
            vfx_templates::BuildVfxSpawner(&canvas, *sprites);
        else
            vfx_templates::BuildVfxSpawner(&canvas);
        root = &canvas.AddComponent<UIMain>();
        board = &FarmBoardInstaller::Install(*root, canvas);
        FarmDayInstaller::Install(*root, canvas);
        root->uiNotify = &AppViews::BuildNotify(canvas);
        root->uiNotifyConfirm = &AppViews::BuildNotifyConfirm(canvas);
        root->uiPopupSetting = &AppViews::BuildPopupSetting(canvas);
        root->uiToast = &AppViews::BuildNotice(canvas);
        root->loading = &AppViews::BuildLoadingOverlay(canvas);
        canvas.SetActive(true);
        LogInDemo();
        pointer = std::make_unique<engine::ui::UiTestDriver>(*test);
    }

    void TearDown() override {
        pointer.reset();
        if (ui) gametest::DetachScreen(*ui);
        engine::Time::setTimeScale(1);
        nettest::BackendTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            test->Frame(1.0 / 60.0);
    }
    void Run(double seconds) { test->Run(seconds); }
    double Now() { return test->clock().Now(); }
    // Long waits in quarter-second frames: the clocks and routines see the same time, and a
    // drawn screen is drawn far fewer times.
    void Wait(double seconds) {
        constexpr double kStep = 0.25;
        for (double left = seconds; left > 1e-9; left -= kStep)
            test->Frame(std::min(kStep, left));
    }
    // A press on the drawn screen at the centre of the named object, then the replies settled.
    void Tap(const std::string& name) {
        ASSERT_TRUE(pointer->ClickNamed(name)) << name;
        Settle();
    }

    // The demo player in the stand-in's world, changed under its lock.
    template <class Change>
    void WithDemo(Change&& change) {
        server->backend().WithWorld([&](services::World& world) {
            change(*world.FindPlayer("demo"), world);
            return 0;
        });
    }
    int ServerTool(int toolId) {
        int usages = 0;
        WithDemo([&](services::Player& player, services::World&) {
            for (const auto& tool : player.tools)
                if (tool.toolId == toolId) usages = tool.usages;
        });
        return usages;
    }
    int ServerWallet() {
        int wallet = 0;
        WithDemo([&](services::Player& player, services::World&) { wallet = player.leWallet; });
        return wallet;
    }
    int CountPath(const std::string& path) {
        const auto paths = Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }

    std::string ToastText() const {
        auto* toast = root->uiToast.get();
        return toast->gameObject().activeSelf() && toast->txtDes ? toast->txtDes->text() : "";
    }
    std::string ToastTitle() const {
        auto* toast = root->uiToast.get();
        return toast->gameObject().activeSelf() && toast->txtTitle ? toast->txtTitle->text() : "";
    }
    void DismissToast() { root->uiToast->gameObject().SetActive(false); }

    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("farm_day"), name);
    }
    engine::Rgba8 Pixel(int x, int y) { return renderer->ReadPixels().PixelBytesAt(x, y); }

    engine::ui::UiSystem* ui = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    std::unique_ptr<engine::ui::UiTestDriver> pointer;
    UIMain* root = nullptr;
    UIScreenFarm* board = nullptr;
};

}  // namespace farmday
