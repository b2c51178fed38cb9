#pragma once
// A trip over the stand-in's demo configuration: the route-map scene as the app builds it,
// loaded and drawn (optionally) with its world, nodes found by their points, and real pointer
// input on the drawn screen through the UI test driver. A node's game scene loads on top.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RouteMapFixture.h"
#include "core/foundation/TesselHelper.h"
#include "core/player/GatheringItemInventory.h"
#include "core/player/UserModel.h"
#include "core/visual_state/VisualState.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSystem.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/route_view/RouteMapNode.h"
#include "gathering/route_view/RoutesMapPlayerTracker.h"
#include "gathering/route_view/RoutesMapView.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIToastFishing.h"
#include "support/Offscreen.h"
#include "support/TestFiles.h"

namespace triptest {

class TripTest : public routetest::RouteMapTest {
protected:
    void SetUp() override {
        routetest::RouteMapTest::SetUp();
        if (HasFatalFailure()) return;
        Prepare();
    }
    void Prepare() {
        engine::Screen::SetSize(int(gametest::kPhoneScreen.x), int(gametest::kPhoneScreen.y));
        engine::WorldSystem::Current().SetScreenSize(gametest::kPhoneScreen);
        Dravik::Tessel::Helper::SetPointerOverUiTest([](int pointerId) {
            return engine::ui::EventSystem::Current().IsPointerOverUI(pointerId);
        });
        driver = std::make_unique<engine::ui::UiTestDriver>(*test);
    }
    void TearDown() override {
        Dravik::Tessel::Helper::SetPointerOverUiTest(nullptr);
        engine::WorldSystem::Current().SetRenderer(nullptr);
        driver.reset();
        routetest::RouteMapTest::TearDown();
    }

    // Draws the UI and the world offscreen from now on.
    void DrawWorld() {
        Draw();
        engine::WorldSystem::Current().SetRenderer(renderer.get());
    }
    // The scene with its configuration applied and the route drawn.
    Dravik::Tessel::GatheringManager& StartTrip() {
        auto& controller = LoadRouteMap();
        EXPECT_TRUE(RunUntil([&] { return !controller.lstConfig.empty(); }));
        test->Frames(3);
        return controller;
    }
    Dravik::Tessel::RouteMapNode& Node(int x, int y) {
        auto* view = Dravik::Tessel::RoutesMapView::Instance.get();
        Dravik::Tessel::RouteMapNode* node = view ? view->GetNode({x, y}) : nullptr;
        EXPECT_NE(node, nullptr) << "(" << x << ", " << y << ")";
        return *node;
    }
    // Where a node is on the screen (pixels, top-left origin).
    engine::Vec2 At(Dravik::Tessel::RouteMapNode& node) {
        const auto* view = Dravik::Tessel::RoutesMapView::Instance.get();
        const engine::Vec3 s = view->cam->WorldToScreenPoint(node.transform().position());
        return {s.x, gametest::kPhoneScreen.y - s.y};
    }
    // The tracker's selection of a node, as a tap admits it.
    void Enter(int x, int y) {
        auto* tracker = Dravik::Tessel::RoutesMapPlayerTracker::Instance.get();
        ASSERT_NE(tracker, nullptr);
        tracker->SelectNode(Node(x, y));
        test->Frames(2);
    }
    // A click on a named control once its popup has opened.
    void Click(const std::string& name) {
        test->Frames(25);
        const auto result = driver->ClickNamed(name);
        EXPECT_TRUE(result) << name << ": " << result.message;
        test->Frames(3);
    }
    // Half a second on (popups finish opening), then the frame as gathering/<name>.png.
    void Save(const std::string& name) {
        test->Frames(30);
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("gathering"), name);
    }
    int Stamina() { return user().UserStamina(); }
    // How many of `kind` the travel bag holds, over all its slots.
    int BagCount(GatheringItemInventory kind) {
        int count = 0;
        if (!user().userTravelBag) return 0;
        for (const auto& slot : user().userTravelBag->items)
            if (slot.type == kind) count += slot.count;
        return count;
    }
    // The trip toast as "title | description".
    std::string ToastText() const {
        auto& toast = *controller->toast;
        return toast.txtTitle->text() + " | " + toast.txtDes->text();
    }
    void ClearToast() {
        controller->toast->txtTitle->setText("");
        controller->toast->txtDes->setText("");
    }
    int SkipState() const { return controller->skipGameBtn->state(); }
    // The frame drawn last, with no time passing, as gathering/<name>.png.
    void SaveNow(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("gathering"), name);
    }
    // SetUp of a suite that starts every case on the trip: drawn when `draw` is set.
    bool BeginTrip() {
        routetest::RouteMapTest::SetUp();
        if (HasFatalFailure()) return false;
        Prepare();
        if (draw) DrawWorld();
        controller = &StartTrip();
        return !HasFatalFailure();
    }

    // Drawn offscreen from before the scene is built (its views take their sprites then).
    bool draw = false;
    Dravik::Tessel::GatheringManager* controller = nullptr;

    std::unique_ptr<engine::ui::UiTestDriver> driver;
};

}  // namespace triptest
