// Sprites by asset path from real files: formats, HiDPI rasterising, slices and refusals.
#include "engine/render/SpriteCache.h"

#include <gtest/gtest.h>

#include <cmath>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

// Loads sprites by a path without extension and checks what the cache shares, rasterises, refuses
// and forgets. Get returns one shared sprite per path, trying an SVG before a PNG under the
// cache's root. SVG art is rasterised at the renderer's pixel scale while its logical size stays
// the same, and a slice file beside it adds borders. Each test creates the renderer first, because
// the cache is built on it and must go before it.
TEST(SpriteCacheTest, LoadsOnceAndSharesTheSprite) {
    auto renderer = MakeOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto first = cache.Get("shapes/badge");
    ASSERT_NE(first, nullptr);
    // The same pointer, and the file count below stays at one: the second call does not load the
    // file again.
    EXPECT_EQ(cache.Get("shapes/badge"), first);
    EXPECT_EQ(cache.FilesLoaded(), 1);
    EXPECT_EQ(first->name, "badge");
    EXPECT_EQ(first->Size(), (Vec2{40, 20}));
    EXPECT_EQ(first->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(first->pixelsPerUnit, 100);
    // 40 / 100 = 0.4 and 20 / 100 = 0.2.
    EXPECT_EQ(first->WorldSize(), (Vec2{0.4f, 0.2f}));
    EXPECT_FALSE(first->HasBorder());
}

TEST(SpriteCacheTest, SvgComesBeforePngAndPngIsFound) {
    const auto root = gametest::ArtifactsFolder("render") / "sprite_root";
    std::filesystem::create_directories(root / "season");
    Image png(6, 4);
    png.Fill(kGreen);
    ASSERT_TRUE(png.SavePng(root / "season/Bg_winter.png"));
    ASSERT_TRUE(png.SavePng(root / "season/Both.png"));
    // The two files named Both differ in size, so the size tells which one was chosen. Overwriting
    // is needed because a copy from an earlier run may still be there, and the copy would then
    // fail.
    std::filesystem::copy_file(RenderDataDir() / "shapes/badge.svg", root / "season/Both.svg",
                               std::filesystem::copy_options::overwrite_existing);

    auto renderer = MakeOffscreen(64, 64, 2);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, root);
    auto winter = cache.Get("season/Bg_" + std::string("winter"));
    ASSERT_NE(winter, nullptr);
    // A PNG keeps its pixels: no re-rasterising at the output scale.
    EXPECT_EQ(winter->Size(), (Vec2{6, 4}));
    EXPECT_FLOAT_EQ(winter->texelScale, 1);
    auto both = cache.Get("season/Both");
    ASSERT_NE(both, nullptr);
    // The size of the SVG; the PNG beside it is 6 x 4.
    EXPECT_EQ(both->Size(), (Vec2{40, 20}));
}

TEST(SpriteCacheTest, SvgIsRasterisedCrisplyAtPixelScaleTwo) {
    auto renderer = MakeOffscreen(20, 10, 2);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto stripe = cache.Get("shapes/stripe");
    ASSERT_NE(stripe, nullptr);
    // 10 logical pixels at scale 2 give 20 texels.
    EXPECT_EQ(stripe->texture->Width(), 20);
    EXPECT_FLOAT_EQ(stripe->texelScale, 2);
    EXPECT_EQ(stripe->Size(), (Vec2{10, 10}));  // logical size unchanged

    // Left: the sprite drawn at its logical size. Right: the same art rasterised at 1x and
    // magnified, which is what a non-HiDPI-aware cache would show.
    auto blurry = Image::LoadFile(RenderDataDir() / "shapes/stripe.svg");
    ASSERT_TRUE(blurry);
    // Drawn for comparison in the saved picture; the checks below stay in the left half, output
    // columns 0 to 19.
    auto magnified = Sprite::FromTexture(renderer->CreateTexture(*blurry));
    renderer->BeginFrame(Color::FromBytes(255, 255, 255));
    renderer->DrawSprite(*stripe, Rect{0, 0, 10, 10});
    renderer->DrawSprite(*magnified, Rect{10, 0, 10, 10});
    const Image frame = renderer->ReadPixels();
    SaveArtifact(frame, "svg_scale2");
    // The stripe covers logical x 5..6, output pixels 10 and 11: fully dark, neighbours white.
    EXPECT_TRUE(PixelNear(frame, 10, 10, kBlack, 2));
    EXPECT_TRUE(PixelNear(frame, 11, 10, kBlack, 2));
    EXPECT_TRUE(PixelNear(frame, 9, 10, kWhite, 2));
    EXPECT_TRUE(PixelNear(frame, 12, 10, kWhite, 2));
}

TEST(SpriteCacheTest, SliceSidecarGivesBordersInTexels) {
    auto renderer = MakeOffscreen(32, 32, 2);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto panel = cache.Get("panel");
    ASSERT_NE(panel, nullptr);
    // The slice is 10 logical pixels a side, which is 20 texels at scale 2. LogicalBorder divides
    // the scale out again.
    EXPECT_EQ(panel->border, (SpriteBorder{20, 20, 20, 20}));
    EXPECT_EQ(panel->LogicalBorder(), (SpriteBorder{10, 10, 10, 10}));

    // Starts after the good panel is loaded, so just the bad slice file is counted. That file
    // costs the sprite its border, not the sprite itself.
    LogCapture log;
    auto bad = cache.Get("badslice");
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->HasBorder());
    EXPECT_EQ(log.Count("malformed slice file"), 1);
}

