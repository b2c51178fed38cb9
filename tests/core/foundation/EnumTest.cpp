/*
 * Checks the listing of an enum's members in value order and the lookup between names and values,
 * on enums with and without gaps.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/DEVICE_TYPE.h"
#include "core/foundation/EnumHelper.h"
#include "core/foundation/EnumUtil.h"
#include "core/foundation/NFT_Type.h"
#include "core/player/GatheringItemInventory.h"

namespace {

TEST(EnumUtil, MembersInOrderOfTheirValues) {
    auto elements = EnumUtil<NFT_Type>::GetValues();
    ASSERT_EQ(elements.size(), 9u);
    // The values run from 0 to 8 without a gap, so each equals its position.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(static_cast<int>(elements[static_cast<size_t>(i)]), i);

    auto kinds = EnumUtil<GatheringItemInventory>::GetEnumValues();
    ASSERT_EQ(kinds.size(), 33u);
    // This enum starts below 0 and ends far above its 33 members, so a value cannot serve as an
    // index here.
    EXPECT_EQ(kinds.front(), -1);
    EXPECT_EQ(kinds[1], 0);
    EXPECT_EQ(kinds.back(), 10000);
    EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end()));

    EXPECT_EQ(EnumUtil<DEVICE_TYPE>::GetValues(),
              (std::vector<DEVICE_TYPE>{DEVICE_TYPE::Tablet, DEVICE_TYPE::Phone}));
}

TEST(EnumHelper, ParsesNamesIgnoringCase) {
    EXPECT_EQ(EnumHelper::ToEnum<NFT_Type>("Fire"), NFT_Type::Fire);
    EXPECT_EQ(EnumHelper::ToEnum<NFT_Type>("fire"), NFT_Type::Fire);
    EXPECT_EQ(EnumHelper::ToEnum<NFT_Type>("PARASITE"), NFT_Type::Parasite);
    EXPECT_EQ(EnumHelper::ToEnum<GatheringItemInventory>("sunkentreasure"),
              GatheringItemInventory::SunkenTreasure);
    // A name has to match in full: a prefix, an empty text or a trailing space gives no value.
    EXPECT_EQ(EnumHelper::ToEnum<NFT_Type>("Fir"), std::nullopt);
    EXPECT_EQ(EnumHelper::ToEnum<NFT_Type>(""), std::nullopt);
    EXPECT_EQ(EnumHelper::ToEnum<NFT_Type>("Fire "), std::nullopt);

    EXPECT_EQ(EnumName(GatheringItemInventory::LE), "LE");
    // A value outside the enum gives an empty name and does not fail.
    EXPECT_EQ(EnumName(static_cast<NFT_Type>(42)), "");
}

}  // namespace
