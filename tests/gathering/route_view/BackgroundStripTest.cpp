// The background strip behind the route and the dotted line's texture scale.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/route_view/BgLoopBuilder.h"
#include "gathering/route_view/DottedLineRenderer.h"

namespace Dravik::Tessel {
namespace {

using engine::GameObject;
using engine::Vec3;

// A piece whose sprite is `pixels` wide (100 pixels a unit); no texture is needed to measure.
GameObject& Piece(GameObject& templates, const char* name, float pixels) {
    GameObject& piece = GameObject::Create(name, &templates);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, pixels, 50};
    piece.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    return piece;
}

// A strip builder with its container and three template pieces, ready for Build. At scale 1 the
// end pieces are 2 units wide and the loop piece 4, and the expected numbers in the tests rest on
// these widths. Pieces reads the result back as world extents, so the tests can check the joints
// and the outer edges without knowing how the pieces were placed.
struct StripScene {
    StripScene() {
        test.engine();
        GameObject& templates = GameObject::Create("Templates");
        // The templates hang under an inactive parent and outside the container, so Pieces counts
        // only what Build makes.
        templates.SetActive(false);
        GameObject& object = GameObject::Create("BgStrip");
        strip = &object.AddComponent<BgLoopBuilder>();
        container = &GameObject::Create("Pieces", &object);
        strip->container = &container->transform();
        strip->leftPrefab = &Piece(templates, "Left", 200);
        strip->loopPrefab = &Piece(templates, "Loop", 400);
        strip->rightPrefab = &Piece(templates, "Right", 200);
    }
    // Live pieces as world x extents [left, right] of the container's children.
    std::vector<std::pair<float, float>> Pieces() {
        std::vector<std::pair<float, float>> out;
        for (GameObject* piece : container->children()) {
            // A piece replaced by a later Build can still be among the children until a frame has
            // run, so those marked for destruction are passed over.
            if (piece->isDestroying()) continue;
            // PieceWidth gives the width before the container's scale. At scale 0.5 a loop piece 4
            // wide covers 2 world units, so half of it is 1.
            const float half =
                BgLoopBuilder::PieceWidth(piece) / 2 * container->transform().lossyScale().x;
            const float x = piece->transform().position().x;
            out.push_back({x - half, x + half});
        }
        return out;
    }

    engine::TestEngine test;
    BgLoopBuilder* strip = nullptr;
    GameObject* container = nullptr;
};

TEST(BgLoopBuilder, TheStripCoversThePaddedRouteEdgeToEdge) {
    struct Case {
        const char* name;
        float padding, scale, left, right, bottom, top;
        int count;
        float containerX, covers;  // the strip's half width around the route's middle
    };
    // First case: end pieces of 2 and five middles of 4 make 24, which is 12 either side of 0; the
    // left piece spans -12 to -10 and so centres on -11. Second case: two end pieces make 4 around
    // x 3, from 1 to 5, with the left centre at 2. Third case: at half scale 1 + 10 * 2 + 1 makes
    // 22, so 11 each side and a left centre of -10.5.
    const Case cases[] = {
        {"the worked example", 2, 1, -10, 10, 0, 20, 5, -11, 12},
        {"no extent and no padding: the end pieces only", 0, 1, 3, 3, 0, 0, 0, 2, 2},
        {"half scale: pieces count double", 2, 0.5f, -10, 10, 4, 8, 10, -10.5f, 11},
    };
    for (const Case& c : cases) {
        StripScene scene;
        scene.strip->padding = c.padding;
        scene.strip->scale = c.scale;
        scene.strip->Build(c.left, c.right, c.bottom, c.top);
        EXPECT_EQ(scene.strip->middleCount(), c.count) << c.name;
        // The container itself is moved to the left piece's centre, so its origin lies half an end
        // piece inside the strip's left edge.
        const Vec3 at = scene.container->transform().position();
        EXPECT_NEAR(at.x, c.containerX, 1e-4f) << c.name << ": the centre of the left piece";
        EXPECT_NEAR(at.y, (c.bottom + c.top) / 2, 1e-4f) << c.name;
        EXPECT_EQ(scene.container->transform().localScale(), (Vec3{c.scale, c.scale, c.scale}));
        const auto pieces = scene.Pieces();
        // The middle count leaves out the two end pieces, so a count of 0 still gives two pieces.
        ASSERT_EQ(pieces.size(), std::size_t(c.count + 2)) << c.name;
        // Each piece is compared with the child before it, which relies on Build adding the pieces
        // from left to right.
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_NEAR(pieces[i].first, pieces[i - 1].second, 1e-4f) << c.name << ": edge to edge";
        const float middle = (c.left + c.right) / 2;
        EXPECT_NEAR(pieces.front().first, middle - c.covers, 1e-4f) << c.name;
        EXPECT_NEAR(pieces.back().second, middle + c.covers, 1e-4f) << c.name;
    }
}

TEST(BgLoopBuilder, ASecondBuildReplacesTheFirstStrip) {
    StripScene scene;
    scene.strip->padding = 2;
    // This build moves the container to the left, so the next one shows whether the old position
    // leaks into the new strip.
    scene.strip->Build(-10, 10, 0, 20);
    scene.strip->Build(-2, 2, 0, 4);
    EXPECT_EQ(scene.strip->middleCount(), 1);
    // Read before any frame has run, when the first strip's pieces may still be waiting for
    // destruction.
    const auto pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 3u) << "the first strip's pieces are gone";
    EXPECT_NEAR(pieces.front().first, -4, 1e-4f) << "placed from the origin again";
    // One middle piece between the ends makes 2 + 4 + 2 = 8 units, from -4 to 4.
    EXPECT_NEAR(pieces.back().second, 4, 1e-4f);
    // After a frame the replaced pieces must have left the container as well, so the plain child
    // count agrees with the filtered one.
    scene.test.Frame();
    EXPECT_EQ(scene.container->childCount(), 3);
}