// A window resized (or moved to a denser display): once its scale holds still, the vector art
// every holder already has is drawn again for it, borders included.
TEST(SpriteCacheTest, VectorSpritesAreRedrawnWhenThePixelScaleSettles) {
    RendererSettings settings;
    settings.logicalWidth = 40;
    settings.logicalHeight = 40;
    settings.windowWidth = 40;
    settings.windowHeight = 40;
    // Created with a window size instead of offscreen, since the test has to resize it.
    auto renderer = Renderer::Create(settings);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    const auto panel = cache.Get("panel");
    ASSERT_NE(panel, nullptr);
    const float first = renderer->PixelScale();
    // The numbers are copied now because the sprite itself changes in place later.
    const int firstWidth = panel->texture->Width();
    const Vec2 size = panel->Size();
    const SpriteBorder border = panel->LogicalBorder();

    renderer->SetWindowSize(80, 80);
    const float second = renderer->PixelScale();
    // Going from 40 to 80 should double the scale. If the window can't grow, the checks below
    // would prove nothing, so the test stops here.
    ASSERT_GT(second, first * 1.5f) << "the window could not grow";
    // Dragging: a scale that keeps changing redraws nothing.
    for (int i = 0; i < SpriteCache::kSettleFrames - 1; ++i)
        cache.FollowPixelScale();
    // One call short of kSettleFrames: the old texture is still in use.
    EXPECT_EQ(panel->texture->Width(), firstWidth);
    // The call that completes the count of steady frames and triggers the redraw.
    cache.FollowPixelScale();
    // The width follows the ratio of the scales, rounded to whole texels: going from scale 1 to 2,
    // a width of 40 would become 80.
    EXPECT_EQ(panel->texture->Width(), int(std::lround(firstWidth * second / first)));
    // Rounding to whole texels can move the real ratio slightly off the renderer's scale, hence
    // the tolerance.
    EXPECT_NEAR(panel->texelScale, second, 0.05f);
    EXPECT_EQ(panel->Size(), size) << "the logical size is the art's own";
    EXPECT_NEAR(panel->LogicalBorder().left, border.left, 1e-3f);
    EXPECT_EQ(cache.Get("panel"), panel) << "redrawn in place, not replaced";
}

TEST(SpriteCacheTest, SliceTextFormats) {
    struct Case {
        const char* text;
        std::optional<SpriteBorder> expected;
    };
    // Valid text holds exactly four numbers, none negative; comments, blank lines and a carriage
    // return are skipped. Empty text counts as malformed, not as a zero border.
    const Case cases[] = {
        {"1 2 3 4", SpriteBorder{1, 2, 3, 4}},
        {"# comment\n\n  12.5 0 12.5 0\r\n", SpriteBorder{12.5f, 0, 12.5f, 0}},
        {"1 2 3", std::nullopt},
        {"1 2 3 4 5", std::nullopt},
        {"1 2 -3 4", std::nullopt},
        {"a b c d", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteCache::ParseSliceText(c.text), c.expected) << c.text;
    }
}

TEST(SpriteCacheTest, MissingAndRefusedPathsWarnOncePerPath) {
    auto renderer = MakeOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    // The root is one folder down, so "../panel" names a sprite that does exist: it is turned away
    // for leaving the root, not for being missing.
    SpriteCache cache(*renderer, RenderDataDir() / "shapes");
    LogCapture log;
    // Repeats each bad path three times; without a memory of past failures there would be 12
    // messages instead of 4.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.Get("season/Bg_summer"), nullptr);
        EXPECT_EQ(cache.Get("../panel"), nullptr);
        EXPECT_EQ(cache.Get("/etc/passwd"), nullptr);
        EXPECT_EQ(cache.Get(""), nullptr);
    }
    EXPECT_EQ(log.Count("no sprite \"season/Bg_summer\""), 1);
    EXPECT_EQ(log.Count("refused sprite path"), 3);
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(cache.FilesLoaded(), 0);
}

TEST(SpriteCacheTest, DamagedSvgIsAMissNotACrash) {
    auto renderer = MakeOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    LogCapture log;
    EXPECT_EQ(cache.Get("broken"), nullptr);
    // The miss is remembered, so asking again adds no second message.
    EXPECT_EQ(cache.Get("broken"), nullptr);
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST(SpriteCacheTest, PutRegistersAndClearForgets) {
    auto renderer = MakeOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    SpriteCache cache(*renderer, RenderDataDir());
    auto downloaded = SolidSprite(*renderer, 4, 4);
    cache.Put("https://example.test/a.png", downloaded);
    // A registered key is found as it stands, even though it is no path under the root.
    EXPECT_EQ(cache.Get("https://example.test/a.png"), downloaded);
    ASSERT_NE(cache.Get("panel"), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    ASSERT_NE(cache.Get("panel"), nullptr);
    // Once before Clear and once after. Clear does not reset this count, and a sprite added by Put
    // does not raise it.
    EXPECT_EQ(cache.FilesLoaded(), 2);
}

}  // namespace
}  // namespace engine::test
