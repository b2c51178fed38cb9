/*
 * Wires a whole playable fishing setup in one constructor and lets tests read what happened from
 * plain fields. A tap on a water cell opens the confirm popup, accepting it reaches
 * DropFishingRod, and that spawns a rod through the builder. A successful pull then shows the pull
 * popup, whose verdict comes back through CompleteFishing. The cast and pull flags carry the state
 * between these steps, and the vectors keep the calls in order. Canvas and game root stay inactive
 * until all references are set, so no piece wakes half wired.
 */
#pragma once
// A fishing scene for tests: the small fishing map drawn on the phone screen under the scene's
// UI (screen, confirm and pull popups, toast), water cells made clickable, a rod builder, and a
// stand-in for the game's root that keeps the cast and pull flags and writes down what reached
// it. Pointer input is real (UiTestDriver) and time is the test clock.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/foundation/TesselHelper.h"
#include "engine/base/FileText.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/Isometric.h"
#include "engine/world/WorldSystem.h"
#include "gathering/trip/UIToastFishing.h"
#include "gathering/trip/views/TripViews.h"
#include "minigames/fishing/FishingDataServer.h"
#include "minigames/fishing/FishingGameLink.h"
#include "minigames/fishing/FishingRod.h"
#include "minigames/fishing/FishingRodBuilder.h"
#include "minigames/fishing/UIFishing.h"
#include "minigames/fishing/UIPopupConfirmFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"
#include "minigames/fishing/WaterFishing.h"
#include "minigames/fishing/views/FishingViews.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "support/AppScreen.h"

namespace fishing_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The root's part that these pieces lean on: the flags, the rod made at a confirmed cast, the
// pull popup shown on a real bite; every call written down.
class StandInGame : public engine::Component, public FishingGameLink {
public:
    StandInGame() = default;
    StandInGame(const StandInGame&) = default;

    // FishingScene fills these before the root is switched on; DropFishingRod uses the builder and
    // PullFishingRod the screen without a null check.
    engine::Ref<FishingDataServer> data;
    engine::Ref<UIFishing> screen;
    engine::Ref<FishingRodBuilder> builder;
    // May be null, and then a spawned rod keeps the random source it came with.
    engine::Random* random = nullptr;
    bool isDropFishingRod = false;
    bool isPullFishingRod = false;
    int asked = 0;  // confirm popups asked for
    std::vector<Vec3> casts;
    std::vector<bool> pulls, completes;
    engine::Ref<FishingRod> rod;

    bool CheckDroppingFishingRod() const override { return isDropFishingRod; }
    bool CheckPullingFishingRod() const override { return isPullFishingRod; }
    FishingDataServer* GetDataServer() const override { return data.get(); }
    // Counts each call, whatever the caller then does with the screen. The interface makes this
    // method const, hence the cast; it is valid because the component itself is not a const
    // object.
    UIFishing* GetUIFishing() const override {
        ++const_cast<StandInGame*>(this)->asked;
        return screen.get();
    }
    // The transform is ignored: the rod stands where the position says. A second cast replaces the
    // reference in rod but does not remove the earlier rod.
    void DropFishingRod(Vec3 position, engine::Transform&) override {
        casts.push_back(position);
        isDropFishingRod = true;
        rod = builder->Spawn(position.x, position.y, position.z);
        if (rod && random) rod->random = random;
    }
    // The cast is over either way. PullFishingRod(true) leaves drop false and pull true until
    // CompleteFishing; PullFishingRod(false) leaves both false and shows no popup.
    void PullFishingRod(bool isSuccess) override {
        pulls.push_back(isSuccess);
        isDropFishingRod = false;
        isPullFishingRod = isSuccess;
        if (isSuccess) screen->uiPopupPullFishingRod->Show();
    }
    void CompleteFishing(bool isSuccess) override {
        completes.push_back(isSuccess);
        isDropFishingRod = isPullFishingRod = false;
    }

protected:
    // Waking happens when the root is activated, after the fields are set, so the link is never
    // published half filled.
    void Awake() override { Publish(*this); }
};

