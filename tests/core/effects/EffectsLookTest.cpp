// Frames of the effects over a farm card, saved under $TESSEL_ARTIFACTS_DIR/effects/ for a look
// by eye, with a few pixels checked so that an effect that stops drawing fails.
#include <gtest/gtest.h>

#include "EffectsTesting.h"
#include "core/effects/HarvestTweenHelper.h"
#include "core/effects/VFXSpawner.h"
#include "core/effects/VfxTemplates.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace effects_test {
namespace {

// A drawn scene with stable input for the pixel checks. Positions are canvas units from the lower
// left, two to a screen pixel, so the card at {290, 700} is centred at pixel x 145, y 960 - 350 =
// 610 counted downwards.
struct BoardLook : EffectsScene {
    BoardLook() : EffectsScene(true) {
        // A counter at the top and two cards, in the flat style of the app.
        engine::GameObject& bar = Box("Header", {540, 1800}, {1000, 150});
        auto& barImage = bar.AddComponent<engine::ui::Image>();
        barImage.setSprite(sprites->Get("ui/panel"));
        barImage.type = engine::ui::ImageType::Sliced;
        barImage.setColor(engine::Color::FromBytes(0x43, 0xa0, 0x47));
        counter = &Box("boxLe", {700, 1800}, {10, 10});
        engine::GameObject& value = Box("txtLe", {860, 1800}, {300, 100});
        auto& text = value.AddComponent<engine::ui::Text>();
        text.setText("1,250 LE");
        text.setFontSize(52);
        text.setBold(true);
        text.setColor(engine::Color::White());
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& card =
                Box(i == 0 ? "CardA" : "CardB", {i == 0 ? 290.f : 790.f, 700}, {440, 560});
            auto& image = card.AddComponent<engine::ui::Image>();
            image.setSprite(sprites->Get("ui/panel"));
            image.type = engine::ui::ImageType::Sliced;
            cards[i] = &card;
            // The boxes hang on the canvas and not on the cards, so their positions are canvas
            // positions, 140 units below each card's centre.
            boxes[i] = &Box("boxLe", {i == 0 ? 290.f : 790.f, 560}, {10, 10});
        }
        spawner = &vfx_templates::BuildVfxSpawner(canvas);
        // A fixed seed makes the random parts of the effects repeat from run to run.
        engine::Random::Shared().Seed(11);
        Frame();
    }
    engine::GameObject* counter = nullptr;
    engine::GameObject* cards[2] = {};
    engine::GameObject* boxes[2] = {};
    VFXSpawner* spawner = nullptr;
};

// Counts the pixels that satisfy the test. The right and bottom edges are excluded: {100, 150,
// 300, 450} covers x 100 to 399 and y 150 to 599. The area has to lie inside the frame, as there
// is no clipping here.
int CountPixels(const engine::Image& frame, const engine::Rect& area,
                bool (*wanted)(engine::Rgba8)) {
    int n = 0;
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x)
            n += wanted(frame.PixelBytesAt(x, y)) ? 1 : 0;
    return n;
}

// The upper limit on blue keeps the white text and panels out, and the red limit keeps out the
// green header, whose red is 0x43 = 67.
bool Golden(engine::Rgba8 p) {
    return p.r > 200 && p.g > 170 && p.b < 140;
}

// White fails on its red of 255, and the header green fails on its blue of 0x47 = 71.
bool Watery(engine::Rgba8 p) {
    return p.b > 180 && p.r < 150;
}

TEST(EffectsLook, LeParticlesMidFlight) {
    BoardLook look;
    // Taken before the particles start, so that golden pixels already on the board do not count as
    // an effect.
    engine::Image before = look.renderer->ReadPixels();
    HarvestTweenHelper::TweenHarvestLe(5, look.boxes[0]->transform(), look.counter->transform(), {},
                                       {});
    look.Run(0.45);
    look.Save("le_flight");
    engine::Image frame = look.renderer->ReadPixels();
    // Between the card and the counter (screen pixels, y down).
    engine::Rect path{100, 150, 300, 450};
    // The box at {290, 560} is pixel (145, 680) and the counter pixel (350, 60), so the flight
    // crosses this area.
    EXPECT_GT(CountPixels(frame, path, Golden), CountPixels(before, path, Golden) + 200)
        << "particles on their way";
    look.Run(0.7);
    look.Save("le_arrival");
    // By now 0.45 + 0.7 + 1.5 = 2.65 seconds have passed, enough for every particle to have landed
    // and gone.
    look.Run(1.5);
    engine::Image after = look.renderer->ReadPixels();
    EXPECT_LT(CountPixels(after, path, Golden), CountPixels(before, path, Golden) + 20)
        << "nothing left behind";
}

TEST(EffectsLook, CardEffects) {
    BoardLook look;
    look.spawner->SpawnWater(look.cards[0]->transform(), 2);
    look.spawner->SpawnChaseCrow(look.cards[1]->transform());
    look.spawner->SpawnTap(270, 150);
    look.Run(0.25);
    look.Save("card_effects");
    engine::Image frame = look.renderer->ReadPixels();
    // The first card covers about x 35 to 255 and y 470 to 750; the area starts 50 pixels above it
    // to take in drops that rise over its edge.
    EXPECT_GT(CountPixels(frame, {40, 420, 220, 320}, Watery), 100) << "the splash of drops";
    look.Run(0.35);
    look.Save("card_effects_later");
}

}  // namespace
}  // namespace effects_test
