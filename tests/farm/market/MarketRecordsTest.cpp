// Rarities, material kinds, market listings and the display asset.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "farm/market/MarketLeDisplayConfig.h"
#include "farm/market/MaterialSellItemData.h"

namespace {

using namespace Dravik::Tessel;

// Wood, stone and fish kinds are listed separately but use the numbers of MaterialType. Together
// they must cover that enumeration with no number missing or extra.
TEST(MarketRecordsTest, EnumerationsListInValueOrderAndCategoriesShareTheNumbers) {
    std::vector<std::string> rarities;
    for (const auto& member : EnumMembers<Rarity>::kList)
        rarities.emplace_back(member.name);
    EXPECT_EQ(rarities, (std::vector<std::string>{"Common", "Uncommon", "Rare", "Mythic"}));

    std::set<int> fromCategories;
    // Starting at -1 lets the first value be 0 while each one must still be larger than the last.
    int previous = -1;
    for (const auto& member : EnumMembers<WoodMaterial>::kList) {
        EXPECT_GT(static_cast<int>(member.value), previous);
        previous = static_cast<int>(member.value);
        fromCategories.insert(static_cast<int>(ToMaterialType(member.value)));
    }
    // Wood ends at 8, which makes nine kinds with no gap.
    EXPECT_EQ(previous, 8);
    for (const auto& member : EnumMembers<StoneMaterial>::kList) {
        EXPECT_EQ(EnumName(ToMaterialType(member.value)), member.name);
        // Inserts the stone number itself, unconverted, so the comparison below also proves that
        // the numbers agree.
        fromCategories.insert(static_cast<int>(member.value));
    }
    for (const auto& member : EnumMembers<FishMaterial>::kList)
        fromCategories.insert(static_cast<int>(ToMaterialType(member.value)));
    std::set<int> all;
    for (const auto& member : EnumMembers<MaterialType>::kList)
        all.insert(static_cast<int>(member.value));
    EXPECT_EQ(fromCategories, all);
    EXPECT_EQ(all.size(), 27u);
    // The name is checked exactly as the enumeration spells it.
    EXPECT_EQ(EnumName(MaterialType::Smal_Shrimp), "Smal_Shrimp");
    EXPECT_EQ(static_cast<int>(MaterialType::Large_Seaweed), 2008);
}

// The ordered form of the JSON type keeps fields in the order they are written, so the whole text
// can be compared. Kinds and rarities are written as numbers.
TEST(MarketRecordsTest, AListingIsWrittenWithItsFieldNames) {
    MaterialSellItemData item;
    EXPECT_EQ(
        nlohmann::ordered_json(item).dump(),
        R"({"type":0,"rarity":0,"amount":0,"seller":"","priceUnit":0,"isLoadingItem":false})");
    item.type = MaterialType::Rare_gem;
    item.rarity = Rarity::Mythic;
    item.isLoadingItem = true;
    EXPECT_EQ(nlohmann::ordered_json(item)["type"], 1008);
}

TEST(MarketRecordsTest, TheDisplayAssetLooksUpByKeyAndNamesMaterials) {
    std::ifstream in(std::string(TESSEL_ASSETS_DIR) + "/" + MarketLeDisplayConfig::kAssetPath);
    // Parsing without exceptions turns a missing or broken file into a value that is not an
    // object, which the next line reports.
    auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(json.is_object());
    auto config = MarketLeDisplayConfig::Load(json, {});
    EXPECT_EQ(config.materials.size(), 27u);
    EXPECT_EQ(config.rarities.size(), 4u);
    EXPECT_EQ(config.types.size(), 9u);
    ASSERT_NE(config.GetMaterial(MaterialType::Smal_Shrimp), nullptr);
    // Display names are the enumeration names with spaces for underscores.
    EXPECT_EQ(config.GetMaterial(MaterialType::Smal_Shrimp)->name, "Smal Shrimp");
    EXPECT_EQ(config.GetMaterial(MaterialType::Common_rock)->name, "Common rock");
    EXPECT_NE(config.GetRarity(Rarity::Rare)->color, config.GetRarity(Rarity::Common)->color);
    ASSERT_NE(config.GetFilterTypeView(NFT_Type::Wind), nullptr);

    // The capture must exist before the load whose messages it counts.
    engine::LogCapture log;
    // Two of the four entries are usable: 77 is no material number and the bare 3 is not an
    // object, so both are skipped with a message. The two entries for kind 5 both stay in the
    // list.
    auto authored = MarketLeDisplayConfig::Load(
        nlohmann::json::parse(R"({"materials": [{"name": "a", "materialType": 5},
            {"name": "b", "materialType": 5}, {"name": "c", "materialType": 77}, 3]})"),
        [](const std::string&) { return nullptr; });
    ASSERT_EQ(authored.materials.size(), 2u);
    EXPECT_EQ(log.Count("is skipped"), 2);
    EXPECT_EQ(authored.GetMaterial(MaterialType::Rare_Bark)->name, "a") << "the first entry";
    EXPECT_EQ(authored.GetMaterial(MaterialType::Rare_gem), nullptr);
    // Replaces the written names with those from the enumeration, so "b" becomes the name of kind
    // 5, Rare_Bark.
    authored.SetName();
    EXPECT_EQ(authored.materials[1].name, "Rare Bark");
}

}  // namespace
