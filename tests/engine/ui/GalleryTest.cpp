// The widget gallery: every widget of the toolkit on one phone-sized screen, drawn offscreen and
// saved as ui/gallery.png. It doubles as the toolkit's living documentation.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// Pass only strings that Color::FromHex can parse, as the result is dereferenced at once.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

// Builds the widgets from three small pieces: Place() positions an object, Sprite() gives it a
// picture and Label() fills it with text. The Make functions and Card() combine these. It borrows
// the scene for its sprites, so the scene must outlive it.
class Gallery {
public:
    explicit Gallery(UiScene& s) : s_(s) {}

    // A child placed from its parent's top-left corner: x right, y down, in canvas units.
    GameObject& Place(GameObject& parent, const std::string& name, float x, float y, float w,
                      float h) {
        GameObject& o = CreateUiObject(name, &parent);
        RectTransform& rt = Rt(o);
        // Both anchors and the pivot sit at the top-left corner, so the size delta is the size
        // itself and the position is an offset from that corner. Canvas y points up, so y is
        // negated: a child at (470, 18) gets the anchored position (470, -18).
        rt.SetAnchors({0, 1}, {0, 1});
        rt.setPivot({0, 1});
        rt.setSizeDelta({w, h});
        rt.setAnchoredPosition({x, -y});
        return o;
    }

    // Sliced is the default because most callers stretch the picture to a size of their own.
    // Pictures shown whole, such as the star or the knob, pass Simple.
    Image& Sprite(GameObject& o, const char* path, Color color = Color::White(),
                  ImageType type = ImageType::Sliced) {
        auto& image = o.AddComponent<Image>();
        image.setSprite(s_.sprites->Get(path));
        image.type = type;
        image.setColor(color);
        return image;
    }

    Text& Label(GameObject& parent, const std::string& text, float size, Color color,
                TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = false) {
        GameObject& o = CreateUiObject("Label", &parent);
        // The label fills its parent, so callers control its area by passing an object sized with
        // Place().
        Rt(o).StretchToParent();
        auto& label = o.AddComponent<Text>();
        label.setText(text);
        label.setFontSize(size);
        label.setColor(color);
        label.setAlignment(anchor);
        label.setBold(bold);
        // Text would otherwise take the hit in place of the widget it is drawn on.
        label.raycastTarget = false;
        return label;
    }

    Button& MakeButton(GameObject& parent, const std::string& name, float x, float y, float w,
                       const char* color, const std::string& text) {
        GameObject& o = Place(parent, name, x, y, w, 56);
        Sprite(o, "ui/button", Hex(color));
        // The text area is 50 high inside a 56 high button and starts at the top, so the text is
        // centred at 25, three units above the button's middle.
        GameObject& label = Place(o, "Text", 0, 0, w, 50);
        Label(label, text, 22, Color::White(), TextAnchor::MiddleCenter, true);
        return o.AddComponent<Button>();
    }

    Toggle& MakeToggle(GameObject& parent, const std::string& name, float x, float y,
                       const std::string& text, ToggleGroup* group) {
        GameObject& o = Place(parent, name, x, y, 140, 40);
        GameObject& box = Place(o, "Background", 0, 0, 40, 40);
        Sprite(box, "ui/checkbox", Color::White(), ImageType::Simple);
        // A margin of 4 on each side centres the 32 unit mark in the 40 unit box.
        GameObject& mark = Place(box, "Checkmark", 4, 4, 32, 32);
        auto& check = Sprite(mark, "ui/checkmark", Hex("#43a047"), ImageType::Simple);
        check.raycastTarget = false;
        // Starts 8 units after the box and ends at the toggle's right edge: 48 + 92 = 140.
        GameObject& label = Place(o, "Label", 48, 0, 92, 40);
        Label(label, text, 20, Hex("#37474f"), TextAnchor::MiddleLeft);
        auto& toggle = o.AddComponent<Toggle>();
        // The toggle object has no image of its own, so the box is named as the graphic that shows
        // its state, and the mark as the one that shows on or off.
        toggle.setTargetGraphic(box.GetComponent<Image>());
        toggle.setGraphic(&check);
        toggle.toggleTransition = ToggleTransition::None;
        // Switched off before it joins the group, so it does not compete there with a toggle that
        // is already on.
        toggle.SetIsOnWithoutNotify(false);
        toggle.setGroup(group);
        return toggle;
    }

