// One phone-shaped frame using every drawing call together, saved for a look by eye: the render
// layer's living documentation.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "TextTestSupport.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"

namespace engine::test {
namespace {

// Paints one 270 x 480 logical frame from back to front and runs it twice, at output scale 1 and
// 2. DrawGallery does the drawing with a renderer, sprite cache and text renderer that the test
// owns; the test then reads the frame back, saves it and checks four spots. The coordinates are
// logical, so the same code serves both scales. Each call paints over the earlier ones, so tracks
// and backgrounds must come before what lies on them.
void DrawGallery(Renderer& renderer, SpriteCache& sprites, TextRenderer& text) {
    renderer.BeginFrame(*Color::FromHex("#cfe8c4"));
    const auto card = sprites.Get("card");
    const auto coin = sprites.Get("shapes/coin");
    const auto ring = sprites.Get("shapes/ring");
    // A failed assertion leaves DrawGallery but not the test, which still reads and checks the
    // half-drawn frame. It has to stand before the sprites are dereferenced below.
    ASSERT_TRUE(card && coin && ring);

    TextSettings title;
    title.fontSize = 22;
    title.bold = true;
    title.horizontal = HorizontalAlign::Center;
    title.color = *Color::FromHex("#3b2a1a");
    text.Draw("Gallery", title, {0, 12, 270, 30});

    // A card: nine-sliced, tinted, with a coin row and a rich-text caption.
    renderer.DrawSlicedSprite(*card, Quad::FromRect({15, 50, 240, 110}),
                              *Color::FromHex("#fff4d6"));
    for (int i = 0; i < 4; ++i) {
        // The coins start at x = 35, 75, 115 and 155; the last one is drawn at 40% alpha over the
        // card.
        const Color tint = i == 3 ? Color::White().WithAlpha(0.4f) : Color::White();
        renderer.DrawSprite(*coin, Rect{35.f + i * 40, 70, 32, 32}, tint);
    }
    TextSettings caption;
    caption.fontSize = 14;
    caption.color = *Color::FromHex("#3b2a1a");
    text.Draw("Giá: <color=#c0392b><b>1.250</b></color> xu  <size=11>(Bản đồ: Vừa)</size>", caption,
              {30, 115, 220, 40});

    // A timer ring and a progress bar.
    const auto white = Sprite::FromTexture(renderer.CreateTexture([] {
        Image image(4, 4);
        image.Fill({255, 255, 255, 255});
        return image;
    }()));
    renderer.DrawSprite(*ring, Rect{20, 175, 60, 60}, *Color::FromHex("#dfe6e9"));
    // Same rectangle as the pale ring just drawn, so the 30% left unfilled shows that ring as the
    // track.
    renderer.DrawFilledSprite(*ring, Quad::FromRect({20, 175, 60, 60}),
                              {FillMethod::Radial360, int(Origin360::Top), 0.7f, true},
                              *Color::FromHex("#2e86de"));
    renderer.FillRect({95, 195, 160, 18}, *Color::FromHex("#5d4037"));
    // Inset by 2 inside the track. The fill ends at 97 + 156 * 0.62 = 193.7, so the test finds the
    // bar's colour at x = 160 and the track's at x = 240.
    renderer.DrawFilledSprite(*white, Quad::FromRect({97, 197, 156, 14}),
                              {FillMethod::Horizontal, int(OriginHorizontal::Left), 0.62f, true},
                              *Color::FromHex("#f9a825"));

    // A masked list: rows cut by the clip.
    renderer.FillRect({15, 250, 240, 100}, *Color::FromHex("#ffffff"));
    renderer.PushClip({15, 250, 240, 100});
    TextSettings row;
    row.fontSize = 16;
    for (int i = 0; i < 5; ++i) {
        // The clip spans y 250 to 350. Row 1 fills 240 to 266 and loses its top, row 4 fills 330
        // to 356 and loses its bottom, and row 5 starts at 360, wholly outside.
        const float y = 238 + i * 30.f;
        renderer.FillRect({20, y + 2, 230, 26}, *Color::FromHex(i % 2 ? "#e3f2fd" : "#fce4ec"));
        text.Draw("Row " + std::to_string(i + 1) + " – cà rốt", row, {28, y + 4, 200, 22});
    }
    // Without this pop the coin and strip below y = 350 would be clipped away.
    renderer.PopClip();

    // A rotated sprite and a gradient strip (the shape a line renderer makes).
    renderer.DrawSprite(*coin, Rect{-20, -20, 40, 40},
                        Affine2D::Translate({50, 400}) * Affine2D::Rotate(30));
    Mesh strip;
    for (int i = 0; i < 8; ++i) {
        const float x0 = 90 + i * 20.f, x1 = x0 + 20;
        const Color c0 =
            Color::Lerp(*Color::FromHex("#e74c3c"), *Color::FromHex("#8e44ad"), i / 8.f);
        // The right colour and height of one quad equal the left ones of the next, so the eight
        // quads join without a step or a seam.
        const Color c1 =
            Color::Lerp(*Color::FromHex("#e74c3c"), *Color::FromHex("#8e44ad"), (i + 1) / 8.f);
        strip.AddQuad({{x0, 390 + i * 2.f}, c0, {}}, {{x1, 392 + i * 2.f}, c1, {}},
                      {{x1, 402 + i * 2.f}, c1, {}}, {{x0, 400 + i * 2.f}, c0, {}});
    }
    renderer.DrawMesh(nullptr, strip);

    TextSettings paragraph;
    paragraph.fontSize = 13;
    paragraph.overflow = TextOverflow::Ellipsis;
    paragraph.color = *Color::FromHex("#37474f");
    text.Draw(
        "A long paragraph wraps inside its box and ends with an ellipsis when it runs out "
        "of room, so that nothing spills over the frame below it.",
        paragraph, {15, 430, 240, 40});
}

TEST(GalleryTest, EveryDrawingCallInOneFrame) {
    for (float scale : {1.f, 2.f}) {
        // Declared first and so destroyed last, after the cache and text renderer that were built
        // on it.
        auto renderer = MakeOffscreen(270, 480, scale);
        ASSERT_NE(renderer, nullptr);
        FontLibrary fonts(FontDir());
        SpriteCache sprites(*renderer, RenderDataDir());
        TextRenderer text(*renderer, fonts);
        DrawGallery(*renderer, sprites, text);
        const Image frame = renderer->ReadPixels();
        SaveArtifact(frame, "gallery_x" + std::to_string(int(scale)));
        // Takes logical coordinates: at scale 2, (160, 204) reads output pixel (320, 408).
        auto at = [&](float x, float y) {
            return frame.PixelBytesAt(int(x * scale), int(y * scale));
        };
        EXPECT_EQ(at(5, 470), (Rgba8{0xcf, 0xe8, 0xc4, 255}));    // background
        EXPECT_EQ(at(160, 204), (Rgba8{0xf9, 0xa8, 0x25, 255}));  // the bar's filled part
        EXPECT_EQ(at(240, 204), (Rgba8{0x5d, 0x40, 0x37, 255}));  // ... the track shows past it
        EXPECT_EQ(at(50, 245), (Rgba8{0xcf, 0xe8, 0xc4, 255}));   // the row above the clip is cut
    }
}

}  // namespace
}  // namespace engine::test
