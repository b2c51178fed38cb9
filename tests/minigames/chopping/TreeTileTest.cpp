/*
 * Plays with single trees from the tile catalogue: chopping them down, clearing the stump and
 * collecting the light energy they drop. The scene equips a catalogue template and then places a
 * copy of it, so settings made on the template have to come first. Clicks are aimed by turning
 * world points into screen points through the camera, and reach the tree's callbacks, which the
 * tests supply in place of the game. Results are read from the tree's state and from the pixels of
 * the last frame. Default values of the map holder, weapon and tree are checked at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Isometric.h"
#include "engine/world/WorldSystem.h"
#include "gathering/input/MouseClickAction.h"
#include "minigames/chopping/ChoppingWeapon.h"
#include "minigames/chopping/GatheringDataServer.h"
#include "minigames/chopping/TreeTile.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "minigames/tilemap/TileObject.h"
#include "support/Offscreen.h"
#include "support/TestFiles.h"

namespace {

using namespace engine;
using Dravik::Tessel::MouseClickAction;

constexpr int kSize = 400;
// Every frame is cleared to this colour, so a pixel close to it means that nothing is drawn there.
constexpr Rgba8 kGrass{120, 170, 90, 255};

// Catalogue trees equipped for play on a grass-coloured world, pressed through the event system.
struct ChoppingScene {
    ChoppingScene() : driver(test) {
        test.engine();
        renderer = gametest::MakeOffscreen(kSize, kSize);
        WorldSystem::Current().SetRenderer(renderer.get());
        ui::UiSystem::Current().SetRenderer(renderer.get());
        gametest::ClearEachFrame(test, *renderer,
                                 [] { return Color::FromBytes(kGrass.r, kGrass.g, kGrass.b); });
        sprites = std::make_unique<SpriteCache>(*renderer, Paths::AssetsDir());
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().setPosition({0, 0.8f, -10});
        camera = &cameraObject.AddComponent<Camera>();
        // Half the view's height is 1.2, so with the camera at y 0.8 the square picture spans y
        // -0.4 to 2.0. World (0, 0.8) falls on pixel (200, 200).
        camera->orthographicSize = 1.2f;
        holder = &GameObject::Create("Templates");
        catalogue = TileCatalogue::Load(*holder, sprites.get());
        // The light-energy pick-up.
        GameObject& le = GameObject::Create("LE", holder);
        le.AddComponent<SpriteRenderer>().sprite = sprites->Get("farm/le_icon");
        le.AddComponent<BoxCollider>().size = {1, 1};
        leTemplate = &le.AddComponent<MouseClickAction>();
    }
    // This body runs before the members are destroyed, so both systems let go of the renderer
    // while it still exists.
    ~ChoppingScene() {
        WorldSystem::Current().SetRenderer(nullptr);
        ui::UiSystem::Current().SetRenderer(nullptr);
    }

    // The catalogue's own tile is changed, not a copy, so trees placed afterwards carry the
    // equipment, the pick-up and the single path. That path ends at (0.6, 0.2), where the pick-up
    // test expects the item to land.
    TreeTile& TemplateOf(TileEnum kind) {
        auto* tree = dynamic_cast<TreeTile*>(catalogue->GetTile(kind));
        EXPECT_TRUE(tree);
        TreeTile::Equip(*tree);
        tree->LEPrefab = leTemplate;
        tree->paths = {{{0.4f, 0.6f, 0}, {0.6f, 0.2f, 0}}};
        return *tree;
    }
    // The copy hangs under a new "Map" object and gets its own position and health, so a test may
    // alter it without touching the template.
    TreeTile& Place(TreeTile& original, Vec3 iso) {
        GameObject& copy = Instantiate(original.gameObject(), &GameObject::Create("Map"));
        copy.GetComponent<IsoTransform>()->setIsoPosition(iso);
        return *copy.GetComponent<TreeTile>();
    }
    // Screen point (top-left origin) of a world point.
    Vec2 At(Vec2 world) {
        Vec3 s = camera->WorldToScreenPoint(Vec3::FromXY(world));
        return {s.x, kSize - s.y};
    }
    // Reads what was last drawn, so a frame must have run since the change being checked, and the
    // point must lie inside the view.
    Rgba8 Pixel(Vec2 world) {
        Vec2 p = At(world);
        return renderer->ReadPixels().PixelBytesAt(int(p.x), int(p.y));
    }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("chopping"), name);
    }

    // Members are built in this order and destroyed in reverse: the driver needs the engine before
    // it, and the sprites must go before the renderer they were made with. The raw pointers refer
    // to objects and components of the scene and own nothing.
    TestEngine test;
    ui::UiTestDriver driver;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    Camera* camera = nullptr;
    GameObject* holder = nullptr;
    std::shared_ptr<TileObject> catalogue;
    MouseClickAction* leTemplate = nullptr;
};

TEST(TreeTile, PressesChopTheTreeUntilItFallsAndThenTheStump) {
    ChoppingScene scene;
    TreeTile& tree = scene.Place(scene.TemplateOf(TileEnum::Tree_Com), {0, 0, 1});
    // Two points of health make the first click a plain hit and the second the one that fells the
    // tree.
    tree.Health = 2;
    std::vector<std::string> calls;
    // What the game does with a hit: the effect, then the health, then the fall.
    tree.onChop = [&](TreeTile& t) {
        calls.push_back("tree");
        t.OnHit();
        t.Health -= 1;
        if (t.Health <= 0) t.OnDead();
    };
    // The stump is cleared by its first hit here, because this callback does not count
    // TreeStumpHealth down.
    tree.onChopStump = [&](TreeTile& t) {
        calls.push_back("stump");
        t.OnHit();
        t.OnTreeStumpDead();
    };
    scene.test.Frame();
    const Vec3 base = tree.transform().position();
    // This point, 0.9 above the tree's foot, is used both for clicking and for the pixel checks:
    // drawn while the tree stands, grass once it has fallen.
    const Vec2 crown{base.x, base.y + 0.9f};
    scene.Save("tree_standing");
    const Rgba8 standing = scene.Pixel(crown);
    EXPECT_FALSE(gametest::Near(standing, kGrass, 10)) << "the crown is drawn";

    scene.driver.Click(scene.At(crown));
    EXPECT_EQ(calls, std::vector<std::string>{"tree"});
    EXPECT_TRUE(Tweens::IsTweening(tree.transform())) << "the tree shakes";
    EXPECT_FALSE(tree.deadTree->activeSelf());
    scene.driver.Click(scene.At(crown));
    EXPECT_EQ(tree.Health, 0);
    EXPECT_TRUE(tree.deadTree->activeSelf()) << "the stump shows";
    // With this collider off, a click at the crown no longer reaches the tree, which the third
    // click confirms.
    EXPECT_FALSE(tree.colliders[0]->enabled());
    scene.test.Run(0.3);
    scene.Save("tree_fallen");
    EXPECT_TRUE(gametest::Near(scene.Pixel(crown), kGrass, 10)) << "the crown is gone";

    scene.driver.Click(scene.At(crown));
    EXPECT_EQ(calls.size(), 2u) << "a fallen tree takes no press";
    // The stump is low, so it is pressed 0.15 above the foot, well under the crown point that has
    // just been ignored.
    scene.driver.Click(scene.At({base.x, base.y + 0.15f}));
    EXPECT_EQ(calls, (std::vector<std::string>{"tree", "tree", "stump"}));
    EXPECT_FALSE(tree.deadTree->activeSelf()) << "cleared";
}

TEST(TreeTile, LightEnergyPickUpsFlyOutAndAreClaimedByTheirIndex) {
    ChoppingScene scene;
    TreeTile& tree = scene.Place(scene.TemplateOf(TileEnum::Tree_Com), {0, 0, 1});
    std::vector<GameObject*> claimed;
    tree.onClaimLE = [&](TreeTile&, GameObject& pickup) { claimed.push_back(&pickup); };
    scene.test.Frame();
    tree.SpawnLE();
    ASSERT_EQ(tree.items.size(), 1u);
    GameObject& pickup = *tree.items[0];
    EXPECT_EQ(pickup.parent(), &tree.gameObject());
    // The pick-up starts at scale 0 and grows to LETargetScale, 0.6, while it follows the path.
    // After 1.1 seconds it rests at the path's last point, measured from the tree.
    EXPECT_FLOAT_EQ(pickup.transform().localScale().x, 0);
    scene.test.Run(1.1);
    EXPECT_NEAR(pickup.transform().localScale().x, 0.6f, 1e-3f);
    const Vec3 local = pickup.transform().localPosition();
    EXPECT_NEAR(local.x, 0.6f, 1e-3f);
    EXPECT_NEAR(local.y, 0.2f, 1e-3f);

    LogCapture log;
    // Only index 0 exists, so 3 must log an error and claim nothing.
    tree.OnLEClick(3);
    EXPECT_EQ(log.Lines().back().text, "Error wood index 3");
    EXPECT_TRUE(claimed.empty());

    // The resting place above is local to the tree; the click needs the position in the world.
    const Vec3 at = pickup.transform().position();
    scene.driver.Click(scene.At({at.x, at.y}));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0], &pickup);
    EXPECT_FALSE(pickup.GetComponent<Collider>()->enabled()) << "one claim per pick-up";

    GameObject& target = GameObject::Create("txtLE");
    target.transform().setPosition({-1, 1.8f, 0});
    bool done = false;
    // The flight ends between 0.9 and 1.1 seconds: the callback has not run at the first check and
    // has at the second. By then the pick-up is hidden and has reached the target's x of -1.
    tree.ClaimLESuccess(pickup, target.transform(), [&] { done = true; });
    EXPECT_EQ(pickup.GetComponent<SpriteRenderer>()->sortingOrder, 1000);
    scene.test.Run(0.9);
    EXPECT_FALSE(done);
    scene.test.Run(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(pickup.activeSelf());
    EXPECT_NEAR(pickup.transform().position().x, -1, 1e-3f);
}

TEST(TreeTile, HoldersAndWeaponKeepTheirDefaults) {
    ChoppingScene scene;
    GameObject& o = GameObject::Create("GatheringDataServer");
    auto& server = o.AddComponent<Dravik::Tessel::GatheringDataServer>();
    LogCapture log;
    EXPECT_EQ(server.GetMap(), "");
    EXPECT_EQ(log.Lines().size(), 1u);
    server.mapDataList = {"v1"};
    server.mapDataListV2 = {"a", "b"};
    // With second-version maps present, the first-version "v1" must not come back. Either of the
    // two maps is a valid answer, so the call is repeated twenty times.
    for (int i = 0; i < 20; ++i) {
        const std::string map = server.GetMap();
        EXPECT_TRUE(map == "a" || map == "b");
    }
    // The weapon and the tree are made directly, outside any game object, so these are the values
    // set by their own initialisers.
    const Dravik::Tessel::ChoppingWeapon weapon;
    EXPECT_EQ(weapon.Power, 1);
    EXPECT_EQ(weapon.RootPower, 1);
    EXPECT_FALSE(weapon.ChoppingBigRoot);
    const TreeTile fresh;
    EXPECT_EQ(fresh.Health, 5);
    EXPECT_EQ(fresh.TreeStumpHealth, 5);
    EXPECT_FLOAT_EQ(fresh.LETargetScale, 0.6f);
    EXPECT_FLOAT_EQ(fresh.dur, 0.15f);
}

}  // namespace
