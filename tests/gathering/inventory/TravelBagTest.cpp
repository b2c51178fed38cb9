// The travel bag and the inventory over the local gathering server's answers: slot counts,
// locked slots and their notice, selection and the detail pane, removal and its rebuild.
#include "core/player/UserModel.h"
#include "engine/ui/Text.h"
#include "gathering/inventory/InventoryItemView.h"
#include "gathering/inventory/TravelBagManager.h"
#include "gathering/trip/TripFixture.h"
#include "gathering/trip/UIToastFishing.h"

namespace {

using namespace Dravik::Tessel;
using G = GatheringItemInventory;

class TravelBagTest : public triptest::TripTest {
protected:
    // The bag belongs to the controller, which is read only once the trip has begun; otherwise
    // `bag` stays null.
    void SetUp() override {
        if (!BeginTrip()) return;
        bag = controller->travelBag.get();
        ASSERT_NE(bag, nullptr);
    }
    // Changes the user model alone. The grid shows the new items after the next Open.
    void Fill(std::vector<InventoryItem> items, int maxSlot = UserInventory::kTravelBagSlots) {
        user().userTravelBag = UserInventory{maxSlot, std::move(items)};
    }
    // The frames after Show give the answer time to arrive and fill the grid; reading the slots
    // sooner could find the old ones.
    void Open(InventoryManager& popup) {
        popup.Show();
        test->Frames(3);
    }
    using TripTest::Count;
    // Counts active objects under the content instead of entries in list_data, so slots left over
    // from an earlier opening would be noticed.
    int ActiveSlots() {
        int n = 0;
        for (auto* child : bag->content->children())
            n += child->activeSelf() ? 1 : 0;
        return n;
    }
    // Declaring this would hide the fixture's own Count, which takes a text, without the
    // using-declaration above.
    int Count(GatheringItemInventory type) {
        int n = 0;
        for (auto& view : bag->list_data)
            n += view->data.type == type ? 1 : 0;
        return n;
    }

