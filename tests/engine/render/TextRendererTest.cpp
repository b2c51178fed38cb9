// Text drawn offscreen with the bundled fonts: ink, alignment, tag colours, Vietnamese glyphs
// and the texture cache.
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "TextTestSupport.h"
#include "engine/render/Utf8.h"

namespace engine::test {
namespace {

// Draws text into an offscreen frame and judges it by its ink, meaning the pixels that differ from
// the white background. The fixture opens one white frame before each test, and tests that need
// separate pictures call BeginFrame again. Other tests leave the pixels aside and read the
// renderer's counters to see when a label is rasterised again and when its texture is reused. The
// last test builds its own renderers to compare two output scales.
constexpr const char* kVietnamese = "Bản đồ :  Nhỏ/Vừa/Lớn";

class TextRendererTest : public ::testing::Test {
protected:
    // The setup lives here and not in a constructor because ASSERT macros need a function
    // returning void. If one fails here, GoogleTest skips the test body, so no test uses a null
    // renderer.
    void SetUp() override {
        renderer = MakeOffscreen(320, 120);
        ASSERT_NE(renderer, nullptr);
        text = std::make_unique<TextRenderer>(*renderer, fonts);
        renderer->BeginFrame(Color::White());
        settings.fontSize = 24;
    }
    // Saves the picture before the caller checks it, so a failing test also has an image to look
    // at.
    Image Frame(const std::string& artifact) {
        Image frame = renderer->ReadPixels();
        SaveArtifact(frame, artifact);
        return frame;
    }

