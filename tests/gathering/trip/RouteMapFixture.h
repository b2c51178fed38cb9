#pragma once
// The route-map scene headless against the stand-in services: the web app over loopback HTTPS
// (through its redirect), a test engine whose HTTP client trusts their certificate, the scene
// "RouteMap" as the app builds it and an empty "Login" to go back to. With `draw`, frames are
// drawn offscreen and can be saved under $TESSEL_ARTIFACTS_DIR/gathering/.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/foundation/EventDispatcher.h"
#include "core/net/BackendFixture.h"
#include "core/net/Config.h"
#include "core/ui/views/AppLook.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSystem.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/RouteMapScene.h"
#include "support/PhoneScreen.h"

namespace routetest {

class RouteMapTest : public nettest::BackendTest {
protected:
    void SetUp() override {
        nettest::BackendTest::SetUp();
        if (HasFatalFailure()) return;
        Config::ROUTE_CONFIG_HOST = "127.0.0.1:" + std::to_string(server->port());
        ui = &engine::ui::UiSystem::Current();
        ui->SetScreenSize(gametest::kPhoneScreen);
        auto& scenes = test->engine().scenes();
        scenes.Register("Login", [this](engine::Scene&) { ++lobbyLoads; });
        scenes.Register(Dravik::Tessel::kRouteMapScene,
                        [](engine::Scene&) { Dravik::Tessel::BuildRouteMapScene(); });
        // The player as a new process has it (other tests share the model).
        user().SetUserLE(500);
        infoPosts = 0;
        listener = EventDispatcher::Instance().RegisterListener(
            EventID::UserInfoChanged, [this](const std::any&) { ++infoPosts; });
    }

    void TearDown() override {
        EventDispatcher::Instance().RemoveListener(EventID::UserInfoChanged, listener);
        if (renderer) gametest::DetachScreen(*ui);
        nettest::BackendTest::TearDown();
    }

    void Draw() {
        auto phone = gametest::DrawOffscreen(*test, *ui, [] { return AppLook::kMint; });
        renderer = std::move(phone.renderer);
        sprites = std::move(phone.sprites);
    }

    // Loads the scene; its controller starts the fetch in the first frame.
    Dravik::Tessel::GatheringManager& LoadRouteMap(double requestTimeout = 15) {
        test->engine().scenes().LoadSceneNow(Dravik::Tessel::kRouteMapScene);
        auto* controller = Dravik::Tessel::GatheringManager::Instance.get();
        EXPECT_NE(controller, nullptr);
        controller->requestTimeout = requestTimeout;
        return *controller;
    }

    int Count(const std::string& line) { return log.Count(line); }

    engine::ui::UiSystem* ui = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    int lobbyLoads = 0;
    int infoPosts = 0;
    EventDispatcher::ListenerToken listener{};
};

}  // namespace routetest
