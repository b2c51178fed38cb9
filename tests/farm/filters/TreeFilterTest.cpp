/*
 * Checks the two filter lists without a board: a tree node with an "all" row above its generated
 * rows, and a flat list whose rows exist beforehand. A small host component acts as their
 * delegate, writing names into rows and counting notifications. The tests set toggles directly,
 * then compare the rows, the "all" row and the two ways of reading the selection. GetFilterDetail
 * tells what is ticked, while GetCurrentFilters gives a value just when the ticks restrict
 * something.
 */
#include <gtest/gtest.h>

#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/UiSystem.h"
#include "farm/filters/FilterViews.h"
#include "farm/filters/SingleFilter.h"
#include "farm/filters/TreeFilter.h"
#include "farm/market/MaterialType.h"
#include "farm/market/Rarity.h"
#include "support/PhoneScreen.h"

namespace {

using namespace Dravik::Filter;

// Stands in for the screen that owns a filter. It counts calls, so a test can tell one
// notification from several.
class Host : public engine::Component, public IFilterDelegate {
public:
    int changes = 0;
    int dressed = 0;
    // Called for a row when it is filled with its value, which makes dressed the number of rows
    // filled.
    void UpdateView(FilterItem& item, const FilterValue& value) override {
        ++dressed;
        if (item.txtView) item.txtView->setText(std::string(value.name));
    }
    // The values passed in are ignored; the tests ask the filter itself for its selection.
    void OnFilterChanged(const std::vector<FilterValue>*) override { ++changes; }
};

// Holds a phone-sized canvas with the host on it. The filters under test are built by each test.
class TreeFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::UiSystem::Current().SetScreenSize(gametest::kPhoneScreen);
        canvas = &AppViews::BuildAppCanvas("Canvas");
        canvas->SetActive(true);
        host = &canvas->AddComponent<Host>();
    }

    // Builds one wood node by hand. The "all" row, the template, the container and the delegate
    // must be in place before InitData, since that call makes the rows and has the delegate dress
    // them.
    TreeFilter& Node(bool allowSwitchOff) {
        engine::GameObject& node = AppViews::Place(*canvas, "Node", 0, 0, 400, 76);
        auto& tree = node.AddComponent<TreeFilter>();
        tree.toggleAll = &FilterViews::MakeFilterRow(node, "All", 0, 0, 400, 70, "All", false);
        auto& prefab = FilterViews::MakeFilterRow(node, "Template", 0, 0, 400, 70, "", false);
        // The template serves just to make the rows from, so it is switched off and does not show
        // as a row of its own.
        prefab.gameObject().SetActive(false);
        tree.prefab = &prefab;
        tree.contain = &engine::ui::Rt(AppViews::Place(node, "Contain", 0, 76, 400, 10));
        tree.allowSwitchOff = allowSwitchOff;
        tree.SetDelegate(host);
        tree.InitData(AllValues<Dravik::Tessel::WoodMaterial>());
        return tree;
    }

    // Declared first, so the engine exists before SetUp touches the UI system and is destroyed
    // after the other members.
    engine::TestEngine test;
    engine::GameObject* canvas = nullptr;
    Host* host = nullptr;
};

