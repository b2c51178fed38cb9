#pragma once
// The route map's world headless on a 540 x 960 screen: a test engine, the route map manager
// with the world the scene builds (camera, view, tracker), optionally drawn offscreen with the
// game's sprites; a small hand-made route; and screen points of world points for real pointer
// input.
#include <memory>
#include <string>
#include <vector>

#include "core/foundation/TesselHelper.h"
#include "engine/core/TestEngine.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSystem.h"
#include "gathering/route/RoutesMap.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapNode.h"
#include "gathering/route_view/RouteMapWorld.h"
#include "gathering/route_view/RoutesMapPlayerTracker.h"
#include "gathering/route_view/RoutesMapView.h"
#include "support/PhoneScreen.h"

namespace Dravik::Tessel::route_view_test {

using engine::Vec2;
using engine::Vec3;

constexpr engine::Color kGround{0.55f, 0.72f, 0.5f, 1};

// Three start nodes, three on layer 1, the boss on layer 2:
//   (0,0)->(0,1)   (1,0)->(0,1),(1,1)   (2,0)->(2,1)   every layer-1 node -> (0,2)
// Columns 3 units apart around x = 0, layers 2.5 apart from y = 0.
inline std::unique_ptr<RoutesMap> SmallRoute() {
    RoutesMap::Nodes nodes;
    const auto add = [&](int x, int y, MiniGameType type, std::vector<RoutesPoint> outgoing) {
        auto node = std::make_unique<RoutesNode>(type, std::string(MiniGameTypeName(type)),
                                                 RoutesPoint{x, y});
        node->position = {y == 2 ? 0.f : 3.f * float(x - 1), 2.5f * float(y)};
        node->outgoing = std::move(outgoing);
        nodes.push_back(std::move(node));
    };
    add(0, 0, MiniGameType::Chopping, {{0, 1}});
    add(1, 0, MiniGameType::Fishing, {{0, 1}, {1, 1}});
    add(2, 0, MiniGameType::Mining, {{2, 1}});
    add(0, 1, MiniGameType::Mystery, {{0, 2}});
    add(1, 1, MiniGameType::TreasureChest, {{0, 2}});
    add(2, 1, MiniGameType::Chopping, {{0, 2}});
    add(0, 2, MiniGameType::Boss, {});
    return std::make_unique<RoutesMap>("abc", "boss", std::move(nodes), std::vector<RoutesPoint>{});
}

struct RouteViewScene {
    explicit RouteViewScene(bool draw = false) {
        engine::Screen::SetSize(int(gametest::kPhoneScreen.x), int(gametest::kPhoneScreen.y));
        test.engine();
        ui = &engine::ui::UiSystem::Current();
        ui->SetScreenSize(gametest::kPhoneScreen);
        engine::WorldSystem::Current().SetScreenSize(gametest::kPhoneScreen);
        Helper::SetPointerOverUiTest([](int pointerId) {
            return engine::ui::EventSystem::Current().IsPointerOverUI(pointerId);
        });
        if (draw) {
            phone = gametest::DrawOffscreen(test, *ui, [] { return kGround; });
            engine::WorldSystem::Current().SetRenderer(phone.renderer.get());
        }
        auto& managerObject = engine::GameObject::Create("RoutesMapManager");
        manager = &managerObject.AddComponent<RoutesMapManager>();
        world = BuildRouteMapWorld(*manager);
        view = world.view;
        tracker = world.tracker;
        test.Frame();
    }
    ~RouteViewScene() {
        Helper::SetPointerOverUiTest(nullptr);
        if (phone.renderer) {
            engine::WorldSystem::Current().SetRenderer(nullptr);
            gametest::DetachScreen(*ui);
        }
    }

    // Shows a route as the trip's build does.
    void Show(std::unique_ptr<RoutesMap> map) { manager->GenerateWithCustom2(std::move(map), {}); }
    RouteMapNode& Node(int x, int y) {
        RouteMapNode* node = view->GetNode({x, y});
        EXPECT_NE(node, nullptr) << "(" << x << ", " << y << ")";
        return *node;
    }
    // The top-left screen point of a world point.
    Vec2 At(Vec3 world) const {
        const Vec3 s = this->world.camera->WorldToScreenPoint(world);
        return {s.x, gametest::kPhoneScreen.y - s.y};
    }
    Vec2 At(RouteMapNode& node) const { return At(node.transform().position()); }
    void Save(const std::string& name) {
        gametest::SaveFrame(phone.renderer.get(), gametest::ArtifactsFolder("gathering"), name);
    }

    engine::TestEngine test;
    engine::ui::UiSystem* ui = nullptr;
    gametest::OffscreenPhone phone;
    RoutesMapManager* manager = nullptr;
    RouteMapWorld world;
    RoutesMapView* view = nullptr;
    RoutesMapPlayerTracker* tracker = nullptr;
};

}  // namespace Dravik::Tessel::route_view_test
