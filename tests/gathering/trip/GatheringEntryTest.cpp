// The farm side's way in: the board's gathering button opens the entry screen of the start scene,
// whose controls start a trip, open the launcher's popup (its Vietnamese texts drawn in the
// bundled font) and go back to the board; the launcher scene loads the chosen game and goes home.
#include <gtest/gtest.h>

#include "core/net/SavedLogin.h"
#include "core/player/UserModel.h"
#include "core/startup/LoginScene.h"
#include "core/startup/UIMain.h"
#include "core/ui/AppUiTesting.h"
#include "core/ui/CurrentScreen.h"
#include "core/ui/UINotice.h"
#include "engine/base/Random.h"
#include "engine/storage/MemorySecretStore.h"
#include "farm/board/UIScreenFarm.h"
#include "gathering/trip/RouteMapScene.h"
#include "gathering/trip/launcher/MiniGameController.h"
#include "gathering/trip/launcher/MiniGameData.h"
#include "gathering/trip/launcher/MiniGameScene.h"
#include "gathering/trip/launcher/UIPopupInfoMiniGame.h"
#include "gathering/trip/launcher/UIScreenGathering.h"
#include "support/TestFiles.h"

namespace {

// Each test starts on the farm board of a freshly loaded Login scene. The constructor installs the
// stores, registers the scenes, then loads; the destructor undoes this in an order that matters.
class GatheringEntryTest : public ::testing::Test {
protected:
    GatheringEntryTest() : app(true), preferences(gametest::TempPath("gathering-entry.json")) {
        preferences.DeleteAll();
        // SavedLogin is given pointers to this fixture's members, so they go in before the Login
        // scene loads and come out again in the destructor.
        SavedLogin::UseStores(&preferences, &secrets);
        auto& scenes = app.test.engine().scenes();
        scenes.Register("Login", [](engine::Scene&) { BuildLoginScene(); });
        // A counter stands in for the route map, so a test sees that the trip was requested
        // without building it.
        scenes.Register(Dravik::Tessel::kRouteMapScene, [this](engine::Scene&) { ++tripLoads; });
        scenes.Register(MiniGameController::kSceneName,
                        [](engine::Scene&) { BuildMiniGameScene(); });
        scenes.LoadSceneNow("Login");
        // Read only after the scene load, which creates the instance. It is not refreshed later,
        // so a test that leaves the Login scene must go through UIMain::Instance instead.
        root = UIMain::Instance.get();
        app.Run(1);
        // The player as the loading screen leaves them: on the farm board.
        root->ShowFarmBoard(false);
        app.Run(0.5);
    }
    ~GatheringEntryTest() override {
        // The scenes go while the stores are still installed. The pointers are cleared next,
        // because preferences and secrets are destroyed right after this body, before app.
        app.test.engine().scenes().DestroyAll();
        SavedLogin::UseStores(nullptr, nullptr);
        std::filesystem::remove(preferences.File());
    }

    UIScreenGathering& screen() { return *root->uiScreenGathering; }
    // Takes null as not shown, and an active object under an inactive parent as not shown either.
    bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Without a backend the board's requests toast their failure; the pictures leave it out.
    void Save(const std::string& name) {
        if (root->uiToast) root->uiToast->gameObject().SetActive(false);
        app.Frame();
        app.Save(name);
    }
    void Click(const char* name) {
        const auto result = app.driver.ClickNamed(name);
        EXPECT_TRUE(result) << name << ": " << result.message;
        // Gives the screen time to react, so callers can check the result straight after the
        // click.
        app.Run(0.6);
    }

    apptest::AppUi app;
    engine::Preferences preferences;
    engine::MemorySecretStore secrets;
    UIMain* root = nullptr;
    int tripLoads = 0;
};

TEST_F(GatheringEntryTest, TheBoardsButtonOpensTheEntryScreenAndBackReturns) {
    ASSERT_NE(root->uiScreenGathering.get(), nullptr);
    // Set before the screen opens, and above 999 so that the thousands separator is tested too.
    Dravik::Tessel::UserModel::Instance().SetUserLE(1234);
    ASSERT_TRUE(Shown(root->uiScreenFarm.get()));
    Click("BtnGathering");
    EXPECT_TRUE(Shown(&screen()));
    EXPECT_FALSE(Shown(root->uiScreenFarm.get()));
    app.Run(1.5);
    EXPECT_EQ(screen().txtLe->text(), "1,234") << "counted up to the balance";
    EXPECT_NEAR(screen().cvComingSoon->alpha(), 1, 1e-3);
    EXPECT_NEAR(screen().rectHeader->anchoredPosition().y, 0, 1e-3);
    Save("gathering_entry_screen");

    // The full path selects the back button in this screen's header.
    Click("UIMain/UIScreenGathering/Header/Bar/BtnBack");
    EXPECT_FALSE(Shown(&screen()));
    EXPECT_TRUE(Shown(root->uiScreenFarm.get()));
}

TEST_F(GatheringEntryTest, TheTripControlLoadsTheRouteMap) {
    root->ShowGathering();
    app.Run(0.6);
    Click("BtnTrip");
    EXPECT_EQ(tripLoads, 1);
}

TEST_F(GatheringEntryTest, TheLauncherPopupShowsItsTextsAndPlays) {
    root->ShowGathering();
    app.Run(0.6);
    Click("BtnMiniGames");
    // The popup belongs to the Login scene, so it is not touched after BtnPlay replaces that
    // scene.
    auto& popup = *screen().uiPopupInfo;
    ASSERT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.data.size(), 6u) << "all six settings keys";
    EXPECT_EQ(popup.txtMiniGameFirst->text(), "- Chặt cây");
    EXPECT_EQ(popup.txtMiniGameDropRate->text(), "- Câu cá , Chặt cây , Đào vàng");
    EXPECT_EQ(popup.txtDropRateArr[0]->text(), "- Câu cá : 30%");
    EXPECT_EQ(popup.txtDropRateArr[4]->text(), "- Event Xấu : 10%");
    Save("gathering_launcher_popup");

