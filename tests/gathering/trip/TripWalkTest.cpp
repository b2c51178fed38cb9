// A trip over the demo configuration, node after node: fees charged and refused, the skip
// states, a free skip, mystery rows with and without a title, level-ups by row, experience by
// scene, and the last node back to "Login"; finishing a node twice; one trip walked with real
// pointer input on the drawn route map.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "TripFixture.h"
#include "core/ui/UINotify.h"
#include "core/visual_state/VisualState.h"
#include "engine/ui/Text.h"
#include "gathering/trip/UIPopupLE.h"
#include "gathering/trip/UIToastFishing.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;

// Plays trips by entering nodes in order, leaving them by a skip or by completion, and checks what
// that did to stamina, experience, levels, path and scene. The scripted tests call the controller
// directly and press popup buttons through the driver; the last one taps its way over the drawn
// screen. Configuration edits must be served before StartTrip, which loads them, and TearDown puts
// the demo rows back. Player values carry over from node to node, so the order of steps within a
// test decides its numbers.
class TripWalkTest : public triptest::TripTest {
protected:
    // Hides the base's ToastText, which reads the texts even when the toast is off. Here a hidden
    // toast gives an empty string, so text left from an earlier show is not taken for a new one.
    std::string ToastText(GatheringManager& c) {
        return c.toast->gameObject().activeSelf()
                   ? c.toast->txtTitle->text() + " | " + c.toast->txtDes->text()
                   : std::string();
    }
    // Empty while the popup is closed, so a matching notice also proves that the popup is open.
    std::string FeeNotice(GatheringManager& c) {
        return c.LeWarning->IsShow() ? c.LeWarning->txtNotify->text() : std::string();
    }
    std::size_t PathLength() {
        return GatheringManager::Instance->routesMapManager->CurrentMap()->path.size();
    }
    // The demo configuration with one change, served from now on.
    void ServeDemoWith(const std::function<void(ordered_json&)>& edit) {
        auto json = ordered_json::parse(server->routeConfig().Body());
        edit(json);
        server->routeConfig().SetBody(json.dump());
    }
    void TearDown() override {
        // Goes before the base's TearDown, while the fixture's server is surely still up.
        server->routeConfig().Restore();
        triptest::TripTest::TearDown();
    }
};