    TravelBagManager* bag = nullptr;
};

TEST_F(TravelBagTest, TheGridHasAtLeastTheFewestSlotsAndLocksThosePastTheBag) {
    struct Case {
        int items, maxSlot;
        int slots, empty, locked;
    };
    // With 3 items and room for 10, 10 - 3 = 7 slots are empty and the 10 beyond the bag, up to
    // the minimum of 20, are locked. With 22 items in a bag of 20 each item still gets a slot. The
    // rows share one bag, so each opening after the first has old slots to clear.
    for (const Case& row :
         {Case{3, 20, 20, 17, 0}, Case{3, 10, 20, 7, 10}, Case{22, 20, 22, 0, 0}}) {
        SCOPED_TRACE(std::to_string(row.items) + " in " + std::to_string(row.maxSlot));
        std::vector<InventoryItem> items;
        for (int i = 0; i < row.items; ++i)
            items.push_back({i + 1, 2, G::CommonLog});
        Fill(items, row.maxSlot);
        Open(*bag);
        ASSERT_EQ(static_cast<int>(bag->list_data.size()), row.slots);
        EXPECT_EQ(Count(G::None), row.empty);
        EXPECT_EQ(Count(G::LockSlot), row.locked);
        EXPECT_EQ(bag->list_data[0]->txtAmount->text(), "x2");
        EXPECT_EQ(ActiveSlots(), row.slots) << "earlier slots went back to the pool";
        // Without locked slots the last one is empty or holds an item, and clicking it would give
        // no notice.
        if (row.locked == 0) continue;
        // A locked slot says how to unlock it.
        bag->list_data.back()->OnClick();
        EXPECT_EQ(controller->toast->txtDes->text(), InventoryItemView::kLockedText);
        EXPECT_FALSE(bag->removeItemButton->activeSelf());
    }
}

TEST_F(TravelBagTest, SelectingShowsTheDetailsAndRemovingRebuilds) {
    Fill({{1, 2, G::CommonLog}, {2, 1, G::RareGem}, {3, 2, G::SmallCarp}});
    Open(*bag);
    EXPECT_FALSE(bag->removeItemButton->activeSelf()) << "nothing selected";
    EXPECT_EQ(bag->txtMaterialName->text(), "Common Log") << "the first slot's details";
    EXPECT_EQ(bag->txtDescription->text(), "...");

    bag->list_data[1]->OnClick();
    EXPECT_EQ(bag->selectedIndex, 1);
    EXPECT_TRUE(bag->removeItemButton->activeSelf());
    EXPECT_TRUE(bag->list_data[1]->highlightObj->activeSelf());
    EXPECT_EQ(bag->txtMaterialName->text(), "Rare Gem");
    EXPECT_EQ(bag->txtRarity->text(), "Rare");
    EXPECT_EQ(bag->txtType->text(), "Stone");
    EXPECT_EQ(bag->txtDropFrom->text(), "Mining");
    EXPECT_EQ(bag->txtDescription->text(), "...") << "never a description";

    // Index 10 is past the three items but within the 20 slots, so it is empty.
    bag->list_data[10]->OnClick();
    EXPECT_FALSE(bag->removeItemButton->activeSelf()) << "an empty slot selects nothing";
    EXPECT_EQ(bag->selectedIndex, 1) << "the last selection is kept";
    // Moves the selection from 1 to 2, so the removal below must take the carp.
    bag->list_data[2]->OnClick();
    bag->RemoveItem();
    test->Frames(3);
    ASSERT_EQ(user().userTravelBag->items.size(), 2u);
    // Had the earlier index 1 been used, the carp would stand here instead of the gem.
    EXPECT_EQ(user().userTravelBag->items[1].type, G::RareGem);
    EXPECT_FALSE(bag->removeItemButton->activeSelf());
    for (auto& view : bag->list_data)
        EXPECT_FALSE(view->highlightObj->activeSelf());
    // After the rebuild the pane is back on the first slot with nothing selected, as on opening.
    EXPECT_EQ(bag->txtMaterialName->text(), "Common Log");
}

TEST_F(TravelBagTest, AnEmptyBagAndTheInventoryShowTheirEmptySlots) {
    Fill({});
    Open(*bag);
    EXPECT_EQ(bag->list_data.size(), 20u);
    EXPECT_EQ(bag->txtMaterialName->text(), "...");
    EXPECT_FALSE(bag->iconSelected->gameObject().activeSelf());

    auto& inventory = *controller->inventory;
    Open(inventory);
    EXPECT_EQ(inventory.list_data.size(), static_cast<std::size_t>(inventory.minSlot));
    for (auto& view : inventory.list_data)
        EXPECT_EQ(view->data.type, G::None) << "the inventory never locks a slot";
}

TEST_F(TravelBagTest, ADamagedAnswerLeavesTheGridEmpty) {
    Fill({{1, 2, G::CommonLog}});
    // Opened with an item first, so the empty grid below shows that a bad answer clears the slots
    // already there.
    Open(*bag);
    for (const char* reply : {"not json", R"({"data": {}})", R"({"status": 3})"}) {
        SCOPED_TRACE(reply);
        bag->InitData(reply);
        EXPECT_EQ(ActiveSlots(), 0);
    }
    // Counted after the loop, so these are totals over the three replies.
    EXPECT_EQ(Count("cannot get data"), 2);
    EXPECT_EQ(Count("Fail"), 1);
}

class TravelBagPictureTest : public TravelBagTest {
protected:
    // Set in the constructor because gtest calls SetUp, where the trip begins, only afterwards.
    TravelBagPictureTest() { draw = true; }
};

TEST_F(TravelBagPictureTest, TheBagIsOpenedWithThePointerAndPictured) {
    Fill({{1, 2, G::CommonLog}, {2, 1, G::RareGem}, {3, 2, G::SmallCarp}, {4, 2, G::CommonRock}},
         12);
    test->Frames(10);
    Click("BtnBag");
    ASSERT_TRUE(bag->IsShow());
    test->Frames(25);
    const auto centre = engine::ui::UiTestDriver::ScreenCentre(bag->list_data[1]->gameObject());
    // Reading an empty optional is undefined, so the test stops here if the slot has no place on
    // the screen.
    ASSERT_TRUE(centre.has_value());
    driver->Click(*centre);
    test->Frames(20);
    EXPECT_EQ(bag->txtMaterialName->text(), "Rare Gem");
    Save("gathering_travel_bag");
    // The bag was filled with a limit of 12, so 20 - 12 = 8 slots are locked.
    EXPECT_EQ(Count(G::LockSlot), 8);
}

}  // namespace
