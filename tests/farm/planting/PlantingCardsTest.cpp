/*
 * Checks how single land, plant and sunflower cards look, without loading a list. Each test builds
 * a JSON record, converts it to the record type the screens use, and lays a card from the screen's
 * prefab into its list. The copy of the screen and the record's status together decide which
 * buttons and labels appear. Cards are added and not removed, so one test may hold several on the
 * same screen, each checked through its own reference.
 */
#include <gtest/gtest.h>

#include "PlantingFixture.h"

namespace plantingtest {
namespace {

// Builds a land record with fixed rarity, place and counts, so tests vary just the id, status and
// elements. An element word missing from `ElementOrder` is silently ignored.
Json LandJson(const Json& landId, std::optional<int> status,
              std::vector<std::string> elements = {}) {
    Json flags = Json::object();
    // Each known element gets a flag, 1 if asked for and 0 if not, so the order of `elements` is
    // lost here.
    for (const auto& word : LandRecord::ElementOrder())
        flags[word] = std::find(elements.begin(), elements.end(), word) != elements.end() ? 1 : 0;
    Json land = {{"landId", landId},
                 {"isDefaultLand", false},
                 {"land",
                  {{"rarity", 2},
                   {"x", -4},
                   {"y", 9},
                   {"elements", flags},
                   {"capacity", {{"plant", 6}, {"motherTree", 1}}}}},
                 {"totalFarming", {{"plant", 2}, {"motherTree", 0}}}};
    // Without a status the key is left out altogether, which is a different input from status 0.
    if (status) land["status"] = *status;
    return land;
}

class PlantingCardsTest : public PlantingTest {
protected:
    // Drawn, so the registry holds the app's pictures; every copy shown, as the cards only
    // live on a shown screen.
    void SetUp() override {
        // Called in place of the parent's SetUp, which would set the screens up without drawing.
        SetUpScreens(true);
        if (HasFatalFailure()) return;
        for (auto* screen : {createFarm, assets, addPlant})
            screen->gameObject().SetActive(true);
    }
    // A land card of the screen's list, laid out from `record`.
    UIItemLandSetup& LandCardOf(UIScreenCreateFarm& screen, const Json& record) {
        // The list content is set by hand, because no list has been loaded to choose it.
        screen.contentList = screen.scrollList->content();
        auto* view = &engine::Instantiate(*screen.prefabLand, &screen.contentList->gameObject());
        auto& card = *view->GetComponent<UIItemLandSetup>();
        card.Init(screen.typeItemAsset, 0, record.get<LandRecord>(), &screen);
        // The location text comes back a frame after `Init`, so a card read at once would still
        // have it hidden.
        Frames(2);
        return card;
    }
    // Runs no frames, so callers see the card just as `Init` left it and must wait themselves for
    // a download.
    UIItemPlantSetup& PlantCardOf(UIScreenCreateFarm& screen, const Json& record) {
        screen.contentList = screen.scrollList->content();
        auto* view = &engine::Instantiate(*screen.prefabPlant, &screen.contentList->gameObject());
        auto& card = *view->GetComponent<UIItemPlantSetup>();
        const auto plant = record.get<PlantRecord>();
        card.Init(screen.typeItemAsset, 0, plant.type, plant, &screen);
        return card;
    }
    static bool LabelShown(const engine::Ref<engine::ui::Text>& text) {
        // The label is hidden through its parent, so the text's own active flag would not tell.
        return text->gameObject().parent()->activeSelf();
    }
};

TEST_F(PlantingCardsTest, LandCardsByCopyAndStatus) {
    struct Case {
        TypeItemAsset mode;
        std::optional<int> status;
        bool forSale, select, clean;
    };
    // Status 1 is for sale in each copy and blocks both buttons. Otherwise the createFarm copy
    // offers Select, and the other two offer cleaning at status 2. An absent status acts like 0.
    const Case cases[] = {
        {TypeItemAsset::SetupFarm, std::nullopt, false, true, false},
        {TypeItemAsset::SetupFarm, 0, false, true, false},
        {TypeItemAsset::SetupFarm, 1, true, false, false},
        {TypeItemAsset::SetupFarm, 2, false, true, false},
        {TypeItemAsset::Asset, std::nullopt, false, false, false},
        {TypeItemAsset::Asset, 1, true, false, false},
        {TypeItemAsset::Asset, 2, false, false, true},
        {TypeItemAsset::AddPlant, 1, true, false, false},
        {TypeItemAsset::AddPlant, 2, false, false, true},
    };
    for (const auto& c : cases) {
        UIScreenCreateFarm& screen = c.mode == TypeItemAsset::SetupFarm ? *createFarm
                                     : c.mode == TypeItemAsset::Asset   ? *assets
                                                                        : *addPlant;
        // Names the copy and status in a failure message, since the rows share the same checks.
        SCOPED_TRACE(TypeItemAssetName(screen.typeItemAsset) + " status " +
                     (c.status ? std::to_string(*c.status) : "absent"));
        auto& card = LandCardOf(screen, LandJson(31068917, c.status));
        EXPECT_EQ(LabelShown(card.txtStatus), c.forSale);
        if (c.forSale) {
            EXPECT_EQ(card.txtStatus->text(), "For Sale");
        }
        EXPECT_EQ(card.ShowsSelect(), c.select);
        EXPECT_EQ(card.btnRemove->activeSelf(), c.clean);
        EXPECT_FALSE(card.btnClaim->activeSelf());
    }
}

TEST_F(PlantingCardsTest, LandCardTexts) {
    // Metal is given before fire, but the card draws fire first: pictures follow `ElementOrder`,
    // not the order of the argument.
    auto& card = LandCardOf(*createFarm, LandJson(9007199254740995, 2, {"metal", "fire"}));
    auto& registry = ResourcesController::Instance();
    EXPECT_EQ(card.txtId->text(), "#9007199254740995");
    EXPECT_TRUE(card.txtId->gameObject().parent()->activeSelf());
    EXPECT_EQ(card.txtLocation->text(), "-4,9");
    EXPECT_TRUE(card.txtLocation->gameObject().activeSelf()) << "shown again a frame later";
    // Two of six plants and none of one mother tree, from `totalFarming` over `capacity`.
    EXPECT_EQ(card.txtPlants->text(), "2/6");
    EXPECT_EQ(card.txtMotherTree->text(), "0/1");
    EXPECT_TRUE(card.imgRarity->gameObject().activeSelf());
    EXPECT_EQ(card.imgRarity->sprite(), registry.GetSpriteRarityLand(2));
    EXPECT_EQ(card.typeList[0]->sprite(), registry.GetSpriteType("fire"));
    EXPECT_EQ(card.typeList[1]->sprite(), registry.GetSpriteType("metal"));
    EXPECT_FALSE(card.typeList[2]->gameObject().activeSelf());
    EXPECT_EQ(card.txtButton->text(), "Select");

    card.UpdateType(UIItemLandSetup::TypeButton::Selected);
    EXPECT_EQ(card.imgButton->color(), UIItemLandSetup::kSelectedTint);
    card.UpdateType(UIItemLandSetup::TypeButton::Change);
    EXPECT_EQ(card.txtButton->text(), "Change");
    EXPECT_EQ(card.imgButton->sprite(), card.sprBtnBlack);

    // The record still says rarity 2, so the missing frame below comes from the land id 0 and not
    // from the rarity.
    Json defaultLand = LandJson(0, 2);
    defaultLand["isDefaultLand"] = true;
    auto& starter = LandCardOf(*createFarm, defaultLand);
    EXPECT_FALSE(starter.txtId->gameObject().parent()->activeSelf()) << "no number";
    EXPECT_FALSE(starter.imgRarity->gameObject().activeSelf()) << "land id 0: no frame";
}

TEST_F(PlantingCardsTest, OnlyTheCreateFarmCopySelectsALand) {
    auto& forSale = LandCardOf(*createFarm, LandJson(52088934, 1));
    forSale.OnBtnSelect();
    EXPECT_FALSE(createFarm->dataLandSelected.has_value()) << "a land for sale is not chosen";
    // A land already in use can still be chosen; being for sale is what rules a land out.
    auto& inUse = LandCardOf(*createFarm, LandJson(31068917, 2));
    inUse.OnBtnSelect();
    ASSERT_TRUE(createFarm->dataLandSelected.has_value());
    EXPECT_EQ(createFarm->dataLandSelected->IdText(), "31068917");
    // Status 0 would be selectable in the createFarm copy, so the refusal here is due to the copy
    // alone.
    auto& asset = LandCardOf(*assets, LandJson(31068917, 0));
    asset.OnBtnSelect();
    EXPECT_FALSE(assets->dataLandSelected.has_value());
}

TEST_F(PlantingCardsTest, MotherTreePictures) {
    Json tree = {{"type", 2},
                 {"plantId", 9007199900000005},
                 {"plant",
                  {{"iconUrl", "https://x/y/MotherTree_Oak.png"},
                   {"stats", {{"type", "dark"}}},
                   {"farmConfig", {{"le", 40}, {"hours", 24}}}}},
                 {"status", 0}};
    auto& builtIn = PlantCardOf(*addPlant, tree);
    // Checked before any waiting: the file name MotherTree_Oak matches a built-in picture, so it
    // is there at once.
    EXPECT_TRUE(builtIn.PictureShown()) << "no download";
    EXPECT_EQ(builtIn.imgPlant->sprite(),
              ResourcesController::Instance().GetMotherTree("MotherTree_Oak"));
    EXPECT_FLOAT_EQ(builtIn.imgPlant->transform().localScale().x, 1);
    EXPECT_EQ(builtIn.txtId->text(), "9007199900000005");
    // The energy and hours of `farmConfig`, 40 and 24, joined as they are without working out a
    // rate.
    EXPECT_EQ(builtIn.txtLe->text(), "40/24 Hour");
    EXPECT_TRUE(builtIn.imgButton->gameObject().activeSelf());

    // No built-in picture has this name, and the test server has none at this path, so the card
    // tries a download that fails.
    tree["plant"]["iconUrl"] = server->ApiUrl() + "pictures/none/MotherTree_Elm.png";
    auto& unknown = PlantCardOf(*addPlant, tree);
    // The scale is set as soon as the card is laid out, before the reply arrives.
    EXPECT_FLOAT_EQ(unknown.imgPlant->transform().localScale().x,
                    UIItemPlantSetup::kDownloadedTreeScale);
    ASSERT_TRUE(Settle());
    // A further second on the test clock, so a picture that was going to fade in would have done
    // so before the checks.
    test->Run(1);
    EXPECT_FALSE(unknown.PictureShown()) << "a failed download leaves the picture hidden";
    EXPECT_FLOAT_EQ(unknown.cvGroupPlant->alpha(), 0);
    EXPECT_TRUE(unknown.imgButton->gameObject().activeSelf()) << "the card still works";
}

TEST_F(PlantingCardsTest, PlantStatusInTheAssetsCopy) {
    Json plant = {{"type", 1},
                  {"plantId", 12345678123},
                  {"plant",
                   {{"iconUrl", ""},
                    {"stats", {{"type", "water"}}},
                    {"farmConfig", {{"le", 12}, {"hours", 4}}}}},
                  {"status", 2}};
    const struct {
        int status;
        // Null means that no label is expected.
        const char* label;
    } cases[] = {{0, nullptr}, {1, "For Sale"}, {2, "Farming"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        plant["status"] = c.status;
        auto& card = PlantCardOf(*assets, plant);
        EXPECT_FALSE(card.imgButton->gameObject().activeSelf());
        EXPECT_EQ(LabelShown(card.txtStatus), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(card.txtStatus->text(), c.label);
        }
    }
    // The loop leaves the record at status 2, so the same farming plant is shown here with a
    // button and no label, where the assets copy does the reverse.
    auto& planting = PlantCardOf(*addPlant, plant);
    EXPECT_TRUE(planting.imgButton->gameObject().activeSelf());
    EXPECT_FALSE(LabelShown(planting.txtStatus));
}

TEST_F(PlantingCardsTest, SunflowerPictures) {
    auto& registry = ResourcesController::Instance();
    // Set by hand, as in the card helpers, because this test lays out its sunflowers itself.
    addPlant->contentList = addPlant->scrollList->content();
    for (int plantType : {1, 2}) {
        auto* view =
            &engine::Instantiate(*addPlant->prefabSunflower, &addPlant->contentList->gameObject());
        auto& card = *view->GetComponent<UIItemSunFlowerSetup>();
        Json record = {{"sunflowerId", 2},
                       {"plantType", plantType},
                       {"usages", 1},
                       {"total", 2},
                       {"rate", {{"le", 8}, {"hours", 12}}}};
        // The prefab and list belong to addPlant, but the card is given the assets mode and
        // screen, and these decide that its button is hidden.
        card.Init(TypeItemAsset::Asset, 0, record.get<SunflowerRecord>(), assets);
        EXPECT_EQ(card.imgPlant->sprite(),
                  plantType == 1 ? registry.spriteSunflowerSapling : registry.spriteSunflowerMama);
        EXPECT_FALSE(card.imgButton->gameObject().activeSelf()) << "nothing to plant in assets";
        EXPECT_EQ(card.txtInfo->text(), "1/2");
    }
}

}  // namespace
}  // namespace plantingtest