    Slider& MakeSlider(GameObject& parent, float x, float y, float w, float value) {
        GameObject& o = Place(parent, "Slider", x, y, w, 36);
        // The track is 16 high in a 36 high slider, so an offset of 10 leaves 10 below as well.
        GameObject& track = Place(o, "Background", 0, 10, w, 16);
        Sprite(track, "ui/track", Hex("#cfd8dc"));
        GameObject& fillArea = Place(o, "Fill Area", 0, 10, w, 16);
        GameObject& fill = CreateUiObject("Fill", &fillArea);
        Rt(fill).StretchToParent();
        Sprite(fill, "ui/track", Hex("#66bb6a"));
        GameObject& handleArea = Place(o, "Handle Slide Area", 0, 0, w, 36);
        GameObject& handle = CreateUiObject("Handle", &handleArea);
        // A width of 36 equals the height of the area, which keeps the knob round.
        Rt(handle).setSizeDelta({36, 0});  // as tall as its area, which it spans
        Sprite(handle, "ui/knob", Color::White(), ImageType::Simple);
        auto& slider = o.AddComponent<Slider>();
        slider.setTargetGraphic(handle.GetComponent<Image>());
        slider.setFillRect(&Rt(fill));
        slider.setHandleRect(&Rt(handle));
        // Set after the fill and the handle are attached, so both are in place when the value
        // changes.
        slider.setValue(value);
        return slider;
    }

    GameObject& Card(GameObject& parent, const std::string& name, float y, float h,
                     const std::string& title) {
        // A card is 500 wide with 20 on each side of the 540 wide screen. Callers give y and
        // height so that cards are 16 apart: the first spans 100 to 220 and the next starts at
        // 236.
        GameObject& card = Place(parent, name, 20, y, 500, h);
        Sprite(card, "ui/panel");
        GameObject& heading = Place(card, "Title", 24, 14, 452, 28);
        Label(heading, title, 18, Hex("#78909c"), TextAnchor::MiddleLeft, true);
        return card;
    }

private:
    UiScene& s_;
};