    // Members are destroyed in reverse order, so the text renderer goes first, before the renderer
    // and the fonts it was built with. Keep this order.
    FontLibrary fonts{FontDir()};
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextRenderer> text;
    TextSettings settings;
};

TEST_F(TextRendererTest, LabelInkStaysInItsBox) {
    const Rect box{20, 20, 280, 80};
    text->Draw("Hello, farm!", settings, box);
    const auto ink = InkBoundsOver(Frame("text_hello"), kWhite);
    // There is no rectangle when nothing was drawn, so the result is asserted before it is
    // dereferenced.
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->x, box.x);
    EXPECT_GE(ink->y, box.y);
    EXPECT_LE(ink->x + ink->width, box.x + box.width);
    EXPECT_GT(ink->width, 100);
    // Limits of 12 and 40 px fit a single line of 24 px text, so a label that wrapped or came out
    // tiny would fail.
    EXPECT_GT(ink->height, 12);
    EXPECT_LT(ink->height, 40);
}

TEST_F(TextRendererTest, AlignmentMovesTheInk) {
    std::vector<Rect> inks;
    for (HorizontalAlign align :
         {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        // Without a new frame, the ink of the previous alignment would be counted into these
        // bounds.
        renderer->BeginFrame(Color::White());
        settings.horizontal = align;
        settings.vertical = VerticalAlign::Bottom;
        text->Draw("Shop", settings, {10, 10, 300, 100});
        const auto ink = InkBoundsOver(Frame("text_align_" + std::to_string(int(align))), kWhite);
        ASSERT_TRUE(ink);
        inks.push_back(*ink);
    }
    // The box covers x 10 to 310. Left-aligned ink starts near 10, centred ink has its middle at
    // 160 and right-aligned ink ends near 310. The margins allow for the empty space around
    // glyphs.
    EXPECT_LT(inks[0].x, 16);
    EXPECT_NEAR(inks[1].Center().x, 160, 4);
    EXPECT_NEAR(inks[2].x + inks[2].width, 310, 4);
    // Bottom alignment: the ink sits in the lower part of the box.
    EXPECT_GT(inks[0].y, 70);
}

TEST_F(TextRendererTest, ColourTagsPaintTheirColour) {
    settings.fontSize = 40;
    settings.bold = true;
    text->Draw("<color=#ff0000>RED</color> <color=blue>BLUE</color> ink", settings,
               {5, 20, 310, 80});
    const Image frame = Frame("text_rich_colours");
    int red = 0, blue = 0, black = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgba8 p = frame.PixelBytesAt(x, y);
            // Only strongly coloured pixels count. A red edge pixel with half coverage over white
            // is about (255, 128, 128) and is skipped, so smoothing cannot blur one colour count
            // into another.
            if (p.r > 200 && p.g < 50 && p.b < 50) ++red;
            if (p.b > 200 && p.r < 50 && p.g < 50) ++blue;
            if (p.r < 50 && p.g < 50 && p.b < 50) ++black;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_GT(black, 50);  // untagged text in the label colour
}

TEST_F(TextRendererTest, VietnameseGlyphsAreProvidedAndDrawn) {
    Font* font = fonts.Get(24);
    ASSERT_NE(font, nullptr);
    ASSERT_FALSE(font->HasGlyph(U'中'));  // a known gap of the font: its box is the tofu
    // A missing character is drawn as this box, so its picture serves as the pattern that no
    // Vietnamese letter may match.
    const auto tofu = font->Render("中", Color::Black());
    ASSERT_TRUE(tofu);
    const std::string_view line = kVietnamese;
    for (size_t pos = 0; pos < line.size();) {
        const size_t start = pos;
        // Next moves pos past one whole character, so the bytes from start to pos are that
        // character in UTF-8.
        const char32_t c = utf8::Next(line, pos);
        // A space has no ink to compare.
        if (c == ' ') continue;
        const std::string ch(line.substr(start, pos - start));
        EXPECT_TRUE(font->HasGlyph(c)) << ch;
        const auto glyph = font->Render(ch, Color::Black());
        ASSERT_TRUE(glyph) << ch;
        // Compares the pixels as well, so a letter that is reported as present but drawn as the
        // box is still caught.
        const bool sameAsTofu =
            glyph->Width() == tofu->Width() &&
            std::equal(glyph->Bytes().begin(), glyph->Bytes().end(), tofu->Bytes().begin());
        EXPECT_FALSE(sameAsTofu) << ch;
    }
    // The tone marks add ink above the plain letters.
    const auto plain = InkBounds(*font->Render("o", Color::Black()));
    const auto toned = InkBounds(*font->Render("ỏ", Color::Black()));
    ASSERT_TRUE(plain && toned);
    // Smaller y is higher up, so the mark must reach more than 2 px above the plain letter.
    EXPECT_LT(toned->y, plain->y - 2);

    text->Draw(kVietnamese, settings, {10, 40, 300, 40});
    EXPECT_TRUE(InkBoundsOver(Frame("text_vietnamese"), kWhite));
}

TEST_F(TextRendererTest, UnchangedLabelIsRasterisedOnce) {
    const Rect box{10, 10, 200, 50};
    // The first draw rasterises the label and the other nine find it in the cache, which gives the
    // counts 1 and 9.
    for (int frame = 0; frame < 10; ++frame) {
        renderer->BeginFrame(Color::White());
        text->Draw("Coins: 1,250", settings, box);
    }
    EXPECT_EQ(text->Rasterizations(), 1);
    EXPECT_EQ(text->CacheHits(), 9);

    // Fading, moving, or resizing a label that neither wraps nor cuts reuses the texture.
    text->Draw("Coins: 1,250", settings, box, 0.5f);
    // Only the alpha changes here, and that is applied when drawing. The change of red, green and
    // blue further down needs a new texture.
    settings.color = settings.color.WithAlpha(0.3f);
    text->Draw("Coins: 1,250", settings, {40, 60, 200, 50});
    settings.wrap = false;
    text->Draw("Coins: 1,250", settings, {10, 10, 120, 50});
    // With wrapping off and nothing to cut, the box size does not affect the layout, so this draw
    // and the one before it share one entry.
    text->Draw("Coins: 1,250", settings, {10, 10, 300, 70});
    EXPECT_EQ(text->Rasterizations(), 2);  // wrap off is a new layout, once

    // A new text, colour or wrapped width is a new texture.
    text->Draw("Coins: 1,251", settings, box);
    settings.color = Color::FromBytes(200, 0, 0);
    text->Draw("Coins: 1,251", settings, box);
    settings.wrap = true;
    text->Draw("Coins: 1,251", settings, {10, 10, 60, 50});
    // The count goes from 2 to 5: one for the new text, one for the new colour and one for
    // wrapping at width 60.
    EXPECT_EQ(text->Rasterizations(), 5);
}

TEST_F(TextRendererTest, FadedLabelBlendsWithTheBackground) {
    settings.fontSize = 60;
    settings.bold = true;
    text->Draw("I", settings, {10, 10, 100, 100});
    // Black at half opacity over white gives about 255 * 0.5, or 128.
    text->Draw("I", settings, {160, 10, 100, 100}, 0.5f);
    const Image frame = Frame("text_fade");
    const auto solid = InkBoundsOver(frame, kWhite);
    ASSERT_TRUE(solid);
    // The darkest pixel of each half: black, then mid grey.
    auto darkest = [&](int x0, int x1) {
        int v = 255;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = x0; x < x1; ++x)
                v = std::min<int>(v, frame.PixelBytesAt(x, y).r);
        }
        return v;
    };
    EXPECT_LT(darkest(0, 150), 10);
    EXPECT_NEAR(darkest(150, 320), 128, 6);
}