// Stamina through the trip: 300 - 10 - 60 = 230 after the paid skip, 210 after the mining fee,
// unchanged by the free skip and the mystery row, 180 after the chest's fee and 140 after the
// boss's. The skip fee of 150 is then refused, AddEnergy gives 50, and 190 - 150 leaves 40.
TEST_F(TripWalkTest, TheDemoTripWalksThroughSkipsAndAMysteryToTheLogin) {
    auto& c = StartTrip();
    ASSERT_EQ(Stamina(), 300);
    EXPECT_FALSE(c.skipGameBtn->gameObject().activeSelf()) << "hidden on the map";
    EXPECT_EQ(c.txtStamina->text(), "300/500");
    const int chopping = static_cast<int>(user().ChoppingExp);
    const int mining = static_cast<int>(user().MiningExp);

    // Layer 0, chopping: fee 10, then the paid skip of 60.
    Enter(0, 0);
    EXPECT_EQ(c.curScene, "Gathering");
    EXPECT_EQ(Stamina(), 290);
    EXPECT_TRUE(c.skipGameBtn->gameObject().activeSelf());
    EXPECT_EQ(c.skipGameBtn->state(), GatheringManager::kSkipPaid);
    EXPECT_EQ(c.txtSkipAmount->text(), "60");
    EXPECT_EQ(c.txtStamina->text(), "290/500");
    EXPECT_FALSE(c.mapView->firstParent->activeSelf()) << "the map is off during a game";
    // A scene that is not registered fails to load with this log line, yet the controller still
    // treats the node as in game, so fees and skips can be tested without one.
    EXPECT_EQ(Count("no scene named 'Gathering'"), 1) << "the games are not built yet";
    // In the paid state this only opens the fee popup; the 60 is taken when BtnAccept is clicked.
    c.SkipThisMap();
    EXPECT_EQ(FeeNotice(c), "Next mini game fee:");
    EXPECT_EQ(c.LeWarning->txtLE->text(), "60");
    Click("BtnAccept");
    EXPECT_EQ(Stamina(), 230);
    EXPECT_TRUE(c.curScene.empty());
    EXPECT_TRUE(c.mapView->firstParent->activeSelf());
    EXPECT_EQ(user().ChoppingLevel(), 2) << "the row's level-up";
    EXPECT_EQ(c.notify->txtTitle->text(), "Axe upgraded");
    EXPECT_EQ(static_cast<int>(user().ChoppingExp), chopping + 100);
    Click("BtnOk");

    // Layer 1, mining: fee 20; the key was found, so the skip is free.
    Enter(0, 1);
    EXPECT_EQ(c.curScene, "Mining");
    EXPECT_EQ(Stamina(), 210);
    c.skipGameBtn->setState(GatheringManager::kSkipFree);
    c.SkipThisMap();
    EXPECT_EQ(FeeNotice(c), "Skip This Mini Game");
    EXPECT_FALSE(c.LeWarning->txtLE->gameObject().activeSelf());
    Click("BtnAccept");
    EXPECT_EQ(Stamina(), 210) << "free";
    EXPECT_EQ(static_cast<int>(user().MiningExp), mining + 100);

    // Layer 2, a one-type mystery row: done on the map, its notice and rewards.
    const int le = user().UserLE();
    // A mystery node leaves no scene open and is on the path at once, before its notice is closed.
    Enter(0, 2);
    EXPECT_TRUE(c.curScene.empty());
    EXPECT_EQ(PathLength(), 3u);
    EXPECT_EQ(c.notify->txtTitle->text(), "A quiet spring");
    EXPECT_EQ(user().UserLE(), le + 25);
    EXPECT_EQ(user().UserStaminaMax(), 600);
    Click("BtnOk");
    EXPECT_EQ(lobbyLoads, 0);

    // Layer 3, the chest of a several-type row: fee 30; time ran out, so the skip is at once.
    Enter(1, 3);
    EXPECT_EQ(c.curScene, "TreasureChest");
    EXPECT_EQ(Stamina(), 180);
    c.skipGameBtn->setState(GatheringManager::kSkipTimeOut);
    // Read afresh because layer 0 has already added 100; the boss's gain further down is measured
    // from this value too.
    const int choppingBefore = static_cast<int>(user().ChoppingExp);
    c.SkipThisMap();
    EXPECT_TRUE(c.curScene.empty());
    EXPECT_FALSE(c.LeWarning->IsShow());
    EXPECT_EQ(static_cast<int>(user().ChoppingExp), choppingBefore) << "a chest gives none";
    EXPECT_EQ(c.notify->txtTitle->text(), "Rod upgraded");
    Click("BtnOk");

    // Layer 4, the boss: fee 40; the last node always asks for the skip fee of 150.
    Enter(0, 4);
    EXPECT_EQ(c.curScene, "Gathering");
    EXPECT_EQ(Stamina(), 140);
    c.SkipThisMap();
    EXPECT_EQ(FeeNotice(c), "End Gathering! Comback Home!");
    EXPECT_FALSE(c.LeWarning->txtLE->gameObject().activeSelf());
    // The popup hides the amount, but accepting still asks for 150. With 140 the node stays
    // unfinished, so it can be skipped again once AddEnergy has raised the stamina.
    Click("BtnAccept");
    EXPECT_EQ(ToastText(c), "Error | Not Enough Stamina");
    EXPECT_EQ(c.curScene, "Gathering") << "the game stays";
    c.AddEnergy();
    EXPECT_EQ(Stamina(), 190);
    c.SkipThisMap();
    Click("BtnAccept");
    EXPECT_EQ(Stamina(), 40);
    EXPECT_EQ(static_cast<int>(user().ChoppingExp), choppingBefore + 100) << "the boss chops";
    test->Frames(2);
    EXPECT_EQ(lobbyLoads, 1) << "the trip ends on the login scene";
}

TEST_F(TripWalkTest, AStartFeeAboveTheStaminaIsRefusedAndChargesNothing) {
    struct Case {
        int stamina;
        bool loads;
        int after;
    };
    // The fee is 10, so 9 is just short and 10 is just enough, leaving 0. Each row starts the trip
    // anew and sets the stamina after that, before the node is entered.
    for (const Case& row : {Case{5, false, 5}, Case{9, false, 9}, Case{10, true, 0}}) {
        SCOPED_TRACE(row.stamina);
        auto& c = StartTrip();
        user().UserStamina(row.stamina);
        Enter(0, 0);
        EXPECT_EQ(c.InGame(), row.loads);
        EXPECT_EQ(Stamina(), row.after);
        // Compares two booleans: the toast must show when the node is refused and must not when it
        // loads.
        EXPECT_EQ(ToastText(c) == "Error | Not Enough LE", !row.loads);
        EXPECT_EQ(c.skipGameBtn->gameObject().activeSelf(), row.loads);
    }
}

