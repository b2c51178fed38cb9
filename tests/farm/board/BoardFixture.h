#pragma once
// The farm board headless: the stand-in services over loopback HTTPS, a test engine on a hand-
// stepped clock whose HTTP client trusts their certificate, a UI root with the toast, the loading
// overlay and the confirm popup, the effect spawner, the resource registry and the board itself,
// on a canvas laid out like the app's. With `draw`, an offscreen renderer so frames can be saved
// under $TESSEL_ARTIFACTS_DIR/farm/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/effects/VFXSpawner.h"
#include "core/effects/VfxTemplates.h"
#include "core/foundation/EventDispatcher.h"
#include "core/net/BackendFixture.h"
#include "core/net/Config.h"
#include "core/player/DateTime.h"
#include "core/player/ServerTime.h"
#include "core/player/UserModel.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Wiring.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "farm/board/FarmBoardView.h"
#include "farm/board/UIScreenFarm.h"
#include "support/PhoneScreen.h"

namespace boardtest {

using Json = nlohmann::ordered_json;

// The server clock of every test, the stand-in's start: 2021-10-05 09:59:00 UTC.
inline DateTime Now0() {
    return *DateTime::ParseIso8601("2021-10-05T09:59:00");
}
// A date text `seconds` from Now0, in the backend's form.
inline std::string At(double seconds) {
    return Now0().AddSeconds(seconds).ToIsoString();
}

// A planted farm record; `edit` changes it.
inline Json Farm(const std::string& id, const std::string& stage,
                 const std::function<void(Json&)>& edit = {}) {
    Json record = {{"_id", id},
                   {"plantId", 20001234},
                   {"plant",
                    {{"type", 1},
                     {"iconUrl", ""},
                     {"farmConfig", {{"le", 20}, {"hours", 4}}},
                     {"stats", {{"type", "fire"}}}}},
                   {"land", {{"x", 3}, {"y", -2}}},
                   {"stage", stage},
                   {"totalHarvest", 0},
                   {"hasSynergy", false},
                   {"hasCrow", false},
                   {"needWater", false},
                   {"activeTools", Json::array()},
                   {"startTime", At(-3600)},
                   {"harvestTime", At(5400)},
                   {"pausedTime", nullptr},
                   {"cancelAt", nullptr}};
    if (edit) edit(record);
    return record;
}

inline std::string Reply(const Json& data, std::optional<int> total = std::nullopt,
                         int status = 0) {
    Json reply = {{"status", status}, {"data", data}};
    if (total) reply["total"] = *total;
    return reply.dump();
}

// The demo page: a card in every stage, a crow, thirsty land, LE to harvest, a sunflower and an
// empty slot.
inline Json DemoPage() {
    return Json::array({
        Farm("f-slot", "new", [](Json& r) { r.erase("plant"); }),
        Farm("f-cancel", "cancelled", [](Json& r) { r["plantId"] = 20031117; }),
        Farm("f-harvest", "farming",
             [](Json& r) {
                 r["totalHarvest"] = 120;
                 r["activeTools"] = {{{"type", "POT"}, {"id", 1}, {"count", 2}},
                                     {{"type", "WATER"}, {"id", 3}, {"count", 4}}};
             }),
        Farm("f-crow", "paused",
             [](Json& r) {
                 r["hasCrow"] = true;
                 r["plantId"] = 30000007;
                 r["pausedTime"] = At(-60);
                 r["harvestTime"] = At(3540);
                 r["cancelAt"] = At(86400 * 2 + 3661);
             }),
        Farm("f-new", "new",
             [](Json& r) {
                 r["startTime"] = nullptr;
                 r["harvestTime"] = nullptr;
             }),
        Farm("f-thirsty", "farming",
             [](Json& r) {
                 r["needWater"] = true;
                 r["plantId"] = 10000004;
                 r["hasSynergy"] = true;
                 r["plant"]["stats"]["type"] = "water";
                 r["activeTools"] = {{{"type", "POT"}, {"id", 1}, {"count", 1}}};
             }),
        Farm("f-sun", "farming",
             [](Json& r) {
                 r["plant"].erase("stats");
                 r["plant"]["sunflowerId"] = 2;
                 r["totalHarvest"] = 30;
             }),
    });
}

class BoardTest : public nettest::BackendTest {
protected:
    void SetUp() override { SetUpBoard(false); }

    void SetUpBoard(bool draw) {
        nettest::BackendTest::SetUp();
        if (HasFatalFailure()) return;
        ui = &engine::ui::UiSystem::Current();
        if (draw) {
            auto phone = gametest::DrawOffscreen(*test, *ui, [] { return AppLook::kMint; });
            renderer = std::move(phone.renderer);
            sprites = std::move(phone.sprites);
        } else {
            ui->SetScreenSize(gametest::kPhoneScreen);
        }
        ServerTime::InitTimeServer(Now0());
        auto& canvas = gametest::MakeAppCanvas("UIMain");
        canvas.SetActive(false);
        ResourcesController::Instance();
        if (sprites) {
            spawner = &vfx_templates::BuildVfxSpawner(&canvas, *sprites);
        } else {
            spawner = &vfx_templates::BuildVfxSpawner(&canvas);
        }
        board = &FarmBoardView::BuildFarmBoard(canvas);
        toast = &AppViews::BuildNotice(canvas);
        confirm = &AppViews::BuildNotifyConfirm(canvas);
        loading = &AppViews::BuildLoadingOverlay(canvas);
        root = &canvas.AddComponent<UIMain>();
        root->uiToast = toast;
        root->loading = loading;
        root->uiNotifyConfirm = confirm;
        canvas.SetActive(true);
        LogInDemo();
    }

    void TearDown() override {
        EXPECT_EQ(log.Count(engine::Wiring::kNotWired), 0) << "the board's builder missed a field";
        if (ui) gametest::DetachScreen(*ui);
        engine::Time::setTimeScale(1);
        nettest::BackendTest::TearDown();
    }

    // The board shown, its three requests answered (or failed), the frames settled.
    void ShowBoard() {
        board->Show();
        Settle();
    }
    // The page laid out from a reply, as if the stand-in had sent it at Now0 (its dates count from
    // there): the frames spent waiting on the network before must not move the countdowns.
    void LayOut(const Json& page, std::optional<int> total = 7) {
        ServerTime::InitTimeServer(Now0());
        board->LoadFarms(Reply(page, total));
        Frames(2);
    }
    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            test->Frame(dt);
    }
    void Run(double seconds) { test->Run(seconds); }
    double Now() { return test->clock().Now(); }

    UIItemCardFull& Card(int index) { return *board->uiItemCardFullList.at(index); }
    UIItemCardFull* CardOf(const std::string& id) { return board->CardOfFarm(id); }
    std::string ToastText() const {
        return toast->gameObject().activeSelf() && toast->txtDes ? toast->txtDes->text() : "";
    }
    void DismissToast() { toast->gameObject().SetActive(false); }
    std::vector<std::string> BoardPaths() {
        std::vector<std::string> paths;
        for (const auto& entry : Requests())
            paths.push_back(entry.method + " " + entry.path);
        return paths;
    }

    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("farm"), name);
    }

    engine::ui::UiSystem* ui = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    UIMain* root = nullptr;
    UINotice* toast = nullptr;
    UINotifyConfirm* confirm = nullptr;
    engine::GameObject* loading = nullptr;
    VFXSpawner* spawner = nullptr;
    UIScreenFarm* board = nullptr;
};

}  // namespace boardtest
