#pragma once
// The planting screens headless against the stand-in services over loopback HTTPS, on the test
// clock: the UI root with the farm board, the slot chooser and the three copies of the planting
// and assets screen installed as the start scene installs them, the toast, the confirm popup and
// the loading overlay. With `draw`, an offscreen renderer so frames can be saved under
// $TESSEL_ARTIFACTS_DIR/planting/.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/VfxTemplates.h"
#include "core/net/BackendFixture.h"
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
#include "engine/ui/UiTestDriver.h"
#include "farm/board/FarmBoardView.h"
#include "farm/board/UIScreenFarm.h"
#include "farm/planting/PlantingInstaller.h"
#include "farm/planting/UIItemChoseLand.h"
#include "farm/planting/UIItemLandSetup.h"
#include "farm/planting/UIItemPlantSetup.h"
#include "farm/planting/UIItemSunFlowerSetup.h"
#include "farm/planting/UIScreenChoseLand.h"
#include "farm/planting/UIScreenCreateFarm.h"
#include "services/World.h"
#include "support/PhoneScreen.h"

namespace plantingtest {

using Json = nlohmann::ordered_json;

class PlantingTest : public nettest::BackendTest {
protected:
    void SetUp() override { SetUpScreens(false); }

    void SetUpScreens(bool draw) {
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
        auto& canvas = gametest::MakeAppCanvas("UIMain");
        canvas.SetActive(false);
        ResourcesController::Instance();
        if (sprites) {
            vfx_templates::BuildVfxSpawner(&canvas, *sprites);
        } else {
            vfx_templates::BuildVfxSpawner(&canvas);
        }
        root = &canvas.AddComponent<UIMain>();
        board = &FarmBoardView::BuildFarmBoard(canvas);
        root->uiScreenFarm = board;
        PlantingInstaller::Install(*root, canvas);
        toast = &AppViews::BuildNotice(canvas);
        confirm = &AppViews::BuildNotifyConfirm(canvas);
        root->uiToast = toast;
        root->loading = &AppViews::BuildLoadingOverlay(canvas);
        root->uiNotifyConfirm = confirm;
        canvas.SetActive(true);
        LogInDemo();
        chooser = root->uiScreenChoseLand.get();
        addPlant = root->uiScreenAddPlant.get();
        assets = root->uiScreenAssets.get();
        createFarm = root->uiScreenCreateFarm.get();
    }

    void TearDown() override {
        EXPECT_EQ(log.Count(engine::Wiring::kNotWired), 0) << "a builder missed a field";
        if (ui) gametest::DetachScreen(*ui);
        engine::Time::setTimeScale(1);
        nettest::BackendTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            test->Frame();
    }
    // Requests answered, and the staggered cards grown in.
    void SettleAll() {
        ASSERT_TRUE(Settle());
        test->Run(1);
        ASSERT_TRUE(Settle());
    }
    void Save(const std::string& name) {
        gametest::SaveFrame(renderer.get(), gametest::ArtifactsFolder("planting"), name);
    }
    std::string ToastTitle() const {
        return toast->gameObject().activeSelf() && toast->txtTitle ? toast->txtTitle->text() : "";
    }
    std::string ToastText() const {
        return toast->gameObject().activeSelf() && toast->txtDes ? toast->txtDes->text() : "";
    }
    void DismissToast() { toast->gameObject().SetActive(false); }

    // "METHOD path?query" of each request since the last ClearLog.
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const auto& entry : Requests())
            lines.push_back(entry.method + " " + entry.path +
                            (entry.query.empty() ? "" : "?" + entry.query));
        return lines;
    }
    // The body of the last request to `path`.
    std::string BodyOf(const std::string& path) {
        std::string body;
        for (const auto& entry : Requests())
            if (entry.path == path) body = entry.body;
        return body;
    }
    void ClearLog() { server->requests().Clear(); }

    // The cards of a kind shown on a screen's list, in list order.
    template <class Card>
    std::vector<Card*> Shown(UIScreenCreateFarm& screen) {
        std::vector<Card*> cards;
        if (!screen.contentList) return cards;
        for (auto* child : screen.contentList->gameObject().children()) {
            if (!child->activeSelf()) continue;
            if (auto* card = child->GetComponent<Card>()) cards.push_back(card);
        }
        return cards;
    }
    std::vector<UIItemChoseLand*> Places() {
        std::vector<UIItemChoseLand*> cards;
        for (auto& card : chooser->uiItemCardFullList)
            if (card && card->gameObject().activeSelf()) cards.push_back(card.get());
        return cards;
    }
    template <class F>
    void EditDemo(F edit) {
        server->backend().WithWorld([&](services::World& world) {
            edit(*world.FindPlayer("demo"));
            return 0;
        });
    }

    // The board shows a card of the plant `plantId` on some page; it is left on that page.
    bool BoardShowsPlant(std::int64_t plantId) {
        for (int page = 0; page < std::max(board->uiPage->GetTotalPage(), 1); ++page) {
            if (page != board->GetOffsetPage()) {
                board->SetOffsetPage(page);
                board->RequestLoadFarms();
                SettleAll();
            }
            for (auto& card : board->uiItemCardFullList) {
                if (card->gameObject().activeSelf() && card->HasRecord() &&
                    card->data->plantId == plantId) {
                    return true;
                }
            }
        }
        return false;
    }
    // The demo player without the starter land (and its farms).
    void RemoveDefaultLand() {
        EditDemo([](services::Player& demo) {
            std::erase_if(demo.farms, [](const services::Farm& farm) { return farm.landId == 0; });
            std::erase_if(demo.lands,
                          [](const services::Land& land) { return land.isDefaultLand; });
        });
    }
    engine::Rgba8 Pixel(int x, int y) { return renderer->ReadPixels().PixelBytesAt(x, y); }

    engine::ui::UiSystem* ui = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SpriteCache> sprites;
    UIMain* root = nullptr;
    UIScreenFarm* board = nullptr;
    UINotice* toast = nullptr;
    UINotifyConfirm* confirm = nullptr;
    UIScreenChoseLand* chooser = nullptr;
    UIScreenCreateFarm* addPlant = nullptr;
    UIScreenCreateFarm* assets = nullptr;
    UIScreenCreateFarm* createFarm = nullptr;
};

}  // namespace plantingtest