struct FishingScene {
    // The seed fixes the random sequence shared by the rods and the pull popup. Tests that save a
    // picture keep draw on.
    explicit FishingScene(uint64_t seed = 1, bool draw = true)
        : app("fishing", draw), driver(app.test), random(seed) {
        // This hook is global state, as is the renderer below; the destructor clears both.
        Dravik::Tessel::Helper::SetPointerOverUiTest([](int pointerId) {
            return engine::ui::EventSystem::Current().IsPointerOverUI(pointerId);
        });
        engine::WorldSystem::Current().SetRenderer(app.renderer.get());
        app.background = engine::Color::FromBytes(0x7c, 0xb3, 0x42);

        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = &cameraObject.AddComponent<engine::Camera>();

        auto& templates = GameObject::Create("Templates");
        templates.SetActive(false);
        auto& mapObject = GameObject::Create("Map");
        map = &mapObject.AddComponent<MapGenerator>();
        map->tileObject = TileCatalogue::Load(templates, app.sprites.get());
        auto text = engine::ReadFileText(engine::Paths::AssetsDir() / "maps" / "fishing" /
                                         "fishing_small.json");
        // A file that cannot be read is replaced by an empty text rather than dereferenced.
        map->Generate(text.text ? *text.text : "");
        const TileEnum kinds[] = {TileEnum::Water_1, TileEnum::Water_2};
        // Empty entries are skipped, so an index such as water[3] counts water cells in the order
        // GetTiles returns them.
        for (auto& tile : map->GetTiles(kinds))
            if (tile) water.push_back(&WaterFishing::AddTo(*tile));
        map->CalculateMinMax();
        engine::Rect bound = map->GetBound();
        camera->transform().setPosition({bound.x, bound.y + 0.6f, -10});
        // Half the view height, from whichever side is tighter on the 540 by 960 screen, plus a
        // tenth as margin. A bound 5.4 wide and 4 high needs max(9.6, 6) = 9.6, so the size is 9.6
        // / 2 * 1.1 = 5.28.
        camera->orthographicSize =
            std::max(bound.width * 960.f / 540.f, bound.height + 2) / 2 * 1.1f;

        auto& canvas = gametest::MakeAppCanvas();
        canvas.SetActive(false);
        auto& toast = TripViews::BuildToast(canvas);
        auto& confirm = FishingViews::BuildConfirmPopup(canvas);
        pull = &FishingViews::BuildPullPopup(canvas);
        pull->random = &random;
        screen = &FishingViews::BuildFishingScreen(canvas, confirm, toast, *pull);

        auto& root = GameObject::Create("Fishing");
        root.SetActive(false);
        auto& rods = GameObject::Create("Rods", &mapObject);
        auto& holder = GameObject::Create("RodTemplate", &root);
        rodTemplate = &FishingViews::BuildRodTemplate(holder, app.sprites.get());
        builder = &root.AddComponent<FishingRodBuilder>();
        builder->prefabRob = &rodTemplate->gameObject();
        builder->envTile = &rods;
        data = &root.AddComponent<FishingDataServer>();
        data->LightEnergy = 100;
        data->PriceFishing = 10;
        game = &root.AddComponent<StandInGame>();
        game->data = data;
        game->screen = screen;
        game->builder = builder;
        game->random = &random;
        root.SetActive(true);
        canvas.SetActive(true);
        app.Frame();
    }
    // The body runs before the members are destroyed, so the world system lets go of the renderer
    // while app still holds it.
    ~FishingScene() {
        Dravik::Tessel::Helper::SetPointerOverUiTest(nullptr);
        engine::WorldSystem::Current().SetRenderer(nullptr);
    }

    // Screen point (top-left origin) of a world point.
    Vec2 At(Vec3 world) const {
        Vec3 s = camera->WorldToScreenPoint(world);
        // World projection counts y from the bottom and the driver from the top: 700 becomes 260.
        return {s.x, 960.f - s.y};
    }
    // The centre of a cell's top face on screen.
    Vec2 FaceOf(const engine::Component& cell) const {
        engine::IsometricGrid grid;
        return At(cell.transform().position() + Vec3{0, grid.topFaceCentre, 0});
    }
    // Only valid once a cast has made a rod, as the reference is not checked.
    Vec2 RodPoint() const { return At(game->rod->transform().position() + Vec3{0, 1.3f, 0}); }
    // Taps a cell and accepts the cast.
    void Cast(WaterFishing& cell) {
        // The frames in between let the popup open before its button is clicked. The click's
        // result is dropped, so a cast that was not accepted shows up as an empty game->rod.
        driver.Click(FaceOf(cell));
        driver.Frames(20);
        driver.ClickNamed("Canvas/UIPopupConfirmFishing/Box/Content/BtnAccept");
        driver.Frames(30);  // the popup closes
    }

    // Must stay declared before driver, which is constructed from app.test.
    gametest::AppScreen app;
    engine::ui::UiTestDriver driver;
    engine::Random random;
    engine::Camera* camera = nullptr;
    MapGenerator* map = nullptr;
    std::vector<WaterFishing*> water;
    UIPopupPullFishingRod* pull = nullptr;
    UIFishing* screen = nullptr;
    FishingRod* rodTemplate = nullptr;
    FishingRodBuilder* builder = nullptr;
    FishingDataServer* data = nullptr;
    StandInGame* game = nullptr;
};

}  // namespace fishing_test
