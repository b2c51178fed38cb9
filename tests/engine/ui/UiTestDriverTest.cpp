/*
 * Tests that the UI test driver clicks an object given by path or by bare name, and that it
 * refuses with a reason when a player could not click it. Each test builds a scene with one button
 * on a full-screen panel and counts the clicks that arrive.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiScene;

struct DriverScene : UiScene {
    DriverScene() : UiScene(240, 320, false) {
        panel = &Box("Panel", {0, 0, 240, 320});
        GameObject& play = Box("BtnPlay", {20, 20, 100, 50}, panel);
        play.AddComponent<Image>();
        // The listener keeps a pointer to this scene, so a DriverScene must stay where it was
        // built and not be copied or moved.
        play.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        // A label on the button is part of it, not a cover.
        Box("Label", {10, 10, 80, 30}, &play).AddComponent<Text>().setText("Play");
        Frame();
    }
    GameObject* panel = nullptr;
    int clicks = 0;
};

TEST(UiTestDriverTest, ClickNamedByPathOrName) {
    DriverScene s;
    auto result = s.driver.ClickNamed("Canvas/Panel/BtnPlay");
    EXPECT_TRUE(result) << result;
    EXPECT_EQ(s.clicks, 1);
    EXPECT_TRUE(s.driver.ClickNamed("BtnPlay"));
    EXPECT_EQ(s.clicks, 2);
}

TEST(UiTestDriverTest, ClickNamedFailsLoudlyWithoutClicking) {
    struct Case {
        const char* name;
        void (*setUp)(DriverScene&);
        const char* target;
        const char* message;
    };
    const Case cases[] = {
        {"missing", [](DriverScene&) {}, "Canvas/Panel/BtnQuit", "no object named"},
        {"inactive", [](DriverScene& s) { s.panel->SetActive(false); }, "BtnPlay", "is not active"},
        {"faded out", [](DriverScene& s) { s.panel->AddComponent<CanvasGroup>().setAlpha(0); },
         "BtnPlay", "alpha 0"},
        {"covered",
         [](DriverScene& s) {
             // Without a parent the popup goes on the canvas itself, after the panel, and its
             // image spans the whole screen, so it lies over the button.
             s.Box("Popup", {0, 0, 240, 320}).AddComponent<Image>();
         },
         "BtnPlay", "covered by 'Canvas/Popup'"},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so one setup cannot affect the next. The log capture starts
        // after the setup and sees only what the click logs.
        DriverScene s;
        c.setUp(s);
        LogCapture capture;
        auto result = s.driver.ClickNamed(c.target);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.name << ": " << result;
        EXPECT_TRUE(capture.Contains(c.message)) << c.name;
        EXPECT_EQ(s.clicks, 0) << c.name;
    }
}

}  // namespace
}  // namespace engine::ui