TEST(DottedLineRenderer, TheTextureRepeatsOncePerWidthOfLength) {
    struct Case {
        engine::Vec3 from, to;
        float width;
        float repeats;
    };
    // Repeats are the length in x and y divided by the line's width: 3 / 0.5 gives 6. In the
    // second case steps of 3 and 4 give length 5 at width 1, although the ends are 10 apart in
    // depth. A line of no length gives 0.
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 0}, 0.5f, 6},
        {{1, 1, 5}, {4, 5, -5}, 1, 5},  // depth does not count
        {{2, 2, 0}, {2, 2, 0}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        engine::TestEngine test;
        GameObject& line = GameObject::Create("Line");
        auto& lr = line.AddComponent<engine::LineRenderer>();
        lr.widthMultiplier = c.width;
        // The middle point lies halfway between the ends, so it adds no length to the line.
        lr.SetPositions({c.from, (c.from + c.to) / 2, c.to});
        auto& dotted = line.AddComponent<DottedLineRenderer>();
        dotted.ScaleMaterial();
        EXPECT_NEAR(lr.textureScale.x, c.repeats, 1e-4f);
        EXPECT_EQ(lr.textureScale.y, 1);
        // The test never assigns lR, so the component has to find the line renderer on its own
        // object.
        EXPECT_EQ(dotted.lR.get(), &lr);
    }
}

TEST(DottedLineRenderer, EveryFrameOnlyWhenAsked) {
    for (bool everyFrame : {false, true}) {
        engine::TestEngine test;
        GameObject& line = GameObject::Create("Line");
        auto& lr = line.AddComponent<engine::LineRenderer>();
        lr.widthMultiplier = 1;
        lr.SetPositions({{0, 0, 0}, {2, 0, 0}});
        // The flag is set before the first frame, so it is in place when the component starts.
        line.AddComponent<DottedLineRenderer>().scaleInUpdate = everyFrame;
        test.Frame();
        EXPECT_NEAR(lr.textureScale.x, 2, 1e-4f) << "set when it starts";
        // Doubles the length after the start. With the flag off the repeat count stays at 2, with
        // it on the next frame makes it 4.
        lr.SetPosition(1, {4, 0, 0});
        test.Frame();
        EXPECT_NEAR(lr.textureScale.x, everyFrame ? 4 : 2, 1e-4f);
    }
}

}  // namespace
}  // namespace Dravik::Tessel
