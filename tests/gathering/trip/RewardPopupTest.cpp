// The reward popup: the gift for 2.2 s of real time, then one line per reward kind; a second
// show while open adds up and queues its action; a show after closing never gets an earlier
// show's pending lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/UiTestDriver.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/views/TripHudViews.h"
#include "support/AppScreen.h"

namespace {

using namespace Dravik::Tessel;
using nlohmann::ordered_json;

// Every test, and every row of the case table, builds its own scene, so amounts and queued actions
// from one never add into another.
struct RewardScene {
    explicit RewardScene(bool draw = false) : app("gathering", draw) {
        auto& canvas = gametest::MakeAppCanvas("RewardUI");
        popup = &TripHudViews::BuildRewardPopup(canvas);
        canvas.SetActive(true);
        app.Frame();
    }
    // Gives a line's amount text, "hidden" when the line exists but is inactive, and "none" when
    // no line has that name. Names match exactly, so "LE" must be asked for as "LE" even when the
    // reply said "le".
    std::string Line(const std::string& key) {
        for (auto& line : popup->views) {
            if (line->gameObject().name() == key)
                return line->gameObject().activeSelf() ? line->txtAmount->text() : "hidden";
        }
        return "none";
    }

    // Built in the initialiser list, before the constructor body makes the canvas and the popup.
    // The popup pointer below only borrows, so nothing here deletes it.
    gametest::AppScreen app;
    UIRewardPopup* popup = nullptr;
};

// Picks the overload that takes parsed JSON; text passed as a std::string goes through the reply
// path instead. Malformed text throws here and never reaches the popup.
ordered_json Rewards(const char* text) {
    return ordered_json::parse(text);
}

TEST(UIRewardPopup, TheGiftOpensAfterItsDelayIntoOneLinePerKind) {
    struct Case {
        const char* name;
        const char* rewards;
        std::vector<std::pair<std::string, std::string>> lines;
    };
    // Within one list the last non-zero amount of a kind stands: 3 then 5 gives "5x", not 8, and 3
    // then 0 stays "3x". Adding up happens only between separate shows.
    const Case cases[] = {
        {"chopping reply",
         R"([{"key":0,"saplings":0,"sunflower":0,"seed":0,"QBX":0,"wood":3,"LE":0,"fish":0},
             {"key":1,"saplings":0,"sunflower":0,"seed":0,"QBX":0,"wood":0,"LE":0,"fish":0}])",
         {{"wood", "3x"}, {"key", "1x"}, {"LE", "hidden"}, {"fish", "hidden"}}},
        {"later amount wins", R"([{"wood": 3}, {"wood": 5}])", {{"wood", "5x"}}},
        {"zero changes nothing", R"([{"wood": 3}, {"wood": 0}])", {{"wood", "3x"}}},
        {"keys in any case", R"([{"le": 7}, {"Fish": 2}])", {{"LE", "7x"}, {"fish", "2x"}}},
        {"empty", "[]", {{"wood", "hidden"}, {"key", "hidden"}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RewardScene scene;
        scene.popup->Show(Rewards(row.rewards), nullptr);
        // Stops at 2.1 s, just short of the 2.2 s reveal; the next 0.2 s reaches 2.3 s, just past
        // it. Together they pin the delay from both sides.
        scene.app.Run(2.1);
        EXPECT_TRUE(scene.popup->rectGift->activeSelf()) << "still the gift";
        EXPECT_FALSE(scene.popup->rectOpen->activeSelf());
        scene.app.Run(0.2);
        EXPECT_FALSE(scene.popup->rectGift->activeSelf());
        EXPECT_TRUE(scene.popup->rectOpen->activeSelf());
        for (const auto& [key, shown] : row.lines)
            EXPECT_EQ(scene.Line(key), shown) << key;
    }
}

TEST(UIRewardPopup, AReplyTextShowsItsInnerListAndAnUnknownKeyIsAnError) {
    RewardScene scene;
    // The list sits two levels down, under reward.reward. The kind without a line is logged once
    // and does not keep the wood beside it from showing.
    scene.popup->Show(
        std::string(R"({"status": 0, "reward": {"reward": [{"wood": 2, "diamond": 4}]}})"),
        nullptr);
    scene.app.Run(2.3);
    EXPECT_EQ(scene.Line("wood"), "2x");
    EXPECT_EQ(scene.app.log.Count("diamond --> prefab not found"), 1);

    // Closing first makes the next show a fresh one; while the popup is still open its rewards
    // would join the earlier wood.
    scene.popup->OnBtnClaim();
    scene.popup->Show(std::string("not json"), nullptr);
    scene.app.Run(2.3);
    EXPECT_EQ(scene.Line("wood"), "hidden") << "a damaged reply shows no lines";
    EXPECT_EQ(scene.app.log.Count("the reward reply is not a JSON object"), 1);
}

TEST(UIRewardPopup, ASecondShowAddsUpAndTheClaimRunsEveryActionInOrder) {
    RewardScene scene;
    std::vector<std::string> calls;
    scene.popup->Show(Rewards(R"([{"wood": 3}])"), [&] { calls.push_back("first"); });
    scene.app.Run(1);
    scene.popup->Show(Rewards(R"([{"wood": 2}, {"LE": 4}])"), [&] { calls.push_back("second"); });
    // This is 2.3 s after the first show but only 1.3 s after the second, so the delay runs from
    // the first show and the second does not restart it. The wood is 3 + 2 = 5.
    scene.app.Run(1.3);
    EXPECT_EQ(scene.Line("wood"), "5x") << "both shows, at the first reveal";
    EXPECT_EQ(scene.Line("LE"), "4x");
    scene.popup->Show(Rewards(R"([{"fish": 1}])"), [&] { calls.push_back("third"); });
    EXPECT_EQ(scene.Line("fish"), "1x") << "once open, lines come at once";

    scene.app.Run(0.5);
    EXPECT_TRUE(engine::ui::UiTestDriver(scene.app.test).ClickNamed("BtnClaim"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(scene.popup->IsShow());
    // A claim on the closed popup must find an empty queue, so the count stays at three.
    scene.popup->OnBtnClaim();
    EXPECT_EQ(calls.size(), 3u) << "each action runs once";
}

TEST(UIRewardPopup, APendingRevealNeverFillsALaterShow) {
    RewardScene scene;
    // The first show's reveal would fall at 2.2 s, but it is closed at 1 s. The second show starts
    // at 1.5 s, so its own reveal is due at 3.7 s. The checks at 2.5 s and 3.8 s fall on either
    // side of that.
    scene.popup->Show(Rewards(R"([{"wood": 9}])"), nullptr);
    scene.app.Run(1);
    scene.popup->OnBtnClaim();
    scene.app.Run(0.5);
    scene.popup->Show(Rewards(R"([{"key": 1}])"), nullptr);
    scene.app.Run(1);
    EXPECT_TRUE(scene.popup->rectGift->activeSelf()) << "the first reveal was due by now";
    EXPECT_EQ(scene.Line("wood"), "hidden");
    scene.app.Run(1.3);
    EXPECT_EQ(scene.Line("key"), "1x");
    EXPECT_EQ(scene.Line("wood"), "hidden") << "never the first show's lines";
}

TEST(UIRewardPopup, IsPictured) {
    RewardScene scene(true);
    scene.popup->Show(Rewards(R"([{"wood": 3, "LE": 20}, {"key": 1, "fish": 2}])"), nullptr);
    // The first picture is taken at 1.4 s, while the gift shows, and the second at 2.9 s, after
    // the reveal.
    scene.app.Run(1.4);
    scene.app.Save("reward_popup_gift");
    scene.app.Run(1.5);
    scene.app.Save("reward_popup_open");
    EXPECT_EQ(scene.Line("LE"), "20x");
}

}  // namespace
