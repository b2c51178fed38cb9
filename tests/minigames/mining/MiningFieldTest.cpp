/*
 * Builds fields from the scene's templates with seeded generators and checks where the items land.
 * A row's counts go through Build, or a test calls generate and GenerateBelow directly; items that
 * find no place leave a log line, so the tests weigh the items made against the lines captured.
 * The rectangles from getRect are what the overlap checks work on. Fixed seeds keep each outcome
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MiningTestScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace mining_test {
namespace {

struct Placed {
    GoldControl* item;
    Rect footprint;  // centred on the item, at the template's scale
};

// Entries whose object is gone are skipped. getRect is asked at the item's present place and
// Footprint shifts its answer onto the item: for the 2 x 1 stone at the origin getRect gives x 1,
// y 0.5, which is not the stone's lower left corner.
std::vector<Placed> PlacedItems(MiningField& field) {
    std::vector<Placed> items;
    for (auto& object : field.generated) {
        if (!object) continue;
        auto* gold = object->GetComponent<GoldControl>();
        const Vec3 p = object->transform().position();
        items.push_back({gold, GoldControl::Footprint(gold->getRect(p.x, p.y))});
    }
    return items;
}

// The whole line must match, so a text that is only the start of a logged line counts nothing.
int CountLines(const LogCapture& log, const std::string& text) {
    const auto& lines = log.Lines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const LogLine& l) { return l.text == text; }));
}

TEST(MiningField, PlacesEachKindInItsBandWithoutOverlapsAndDiamondsUnderBigStones) {
    MiningScene scene;
    Random random(21);
    MiningField field(*scene.game, random);
    MiningRowValues row;
    row.big_stone_count = 3;
    // Two more than there are big stones to lie under. Those two are left out, and a single line
    // carrying the wanted number, 5, reports it.
    row.diamond_count = 5;
    row.chest_count = 3;
    row.small_stone_count = 8;
    LogCapture log;
    const float left = MiningField::LeftOf(*scene.camera);
    // Half the view is 6 x 480 / 800 = 3.6 wide and the field keeps 1.5 away from its edge, so the
    // items' centres stay between -2.1 and 2.1.
    EXPECT_NEAR(left, -3.6f + 1.5f, 1e-4f);
    field.Build(row, scene.bands, scene.prefabs, left);

    const std::vector<Placed> items = PlacedItems(field);
    std::map<std::string, std::vector<Placed>> byName;
    for (const Placed& p : items) {
        byName[p.item->gameObject().name()].push_back(p);
        EXPECT_EQ(p.item->gameObject().parent(), scene.game);
    }
    EXPECT_EQ(byName["BigStone"].size(), 3u);
    EXPECT_EQ(byName["Diamond"].size(), 3u) << "one per big stone";
    EXPECT_EQ(byName["MetalBarrel"].size(), 3u);
    // Stone and Gold share the one count of 8, and misses are expected under Stone's name, so made
    // and missed together must come to 8.
    const int stones = CountLines(log, "Cannot generate Stone");
    EXPECT_EQ(int(byName["Stone"].size() + byName["Gold"].size()), 8 - stones);
    EXPECT_LE(stones, 2) << "the band has room for most";
    EXPECT_EQ(CountLines(log, "not enough base rect 5"), 1);

    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            EXPECT_FALSE(items[i].footprint.Overlaps(items[j].footprint))
                << items[i].item->gameObject().name() << " and "
                << items[j].item->gameObject().name();
        }
        const Vec3 p = items[i].item->transform().position();
        EXPECT_GE(p.x, left);
        EXPECT_LE(p.x, -left);
    }
    for (const Placed& p : byName["MetalBarrel"]) {
        const float y = p.item->transform().position().y;
        EXPECT_LE(y, -3.5f);
        EXPECT_GE(y, -4.5f);
    }
    // Each diamond lies under the middle half of its own big stone.
    std::vector<bool> used(3, false);
    for (const Placed& d : byName["Diamond"]) {
        const Vec3 p = d.item->transform().position();
        int under = -1;
        for (size_t s = 0; s < 3; ++s) {
            // The stone is 2 wide and stone.x is its left edge, so the middle half runs from 0.5
            // to 1.5 to the right of it. stone.y is its lower edge, and -3 is the bottom of the
            // diamonds' band. The 1e-4 absorbs float rounding.
            const Rect stone = byName["BigStone"][s].footprint;
            if (p.x >= stone.x + 0.5f - 1e-4f && p.x <= stone.x + 1.5f + 1e-4f && p.y <= stone.y &&
                p.y >= -3)
                under = int(s);
        }
        ASSERT_GE(under, 0) << "diamond at " << p.x << ", " << p.y;
        EXPECT_FALSE(used[size_t(under)]);
        used[size_t(under)] = true;
    }

    scene.test.Frame();
    scene.Save("field");
    for (const Placed& p : items) {
        const Vec3 c = p.item->transform().position();
        EXPECT_FALSE(gametest::Near(scene.PixelAtWorld({c.x, c.y}), kEarth, 6))
            << p.item->gameObject().name() << " is drawn at its place";
    }

    field.Clear();
    scene.test.Frame();
    EXPECT_TRUE(field.generated.empty());
    EXPECT_TRUE(scene.game->children().empty());
}

TEST(MiningField, ACrowdedBandOrNoTemplateSaysCannotGenerate) {
    MiningScene scene;
    Random random(3);
    MiningField field(*scene.game, random);
    LogCapture log;
    std::vector<Rect> placed;
    // A band one unit wide and flat: at most two 1 x 1 footprints fit side by side.
    auto made = field.generate(placed, 0, 0, scene.prefabs.metalPrefabs, 5, -1, 1);
    EXPECT_LE(made.size(), 2u);
    EXPECT_GE(made.size(), 1u);
    EXPECT_EQ(CountLines(log, "Cannot generate MetalBarrel"), int(5 - made.size()));

    // Without a template there is no name to print, so the line ends after the space, once for
    // each of the two items wanted.
    EXPECT_TRUE(field.generate(placed, 0, -1, {}, 2, -1, 1).empty());
    EXPECT_EQ(CountLines(log, "Cannot generate "), 2) << "no template: skipped with the line";
    EXPECT_TRUE(field.generate(placed, 0, -1, scene.prefabs.stonePrefabs, 0, -1, 1).empty());
    EXPECT_TRUE(field.generate(placed, 0, -1, scene.prefabs.stonePrefabs, -3, -1, 1).empty());
}

TEST(MiningField, ADiamondUnderATwoWideStoneAtZeroLandsInItsMiddleHalf) {
    MiningScene scene;
    GoldControl& big = *scene.prefabs.bigStonePrefabs[0];
    const Rect base = big.getRect(0, 0);
    EXPECT_EQ(base.x, 1);
    EXPECT_EQ(base.y, 0.5f);
    // The stone spans x -1 to 1 with its lower edge at -0.5, so whatever the seed draws, the
    // diamond must have x within 0.5 of the centre and y between that edge and the -4 passed in. A
    // failure to place one names its seed.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        MiningField field(*scene.game, random);
        std::vector<Rect> placed{base};
        LogCapture log;
        field.GenerateBelow({base}, placed, scene.prefabs.diamondPrefabs, 1, -4);
        ASSERT_EQ(field.generated.size(), 1u) << "seed " << seed;
        const Vec3 p = field.generated[0]->transform().position();
        EXPECT_GE(p.x, -0.5f);
        EXPECT_LE(p.x, 0.5f);
        EXPECT_LE(p.y, -0.5f);
        EXPECT_GE(p.y, -4);
        EXPECT_EQ(CountLines(log, "chooseBase: x 1 y 0.5 2  sub: 0.5"), 1);
        field.Clear();
    }
}

// The diamond's scale of 0.6 is counted as a side of 1: at 0.99 apart two of them overlap by 0.01,
// although their drawn sizes would leave a gap, and at 1 they touch, which is allowed. Against the
// big stone the limits are 1 + 0.5 = 1.5 sideways and 0.5 + 0.5 = 1 upwards.
TEST(MiningField, SmallTemplatesCountAsOneByOneAndTouchingIsNoOverlap) {
    MiningScene scene;
    GoldControl& diamond = *scene.prefabs.diamondPrefabs[0];  // scale 0.6
    GoldControl& big = *scene.prefabs.bigStonePrefabs[0];     // scale 2 x 1
    struct Case {
        Rect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {diamond.getRect(0, 0), diamond.getRect(0.99f, 0), true},
        {diamond.getRect(0, 0), diamond.getRect(1, 0), false},  // edges touch
        {diamond.getRect(0, 0), diamond.getRect(0, -1), false},
        {big.getRect(0, 0), diamond.getRect(1.4f, 0), true},  // 1 + 0.5 would only touch
        {big.getRect(0, 0), diamond.getRect(-1.5f, 0), false},
        {big.getRect(0, 0), diamond.getRect(0, 0.99f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiningField::checkCollision(c.a, {c.b}), c.overlap)
            << c.b.x << ", " << c.b.y << " against " << c.a.x << ", " << c.a.y;
    }
    EXPECT_EQ(diamond.getRect(0, 0).width, 1);
    EXPECT_FALSE(MiningField::checkCollision(diamond.getRect(0, 0), {}));
}

}  // namespace
}  // namespace mining_test
