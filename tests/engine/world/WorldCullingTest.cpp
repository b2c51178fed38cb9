/*
 * Checks that the world draws just what the camera can see, and that its list of drawables stays
 * right as objects move, switch off, get destroyed or change places. Tests alter the scene, run a
 * frame and then compare the counts or a pixel, since both describe the last frame drawn. One
 * count covers what was drawn, the other all enabled drawables, seen or not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::world_test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// 200 x 200 pixels showing 2 x 2 world units around the origin.
struct CullScene : WorldScene {
    CullScene() { camera->orthographicSize = 1; }
    SpriteRenderer& Add(const std::string& name, Rgba8 color, Vec3 position,
                        GameObject* parent = nullptr) {
        // At 40 pixels a sprite is 0.4 units wide, so it reaches 0.2 to each side of its position.
        return AddSprite(name, color, position, parent, 40);
    }
};

TEST(WorldCulling, OnlyWhatTheCameraSeesIsDrawn) {
    CullScene scene;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 20; ++i)
        sprites.push_back(&scene.Add("S" + std::to_string(i), kRed, {float(i) * 0.5f, 0, 0}));
    scene.Frame();
    // x from -1 to 1 in view: sprites at 0 and 0.5 whole, 1.0 by its left half.
    EXPECT_EQ(scene.world->lastDrawn(), 3);
    EXPECT_EQ(scene.world->drawableCount(), 20);

    scene.camera->transform().setPosition({5, 0, -10});
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 5) << "4.0 to 6.0 in view, the edges by half";
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kRed));

    // A moved parent takes its children into view: the cached placement follows it.
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().setPosition({-30, 0, 0});
    // The position is given in world space although there is a parent, so the child sits 0.5 above
    // the holder and keeps that offset when the holder moves.
    scene.Add("Far", kBlue, {-30, 0.5f, 0}, &holder);
    // This frame matters: it lets the placement be worked out while the sprite is out of view, so
    // the move below has to refresh it.
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 5);
    holder.transform().setPosition({5, 0, 0});  // the child now sits at (5, 0.5)
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 6);
    EXPECT_TRUE(Near(scene.Pixel(100, 50), kBlue));
}

TEST(WorldCulling, DisablingAnyDrawableKeepsTheOthersDrawn) {
    CullScene scene;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 6; ++i)
        sprites.push_back(&scene.Add("S" + std::to_string(i), kRed, {0, 0, 0}));
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 6);
    // Takes out two entries in the middle, one by its component and one by its object. All six
    // share one spot in view, so a wrong count can only come from the list and not from culling.
    sprites[1]->setEnabled(false);
    sprites[4]->gameObject().SetActive(false);
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 4);
    EXPECT_EQ(scene.world->drawableCount(), 4);
    sprites[1]->setEnabled(true);
    // One comes back as another goes: sprites 1, 2, 3 and 5 remain, so the count is 4 again. The
    // pointer in sprites[0] must not be used from here on.
    Destroy(&sprites[0]->gameObject());
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 4);
    sprites[4]->gameObject().SetActive(true);
    scene.Frame();
    EXPECT_EQ(scene.world->lastDrawn(), 5);
}

TEST(WorldCulling, HierarchyOrderFollowsSiblingChanges) {
    CullScene scene;
    GameObject& parent = GameObject::Create("Parent");
    SpriteRenderer& red = scene.Add("Red", kRed, {}, &parent);
    SpriteRenderer& blue = scene.Add("Blue", kBlue, {}, &parent);
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kBlue)) << "the later sibling draws on top";
    blue.gameObject().SetAsFirstSibling();
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kRed));
    // Blue is the first sibling now and would lie underneath; the lower order of red has to
    // overrule that.
    red.sortingOrder = -1;
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kBlue)) << "sorting order before hierarchy";
    // Makes the orders equal again, so that the depth set next is not overruled by them.
    red.sortingOrder = 0;
    blue.transform().setLocalPosition({0, 0, 1});
    scene.Frame();
    EXPECT_TRUE(Near(scene.Pixel(100, 100), kRed)) << "farther z draws first";
}

}  // namespace
}  // namespace engine::world_test