// Follows the link between the "all" row and the nine wood rows in both directions: it sets them
// together, and their state sets it.
TEST_F(TreeFilterTest, TheAllRowTicksEveryRowAndFollowsThem) {
    TreeFilter& tree = Node(true);
    ASSERT_EQ(tree.items.size(), 9u);
    EXPECT_EQ(host->dressed, 9);
    EXPECT_EQ(tree.items[0]->txtView->text(), "Common_Root");

    tree.toggleAll->toggle->setIsOn(true);
    EXPECT_EQ(host->changes, 1) << "the rows' own changes do not notify";
    EXPECT_TRUE(tree.GetFilterDetail().isAll);
    // The detail still lists all nine values beside the isAll flag, so a caller can use either.
    EXPECT_EQ(tree.GetFilterDetail().data.size(), 9u);
    EXPECT_FALSE(tree.GetCurrentFilters()) << "the all row is no restriction";

    // One row off out of nine leaves 8 values, which is a real restriction, so GetCurrentFilters
    // now has a value.
    tree.items[4]->toggle->setIsOn(false);
    EXPECT_FALSE(tree.toggleAll->IsOn());
    ASSERT_TRUE(tree.GetCurrentFilters());
    EXPECT_EQ(tree.GetCurrentFilters()->size(), 8u);
    tree.items[4]->toggle->setIsOn(true);
    EXPECT_TRUE(tree.toggleAll->IsOn()) << "ticking the last unticked row turns the all row on";

    tree.toggleAll->toggle->setIsOn(false);
    EXPECT_TRUE(tree.GetFilterDetail().data.empty());
    EXPECT_FALSE(tree.GetFilterDetail().isAll);
}

// Runs the same two steps under both settings. With switching off forbidden, unticking the only
// ticked row leaves it on; with it allowed, the row goes off.
TEST_F(TreeFilterTest, TheLastTickedRowStaysUnlessSwitchingOffIsAllowed) {
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        TreeFilter& tree = Node(allow);
        tree.items[2]->toggle->setIsOn(true);
        tree.items[2]->toggle->setIsOn(false);
        // The expected state is the opposite of the setting: allow false keeps the row ticked,
        // allow true lets it go.
        EXPECT_EQ(tree.items[2]->IsOn(), !allow);
        EXPECT_FALSE(tree.toggleAll->IsOn());
        // Each pass makes its own node, so the old one is destroyed and a frame is run before the
        // next is built on the same canvas.
        tree.gameObject().Destroy();
        test.Frame();
    }
}

TEST_F(TreeFilterTest, ASingleListWithEveryRowTickedIsNoRestriction) {
    engine::GameObject& list = AppViews::Place(*canvas, "List", 0, 0, 400, 400);
    auto& filter = list.AddComponent<SingleFilter>();
    // Several rows may be ticked at once, and the last one may be unticked again, which ClearData
    // at the end relies on.
    filter.MultipleChoose = true;
    filter.allowSwitchOff = true;
    for (int i = 0; i < 4; ++i)
        filter.items.emplace_back(&FilterViews::MakeFilterRow(list, "R" + std::to_string(i), 0,
                                                              80.f * float(i), 400, 70, "", true));
    filter.SetDelegate(host);
    // Filled twice, as a popup does on every showing: each change still notifies once.
    filter.InitData(AllValues<Dravik::Tessel::Rarity>());
    // If a second filling added its listeners again, the four ticks below would count 8 changes
    // instead of 4.
    filter.InitData(AllValues<Dravik::Tessel::Rarity>());
    for (auto& item : filter.items)
        item->toggle->setIsOn(true);
    EXPECT_EQ(host->changes, 4);
    EXPECT_FALSE(filter.GetCurrentFilters());
    const auto detail = filter.GetFilterDetail();
    EXPECT_TRUE(detail.isAll);
    ASSERT_EQ(detail.data.size(), 4u);
    // The values come in row order, so index 3 is the last rarity, Mythic.
    EXPECT_EQ(detail.data[3], FilterValue::Of(Dravik::Tessel::Rarity::Mythic));
    filter.items[0]->toggle->setIsOn(false);
    ASSERT_TRUE(filter.GetCurrentFilters());
    EXPECT_EQ(filter.GetCurrentFilters()->size(), 3u);
    filter.ClearData();
    // No ticks read the same as all ticks here: no current filter. A caller that must tell them
    // apart has to look at the detail, which is empty now and held four values before.
    EXPECT_FALSE(filter.GetCurrentFilters());
    EXPECT_TRUE(filter.GetFilterDetail().data.empty());
}

}  // namespace