TEST_F(TripWalkTest, ANodeIsFinishedOnceWhateverIsPressedTwice) {
    auto& c = StartTrip();
    const int exp = static_cast<int>(user().ChoppingExp);
    Enter(0, 0);
    c.CompleteGame();
    c.CompleteGame();
    EXPECT_EQ(static_cast<int>(user().ChoppingExp), exp + 100);
    EXPECT_EQ(PathLength(), 1u);
    EXPECT_EQ(Count("ActiveNextMap: the node is already finished"), 1);

    Enter(1, 1);
    ASSERT_EQ(c.curScene, "Fishing");
    // Read after entering, so the start fee is already gone and the 80 below is the skip fee
    // alone.
    const int stamina = Stamina();
    const int fishing = static_cast<int>(user().FishingExp);
    c.SkipGameConfirm();
    c.SkipGameConfirm();
    EXPECT_EQ(Stamina(), stamina - 80) << "one fee";
    EXPECT_EQ(static_cast<int>(user().FishingExp), fishing + 100);
    EXPECT_EQ(PathLength(), 2u);
    EXPECT_EQ(Count("SkipGameConfirm: the node is already finished"), 1);
}

TEST_F(TripWalkTest, MysteryRewardsApplyOneEffectPerObject) {
    ServeDemoWith([](ordered_json& json) {
        // The row holds its rewards as JSON text inside a string. Both objects carry two effects:
        // the first one's stamina is 0, so its 5 LE count; the second one's 80 is used, so its LE
        // do not. Applying every field would give 10 LE.
        json["checkpoint_3"]["mystery_reward"] =
            R"({"data": [{"reward": [{"init_stamina": 0, "le": 5}, {"init_stamina": 80, "le": 5}]}]})";
    });
    auto& c = StartTrip();
    Enter(0, 0);
    c.CompleteGame();
    Enter(0, 1);
    c.CompleteGame();
    const int le = user().UserLE();
    Enter(0, 2);
    EXPECT_EQ(user().UserLE(), le + 5) << "the zero stamina entry is passed over";
    EXPECT_EQ(Stamina(), 80) << "the second object sets the stamina and adds no LE";
}

TEST_F(TripWalkTest, ALastMysteryNodeEndsTheTripWithOrWithoutItsNotice) {
    for (const bool titled : {true, false}) {
        SCOPED_TRACE(titled ? "titled" : "untitled");
        // The count would otherwise carry over from the titled pass.
        lobbyLoads = 0;
        ServeDemoWith([titled](ordered_json& json) {
            // With the two later rows gone, layer 2 is the last, so finishing its mystery node
            // ends the trip.
            json.erase("checkpoint_4");
            json.erase("checkpoint_5");
            if (!titled) json["checkpoint_3"]["mystery_title"] = "";
        });
        auto& c = StartTrip();
        Enter(0, 0);
        c.CompleteGame();
        Enter(0, 1);
        c.CompleteGame();
        Enter(0, 2);
        // Untitled, the trip has ended already (and the route-map scene with it).
        if (titled) {
            EXPECT_TRUE(c.notify->IsShow());
            EXPECT_EQ(lobbyLoads, 0) << "the notice is read first";
            Click("BtnOk");
            test->Frames(2);
        }
        EXPECT_EQ(lobbyLoads, 1);
        // Gives the next pass the full demo rows to edit again.
        server->routeConfig().Restore();
    }
}

TEST_F(TripWalkTest, ATripIsPlayedWithThePointerOnTheDrawnMap) {
    // Comes before StartTrip because the views take their sprites while the scene is built.
    DrawWorld();
    auto& c = StartTrip();
    test->Frames(30);
    Save("trip_header_over_map");
    EXPECT_EQ(c.txtStamina->text(), "300/500");

    // A node that cannot be entered yet does nothing.
    driver->Click(At(Node(0, 1)));
    EXPECT_FALSE(c.InGame());

    driver->Click(At(Node(0, 0)));
    ASSERT_EQ(c.curScene, "Gathering");
    test->Frames(20);
    Save("trip_in_game_skip_button");
    Click("SkipGameBtn");
    ASSERT_TRUE(c.LeWarning->IsShow());
    Save("trip_fee_popup");
    Click("BtnAccept");
    EXPECT_FALSE(c.InGame());
    // Closes the level-up notice before the next node is tapped.
    Click("BtnOk");

    driver->Click(At(Node(1, 1)));
    ASSERT_EQ(c.curScene, "Fishing");
    Click("SkipGameBtn");
    Click("BtnAccept");
    // Start fee and paid skip of each node, 10 + 60 and then 20 + 80, which leaves 130. A fee
    // charged twice, or one charged for the early tap on layer 1, would change the sum.
    EXPECT_EQ(Stamina(), 300 - 10 - 60 - 20 - 80);
    EXPECT_EQ(PathLength(), 2u);
    test->Frames(30);
    Save("trip_after_two_nodes");
}

}  // namespace