TEST_F(TextRendererTest, LeastRecentlyUsedEntriesAreEvicted) {
    // Room for two entries only. Get fills the cache by itself, so nothing has to be drawn.
    TextRenderer small(*renderer, fonts, 2);
    small.Get("A", settings, {});
    small.Get("B", settings, {});
    small.Get("A", settings, {});  // A is now the most recent
    small.Get("C", settings, {});  // evicts B
    EXPECT_EQ(small.CachedCount(), 2u);
    EXPECT_EQ(small.Rasterizations(), 3);
    // Still cached, because the second lookup of A renewed its place. Eviction in order of
    // insertion would have dropped A instead of B.
    small.Get("A", settings, {});
    EXPECT_EQ(small.Rasterizations(), 3);
    small.Get("B", settings, {});
    EXPECT_EQ(small.Rasterizations(), 4);
}

TEST_F(TextRendererTest, EmptyTextDrawsNothing) {
    // Empty text still gives a valid entry, but one with no texture and zero size, so callers must
    // check the texture before using it.
    const auto empty = text->Get("", settings, {100, 20});
    EXPECT_EQ(empty->texture, nullptr);
    EXPECT_EQ(empty->Size(), (Vec2{0, 0}));
    text->Draw("", settings, {0, 0, 100, 20});
    EXPECT_FALSE(InkBoundsOver(renderer->ReadPixels(), kWhite));
}

TEST_F(TextRendererTest, RotatedLabelFollowsItsTransform) {
    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    const Affine2D turn = Affine2D::Translate({160, 60}) * Affine2D::Rotate(90);
    // The box is centred on the origin and the text is centred in it, so the label turns about its
    // own middle and lands at (160, 60).
    text->Draw("Rotated", settings, {-50, -15, 100, 30}, turn);
    const auto ink = InkBoundsOver(Frame("text_rotated"), kWhite);
    ASSERT_TRUE(ink);
    // The 100x30 box becomes 30x100 after a quarter turn, so the ink must be clearly taller than
    // it is wide.
    EXPECT_GT(ink->height, 2 * ink->width);
    EXPECT_NEAR(ink->Center().x, 160, 6);
    EXPECT_NEAR(ink->Center().y, 60, 6);
}

TEST(TextRendererHiDpiTest, TextIsRasterisedAtOutputResolution) {
    FontLibrary fonts(FontDir());
    auto x1 = MakeOffscreen(200, 60, 1);
    auto x2 = MakeOffscreen(200, 60, 2);
    ASSERT_TRUE(x1 && x2);
    // Both text renderers share one font library, which is declared first and so outlives them.
    TextRenderer text1(*x1, fonts), text2(*x2, fonts);
    TextSettings settings;
    settings.fontSize = 20;
    const auto low = text1.Get("Crisp", settings, {});
    const auto high = text2.Get("Crisp", settings, {});
    ASSERT_TRUE(low->texture && high->texture);
    // The scale 2 texture has about twice the pixels across, yet its logical size matches, so
    // layout does not depend on the output scale.
    EXPECT_NEAR(high->texture->Width(), 2 * low->texture->Width(), 3);
    EXPECT_NEAR(high->Size().x, low->Size().x, 1.5f);

    x2->BeginFrame(Color::White());
    text2.Draw("Crisp", settings, {10, 10, 180, 40});
    const Image frame = x2->ReadPixels();
    SaveArtifact(frame, "text_hidpi_x2");
    const auto ink = InkBoundsOver(frame, kWhite);
    ASSERT_TRUE(ink);
    // The ink is measured in output pixels. If the texture were stretched while drawing, its width
    // would no longer match the texture's.
    EXPECT_NEAR(ink->width, high->texture->Width(), 4);  // drawn texel for pixel
}

}  // namespace
}  // namespace engine::test