TEST(UiGalleryTest, EveryWidgetOnOneScreen) {
    UiScene s(540, 960);
    // Begins before any widget is built, so errors logged while loading sprites are caught too.
    LogCapture capture(false);
    // The reference size equals the screen size, so the scale is 1 and canvas units are pixels.
    // The pixel checks at the end depend on this.
    s.canvas->AddComponent<CanvasScaler>().SetSettings(
        {.uiScaleMode = ScaleMode::ScaleWithScreenSize, .referenceResolution = {540, 960}});
    Gallery g(s);
    GameObject& root = *s.canvas;

    // Created first, so the siblings that follow are drawn over it.
    GameObject& background = CreateUiObject("Background", &root);
    Rt(background).StretchToParent();
    background.AddComponent<Image>().setColor(Hex("#e8f5e9"));

    GameObject& bar = g.Place(root, "TopBar", 0, 0, 540, 84);
    bar.AddComponent<Image>().setColor(Hex("#43a047"));
    g.Label(g.Place(bar, "Title", 24, 10, 400, 64), "Tessel widgets", 30, Color::White(),
            TextAnchor::MiddleLeft, true);
    GameObject& star = g.Place(bar, "Star", 470, 18, 48, 48);
    g.Sprite(star, "ui/star", Color::White(), ImageType::Simple);

    // Buttons: normal, pressed (held below), not interactable.
    GameObject& buttons = g.Card(root, "Buttons", 100, 120, "BUTTONS");
    // Three buttons of 140 with gaps of 16 run from 24 to 476, leaving the same 24 on the right of
    // the card.
    g.MakeButton(buttons, "BtnPlay", 24, 50, 140, "#43a047", "Play");
    Button& shop = g.MakeButton(buttons, "BtnShop", 180, 50, 140, "#fb8c00", "Shop");
    Button& locked = g.MakeButton(buttons, "BtnLocked", 336, 50, 140, "#42a5f5", "Locked");
    locked.setInteractable(false);

    // Toggles in a group, and a slider.
    GameObject& toggles = g.Card(root, "Toggles", 236, 180, "TOGGLES AND SLIDER");
    // Holds only the ToggleGroup and draws nothing. The toggles are not its children but join
    // through the pointer they are given.
    GameObject& tabs = g.Place(toggles, "Tabs", 0, 0, 10, 10);
    auto& group = tabs.AddComponent<ToggleGroup>();
    g.MakeToggle(toggles, "Day", 24, 52, "Day", &group);
    Toggle& week = g.MakeToggle(toggles, "Week", 176, 52, "Week", &group);
    g.MakeToggle(toggles, "Month", 328, 52, "Month", &group);
    // Turned on after all three have joined, so the group knows the others when it enforces a
    // single choice.
    week.setIsOn(true);
    g.MakeSlider(toggles, 24, 110, 360, 0.6f);
    // Fixed text, not bound to the slider. Change it together with the 0.6 above.
    g.Label(g.Place(toggles, "Value", 400, 106, 80, 44), "60%", 22, Hex("#37474f"),
            TextAnchor::MiddleRight, true);

    // Fills: a progress bar and a radial ring.
    GameObject& fills = g.Card(root, "Fills", 432, 150, "FILLED IMAGES");
    GameObject& barBack = g.Place(fills, "BarBack", 24, 60, 300, 24);
    g.Sprite(barBack, "ui/track", Hex("#cfd8dc"));
    // A sliced bar sized to the progress keeps its round ends at any value.
    GameObject& barFill = CreateUiObject("BarFill", &barBack);
    // Anchors from 0 to 0.7 of a 300 wide track give a fill of 210. The zero size delta below adds
    // nothing to that span.
    Rt(barFill).SetAnchors({0, 0}, {0.7f, 1});
    Rt(barFill).setSizeDelta({0, 0});
    g.Sprite(barFill, "ui/track", Hex("#ffb300"));
    g.Label(g.Place(fills, "BarText", 24, 90, 300, 30), "Growing: 70%", 18, Hex("#37474f"),
            TextAnchor::MiddleLeft);
    GameObject& ringBack = g.Place(fills, "RingBack", 380, 40, 96, 96);
    g.Sprite(ringBack, "ui/ring", Hex("#e0e0e0"), ImageType::Simple);
    // Same place and size as the grey ring and created after it, so the coloured arc covers it and
    // the rest stays grey.
    GameObject& ring = g.Place(fills, "Ring", 380, 40, 96, 96);
    auto& radial = g.Sprite(ring, "ui/ring", Hex("#26a69a"), ImageType::Filled);
    radial.fillMethod = FillMethod::Radial360;
    radial.fillOrigin = int(Origin360::Top);
    // 0.65 of a full turn is an arc of 234 degrees, starting at the top.
    radial.setFillAmount(0.65f);
    g.Label(ring, "65%", 20, Hex("#26a69a"), TextAnchor::MiddleCenter, true);

    // A masked list, a faded group, a raw texture and text.
    GameObject& more = g.Card(root, "More", 598, 340, "MASK, GROUP, RAW IMAGE, TEXT");
    GameObject& viewport = g.Place(more, "Viewport", 24, 50, 220, 130);
    viewport.AddComponent<Image>().setColor(Hex("#eceff1"));
    viewport.AddComponent<RectMask>();
    for (int i = 0; i < 5; ++i) {
        // Rows start 44 apart at 8, 52, 96, 140 and 184 in a viewport 130 high. The third is cut
        // by 4 units and the last two lie wholly outside, which shows the mask at work.
        GameObject& row = g.Place(viewport, "Row" + std::to_string(i), 8, 8.f + 44 * i, 204, 38);
        g.Sprite(row, "ui/button", i % 2 ? Hex("#90caf9") : Hex("#a5d6a7"));
        g.Label(g.Place(row, "Text", 12, 0, 180, 34), "Item " + std::to_string(i + 1), 18,
                Hex("#263238"), TextAnchor::MiddleLeft);
    }
    GameObject& faded = g.Place(more, "Faded", 260, 50, 216, 60);
    // The alpha is set on the group alone; the button picture and its text fade with it while
    // keeping their own full colours.
    faded.AddComponent<CanvasGroup>().setAlpha(0.45f);
    g.Sprite(faded, "ui/button", Hex("#8e24aa"));
    g.Label(g.Place(faded, "Text", 0, 0, 216, 54), "alpha 0.45", 20, Color::White(),
            TextAnchor::MiddleCenter, true);

    // The pixel image from the engine namespace, not the UI component of the same name.
    engine::Image gradient(64, 8);
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 8; ++y)
            gradient.SetPixel(x, y, {uint8_t(255 - x * 3), uint8_t(120 + x * 2), 200, 255});
    }
    GameObject& raw = g.Place(more, "Raw", 260, 122, 216, 58);
    raw.AddComponent<RawImage>().texture = s.renderer->CreateTexture(gradient);
    g.Label(raw, "RawImage", 18, Color::White(), TextAnchor::MiddleCenter, true);

    GameObject& words = g.Place(more, "Words", 24, 196, 452, 130);
    // One text covers accented letters, a line break, colour, bold and size tags, and wrapping
    // within 452 units.
    Text& text = g.Label(words,
                         "Bản đồ :  Nhỏ/Vừa/Lớn\n<color=#e53935>Hot</color> <b>deal</b>: "
                         "<size=26>big</size> savings on seeds, wrapped across lines when "
                         "they do not fit.",
                         20, Hex("#37474f"), TextAnchor::UpperLeft);
    text.setWrap(true);

    // Lays everything out, so that the button's centre can be found on screen.
    s.Frame();
    // Hold the shop button down for its pressed tint.
    auto centre = UiTestDriver::ScreenCentre(shop.gameObject());
    // Stops here if there is no centre, because the next line dereferences it.
    ASSERT_TRUE(centre);
    s.driver.Press(*centre);
    // The button is never released, so the saved picture shows it held down. The extra frames give
    // its tint time to appear.
    s.driver.Frames(10);
    EXPECT_TRUE(shop.IsPressed());
    s.Save("gallery");

    EXPECT_EQ(week.isOn(), true);
    EXPECT_EQ(group.ActiveToggles().size(), 1u);
    // A lower bound, so adding widgets does not break the test but losing many of them does.
    EXPECT_GE(s.ui->lastDrawnGraphics(), 40);
    for (const auto& line : capture.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    // The background shows where nothing else is, the bar where it is.
    EXPECT_EQ(s.Pixel(5, 950), (Rgba8{0xe8, 0xf5, 0xe9, 255}));
    EXPECT_EQ(s.Pixel(5, 5), (Rgba8{0x43, 0xa0, 0x47, 255}));
}

}  // namespace
}  // namespace engine::ui