    Click("BtnPlay");
    app.Run(0.2);
    // The choice crosses the scene change in static data: 1 is the game shown above as "- Chặt
    // cây", and the launcher turns it into "Gathering".
    EXPECT_EQ(MiniGameData::MiniGame, 1);
    EXPECT_EQ(MiniGameData::RateEventBad, 10);
    auto* launcher = MiniGameController::Instance.get();
    ASSERT_NE(launcher, nullptr) << "the launcher scene is loaded alone";
    EXPECT_EQ(launcher->CurMiniGame, "Gathering");
    // This fixture registers no game scenes, so the failed load's log line proves which one the
    // launcher asked for.
    EXPECT_TRUE(app.log.Contains("no scene named 'Gathering'"));

    app.Run(0.5);
    Click("BtnExitHome");
    app.Run(0.2);
    EXPECT_EQ(MiniGameController::Instance.get(), nullptr);
    EXPECT_NE(UIMain::Instance.get(), nullptr) << "home again";
}

TEST_F(GatheringEntryTest, TheFirstGameTextFollowsItsSetting) {
    struct Case {
        const char* first;
        const char* shown;
        const char* scene;
    };
    auto& popup = *screen().uiPopupInfo;
    popup.txtMiniGameFirst->setText("before");
    // The order matters: "5" has no text of its own and keeps "- Đào vàng" from the "2" before it.
    // Placed first, it would still show "before".
    for (const Case& row :
         {Case{"0", "- Câu cá", "Fishing"}, Case{"2", "- Đào vàng", "Mining"},
          Case{"5", "- Đào vàng", "Mining"}, Case{"1", "- Chặt cây", "Gathering"}}) {
        SCOPED_TRACE(row.first);
        // Fresh defaults for each row, so only the two settings below differ.
        auto settings = UIScreenGathering::DefaultLauncherSettings();
        settings["minigameFirst"] = row.first;
        // An empty rate leaves just the percent sign, where "10" gives "10%", and InitData must
        // accept it as well.
        settings["ratioEventBad"] = "";
        popup.Show(settings);
        EXPECT_EQ(popup.txtMiniGameFirst->text(), row.shown) << "5 keeps the text before";
        EXPECT_EQ(popup.txtDropRateArr[4]->text(), "- Event Xấu : %");
        // Reads what Show has just stored in the popup, so it has to follow that call.
        MiniGameData::InitData(popup.data);
        EXPECT_EQ(MiniGameController::GameScene(MiniGameData::MiniGame), std::string(row.scene));
    }
}

TEST(MiniGameController, NextGameUnloadsTheGameAndDrawsOneOfThree) {
    gametest::AppScreen app("gathering", false);
    // A fixed seed makes the twelve draws the same on each run.
    engine::Random::Shared().Seed(7);
    auto& scenes = app.test.engine().scenes();
    std::vector<std::string> loads;
    for (const char* name : {"Fishing", "Gathering", "Mining"})
        scenes.Register(name, [&loads, name](engine::Scene&) { loads.push_back(name); });
    scenes.Register(MiniGameController::kSceneName, [](engine::Scene&) { BuildMiniGameScene(); });
    // Static, so an earlier test may have left another value; 0 makes the launcher open with
    // "Fishing".
    MiniGameData::MiniGame = 0;
    scenes.LoadSceneNow(MiniGameController::kSceneName);
    app.Run(0.1);
    ASSERT_EQ(loads, std::vector<std::string>{"Fishing"});
    auto& launcher = *MiniGameController::Instance;
    for (int i = 0; i < 12; ++i) {
        launcher.NextGame();
        app.Run(0.05);
        // A game that was not unloaded would raise this to 3 on the first pass.
        EXPECT_EQ(scenes.loadedScenes().size(), 2u) << "the launcher and one game";
        EXPECT_EQ(launcher.CurMiniGame, MiniGameController::GameScene(MiniGameData::MiniGame));
    }
    // One opening load plus twelve draws. Drawing the same game twice running still counts, as it
    // is unloaded and loaded anew.
    EXPECT_EQ(loads.size(), 13u);
}

}  // namespace
