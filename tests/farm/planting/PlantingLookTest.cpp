/*
 * Renders the planting screens and checks what ends up on them, by sampling single pixels for a
 * card's navy, by counting the shown cards and by reading the toast. The screen tests share one
 * rhythm: show or switch, let requests and motion settle, save a picture, then assert. Pixel
 * checks depend on fixed positions in the frame, so a change of layout moves the points they must
 * sample.
 */
#include <gtest/gtest.h>

#include "PlantingFixture.h"
#include "farm/board/UIItemCardFull.h"
#include "farm/planting/PlantingViews.h"

namespace plantingtest {
namespace {

class PlantingLookTest : public PlantingTest {
protected:
    void SetUp() override { SetUpScreens(true); }

    // The card panel's navy at the centre of a card's top band (540 x 960 frame).
    ::testing::AssertionResult Navy(int x, int y) {
        // The wanted colour holds channels from 0 to 1, so they are scaled by 255 and cut to whole
        // bytes; the 12 passed to Near leaves room for that rounding and for blending.
        const auto p = Pixel(x, y);
        const auto want = UIItemCardFull::colorActive;
        const bool near = gametest::Near(
            p,
            {static_cast<std::uint8_t>(want.r * 255), static_cast<std::uint8_t>(want.g * 255),
             static_cast<std::uint8_t>(want.b * 255), 255},
            12);
        // The sampled colour is attached to success as well as failure, because
        // EXPECT_FALSE(Navy(...)) prints the message of a success.
        auto result = near ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
        return result << "card navy at " << x << "," << y << ": " << int(p.r) << "," << int(p.g)
                      << "," << int(p.b);
    }
};

TEST_F(PlantingLookTest, EveryPlantingPictureLoads) {
    for (const char* path :
         {PlantingViews::kLandPlot, PlantingViews::kButtonBlack, PlantingViews::kIconPlant,
          PlantingViews::kIconTree, PlantingViews::kIconPin, PlantingViews::kNoHere,
          PlantingViews::kMaterialSoon, PlantingViews::kClaimGift}) {
        EXPECT_NE(sprites->Get(path), nullptr) << path;
    }
}

TEST_F(PlantingLookTest, TheAssetsScreenListsLandsPlantsTreesAndSunflowers) {
    assets->Show(false, "", "");
    SettleAll();
    Save("assets_lands");
    EXPECT_TRUE(Navy(140, 215)) << "the first land card";
    EXPECT_EQ(Shown<UIItemLandSetup>(*assets).size(), 6u);

    assets->OnBtnToggle(UIScreenCreateFarm::kTabPlants);
    SettleAll();
    Save("assets_plants");
    EXPECT_FALSE(Shown<UIItemPlantSetup>(*assets).empty());

    assets->OnBtnToggle(UIScreenCreateFarm::kTabMotherTrees);
    SettleAll();
    Save("assets_mother_trees");
    auto trees = Shown<UIItemPlantSetup>(*assets);
    // Without this check an empty tab would pass, since the loop below would have nothing to test.
    ASSERT_FALSE(trees.empty());
    for (auto* tree : trees)
        EXPECT_TRUE(tree->PictureShown()) << tree->data.iconUrl;

    assets->OnBtnToggle(UIScreenCreateFarm::kTabSunflowers);
    SettleAll();
    Save("assets_sunflowers");
    EXPECT_EQ(Shown<UIItemSunFlowerSetup>(*assets).size(), 3u) << "the assets copy lists all";

    assets->OnBtnToggle(UIScreenCreateFarm::kTabMaterials);
    test->Run(0.5);
    Save("assets_materials_soon");
    EXPECT_EQ(ToastText(), "Material Inventory is coming soon!");
}

TEST_F(PlantingLookTest, TheClaimCard) {
    // The land goes before the screen is shown, so the list is built without it. A single card
    // then sits at x 270, half of the 540 wide frame, and x 140, where the first land card is
    // otherwise found, must stay bare.
    RemoveDefaultLand();
    assets->Show(false, "", "");
    SettleAll();
    Save("assets_claim_card");
    EXPECT_TRUE(Navy(270, 215)) << "the claim card, centred";
    EXPECT_FALSE(Navy(140, 215)) << "no other land";
}

TEST_F(PlantingLookTest, CreateFarmStepTwoShowsTheChosenLand) {
    root->ShowCreateFarm("61099001");
    SettleAll();
    Save("create_farm_step2");
    EXPECT_TRUE(createFarm->uiItemLandSetupChange->gameObject().activeSelf());
    EXPECT_TRUE(Navy(140, 200)) << "the chosen land's card over the list";
    // Going back to the choice of land must also hide the chosen land's card, which step two had
    // placed over the list.
    createFarm->ChangeLand();
    SettleAll();
    Save("create_farm_step1");
    EXPECT_FALSE(createFarm->uiItemLandSetupChange->gameObject().activeSelf());
}

TEST_F(PlantingLookTest, AnEmptyChooser) {
    chooser->Show();
    SettleAll();
    // The empty reply is handed in directly, after the chooser's own requests have settled, so
    // that no later answer fills the list again.
    chooser->LoadChoseLands(R"({"status":0,"data":{"farm":[],"avaiableSlots":[]}})");
    test->Run(0.5);
    Save("chooser_empty");
    EXPECT_TRUE(chooser->noHere->activeSelf());
    EXPECT_FALSE(Navy(140, 215)) << "no card drawn";
}

}  // namespace
}  // namespace plantingtest
