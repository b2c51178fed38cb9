// The progression table: the bundled asset and damaged texts read without a crash, and every
// view's rule over it, levels outside the table included.
#include <gtest/gtest.h>

#include <string>

#include "core/player/UserModel.h"
#include "core/visual_state/VisualState.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/LevelMiniGameView.h"
#include "gathering/progression/LevelProgressionItem.h"
#include "gathering/progression/UserProgressionInfoUI.h"
#include "gathering/progression/UserStaminaView.h"

namespace {

using namespace Dravik::Tessel;
namespace ui = engine::ui;

// A table with the given thresholds per level (entry 0 first).
GatheringProgressionConfig Table(std::vector<int> thresholds) {
    // Each threshold goes into both the chopping and the mining list at the index of its level.
    // Table({0, 100, 300, 600}) therefore has levels 0 to 3, and level 2 reads 300. The other
    // lists stay as constructed.
    GatheringProgressionConfig config;
    for (int exp : thresholds) {
        ChoppingProgression entry;
        entry.exp = exp;
        config.chopping.push_back(entry);
        MiningProgression mining;
        mining.exp = exp;
        mining.gameType = MiniGameType::Mining;
        config.mining.push_back(mining);
    }
    return config;
}

// Returns a reference to a component on a new child of the parent, so the tests can store its
// address in a view's field and read back the text the view writes.
ui::Text& Label(engine::GameObject& parent, const char* name) {
    return ui::CreateUiObject(name, &parent).AddComponent<ui::Text>();
}
ui::Image& Fill(engine::GameObject& parent, const char* name) {
    auto& image = ui::CreateUiObject(name, &parent).AddComponent<ui::Image>();
    // The views' progress is read back through fillAmount, so the image is put into the filled
    // type here.
    image.type = ui::ImageType::Filled;
    return image;
}
// The states are named "0" up to count - 1, so a state's name and the index compared in the tests
// are the same number.
vask::vs2::VisualState& States(engine::GameObject& parent, int count) {
    auto& state = ui::CreateUiObject("State", &parent).AddComponent<vask::vs2::VisualState>();
    for (int i = 0; i < count; ++i)
        state.stateNames.push_back(std::to_string(i));
    return state;
}

TEST(GatheringProgressionConfig, TheBundledTableDescribesEveryToolLevel) {
    const auto config = GatheringProgressionConfig::Default();
    EXPECT_FLOAT_EQ(config->FishingPushLengthDefault, 175);
    for (auto type : {MiniGameType::Chopping, MiniGameType::Mining, MiniGameType::Fishing}) {
        const auto list = config->List(type);
        ASSERT_GE(list.size(), 3u);
        // One prefab per level: both lists are indexed by level, so a shorter prefab list would
        // leave a level without its tool.
        EXPECT_EQ(config->LevelPrefabs(type).size(), list.size());
        // Starts at 1 because each threshold is compared with the one before it. Growth is strict,
        // so two levels with an equal threshold fail too.
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_GT(list[i]->exp, list[i - 1]->exp) << "thresholds grow";
            EXPECT_EQ(list[i]->gameType, type);
        }
    }
    // Boss has no tool to upgrade, and asking for its list gives an empty one rather than an
    // error.
    EXPECT_TRUE(config->List(MiniGameType::Boss).empty());
    EXPECT_TRUE(config->mining[3].levelData.metalBarrel);
    EXPECT_EQ(config->chopping[2].weapon.Power, 3);
}

// Two outcomes are told apart: a text that is no JSON object is refused as a whole with an error,
// while an object with bad parts is read and the bad parts are dropped or left at their defaults.
TEST(GatheringProgressionConfig, DamagedTextsReadAsFarAsTheyGo) {
    struct Case {
        const char* name;
        const char* text;
        bool reads;
        std::size_t chopping;
    };
    // Kept in a named string because the case table stores its c_str(); a temporary would be gone
    // before the loop reads it.
    const std::string deep(200, '[');
    // In the fifth row 1 and "two" are no objects and are skipped, leaving the one entry with exp
    // 5. In the last row the entry is an object, so it counts, but its members have wrong types or
    // do not fit.
    const Case cases[] = {
        {"not json", "{oops", false, 0},
        {"a list", "[1, 2]", false, 0},
        {"too deep", deep.c_str(), false, 0},
        {"empty object", "{}", true, 0},
        {"entries of the wrong kind", R"({"chopping": [1, "two", {"exp": 5}]})", true, 1},
        {"wrong member types",
         R"({"chopping": [{"exp": "x", "upgradeLEFee": 1e99, "requiements": 3, "weapon": 7}]})",
         true, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::string error;
        const auto config = GatheringProgressionConfig::Read(row.text, &error);
        // Asserts rather than expects, since the code below dereferences the optional once it is
        // known to hold a table.
        ASSERT_EQ(config.has_value(), row.reads) << error;
        if (!config) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_EQ(config->chopping.size(), row.chopping);
        // Both rows with an entry come here. One does not mention the fee and the other gives
        // 1e99, which fits no int, and both must end at 100.
        if (row.chopping) {
            EXPECT_EQ(config->chopping[0].upgradeLEFee, 100) << "the default";
        }
    }
}

TEST(GatheringProgressionConfig, StepsNeverLeaveTheTable) {
    const auto table = Table({0, 100, 300, 600});
    struct Case {
        int level, exp;
        int maxExp;
        float fill;
        bool atMax, canUpgrade;
    };
    // Level n reads entry n, and the fill is experience over that entry's whole threshold, not
    // over the distance from the level before: level 2 with 250 gives 250 / 300. Reaching the
    // threshold exactly is enough for an upgrade, as 100 of 100 shows, but the last level never
    // offers one however much experience there is.
    const Case cases[] = {
        {1, 50, 100, 0.5f, false, false},
        {1, 100, 100, 1, false, true},
        {2, 250, 300, 250 / 300.f, false, false},
        {3, 900, 600, 1, true, false},     // the last level: nothing to raise
        {9, 0, 600, 1, true, false},       // past the table: the maximum
        {0, 40, 100, 0.4f, false, false},  // below 1 reads entry 1
        {-3, 40, 100, 0.4f, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.level) + "/" + std::to_string(row.exp));
        const auto step = table.Step(MiniGameType::Chopping, row.level, row.exp);
        // The entry is what a view would read its texts from, so even levels outside the table
        // must yield one as long as the type has a list.
        ASSERT_NE(step.entry, nullptr);
        EXPECT_EQ(step.maxExp, row.maxExp);
        EXPECT_NEAR(step.fill, row.fill, 1e-4);
        EXPECT_EQ(step.atMax, row.atMax);
        EXPECT_EQ(step.canUpgrade, row.canUpgrade);
    }
    // A type without a list is the case where the entry is null, so callers have to test it before
    // use.
    EXPECT_EQ(table.Step(MiniGameType::Boss, 1, 10).entry, nullptr);
    // With a threshold of 0 the fill would be 0 / 0; it must come out as a full bar instead of a
    // NaN.
    const auto zero = Table({0, 0, 0});
    EXPECT_EQ(zero.Step(MiniGameType::Chopping, 1, 0).fill, 1) << "a threshold of 0 is reached";
    // The last two arguments are equal here, so there is no span to divide by. A value of 5 below
    // 300 gives 0, and 300 itself gives 1.
    EXPECT_EQ(ProgressFraction(5, 300, 300), 0);
    EXPECT_EQ(ProgressFraction(300, 300, 300), 1);
}

// One root with the three level views wired to labels, bars and states of their own, so a test can
// drive a view and read what it wrote. The badge holds the table and takes level and experience
// from UserModel; the other two are handed level, experience and list through Init.
struct Views {
    Views() {
        root = &ui::CreateUiObject("Root");
        // The root stays inactive until every field below is set, so no view becomes active with
        // its labels and bars still null.
        root->SetActive(false);
        badge = &root->AddComponent<LevelMiniGameView>();
        badge->config = config;
        badge->levelState = &States(*root, 6);
        badge->txtLevel = &Label(*root, "BadgeLevel");
        badge->progress = &Fill(*root, "BadgeBar");

        row = &ui::CreateUiObject("Row", root).AddComponent<LevelProgressionItem>();
        row->txtLevel = &Label(*root, "RowLevel");
        row->txtExp = &Label(*root, "RowExp");
        row->imgProgression = &Fill(*root, "RowBar");
        row->btnUpgradeState = &States(*root, 2);

        info = &ui::CreateUiObject("Info", root).AddComponent<UserProgressionInfoUI>();
        info->txtLevel = &Label(*root, "InfoLevel");
        info->upgradeBtn = &ui::CreateUiObject("Upgrade", root);
        // The table has four entries but three steps between them, so the fourth segment is one
        // too many on purpose; the info row test expects it hidden.
        for (int i = 0; i < 4; ++i)
            info->progressImgs.emplace_back(&Fill(*root, "Segment"));
        root->SetActive(true);
    }
    // Declared first so that the engine exists before the constructor body creates objects in it,
    // and is destroyed after the other members.
    engine::TestEngine test;
    std::shared_ptr<const GatheringProgressionConfig> config =
        std::make_shared<GatheringProgressionConfig>(Table({0, 100, 300, 600}));
    engine::GameObject* root = nullptr;
    LevelMiniGameView* badge = nullptr;
    LevelProgressionItem* row = nullptr;
    UserProgressionInfoUI* info = nullptr;
};

TEST(LevelViews, TheBadgeAndTheLevelRowReadTheLevelsThreshold) {
    Views views;
    // The user model is one shared instance that keeps values between tests, so a test sets the
    // level and experience it depends on.
    auto& user = UserModel::Instance();
    user.ChoppingLevel(2);
    user.ChoppingExp = 250;
    views.badge->RefreshView(MiniGameType::Chopping);
    EXPECT_EQ(views.badge->levelState->state(), 0);
    EXPECT_EQ(views.badge->txtLevel->text(), "Lv.2");
    // 250 of 300 is 0.833, the same fraction the table's Step gives for this level.
    EXPECT_NEAR(views.badge->progress->fillAmount(), 0.83f, 0.01f);
    const auto list = views.config->List(MiniGameType::Chopping);
    views.row->Init(2, 250, list);
    EXPECT_EQ(views.row->txtLevel->text(), "Lv. 2");
    EXPECT_EQ(views.row->txtExp->text(), "EXP: 250/300");
    EXPECT_EQ(views.row->btnUpgradeState->state(), 0);
    // Same level, experience now exactly at the threshold: the button state changes from 0, no
    // upgrade, to 1, upgrade offered.
    views.row->Init(2, 300, list);
    EXPECT_EQ(views.row->btnUpgradeState->state(), 1);
    // Level 7 is cut to the last entry, whose threshold is 600. The experience in the label is not
    // cut, while the bar stops at 1, and no upgrade is offered.
    views.row->Init(7, 9000, list);
    EXPECT_EQ(views.row->txtExp->text(), "EXP: 9000/600") << "past the table: the last entry";
    EXPECT_EQ(views.row->btnUpgradeState->state(), 0);
    EXPECT_EQ(views.row->imgProgression->fillAmount(), 1);

    views.badge->RefreshView(MiniGameType::TreasureChest);
    EXPECT_EQ(views.badge->levelState->state(), 4);
    EXPECT_EQ(views.badge->txtLevel->text(), "Lv.2") << "other types change nothing else";
}

TEST(LevelViews, TheInfoRowFillsOneSegmentPerLevel) {
    Views views;
    const auto list = views.config->List(MiniGameType::Chopping);
    const auto color = [&](int i) { return views.info->progressImgs[i]->color(); };
    const auto fill = [&](int i) { return views.info->progressImgs[i]->fillAmount(); };
    // Segment i runs from threshold i to threshold i + 1. With 350 the spans 0 to 100 and 100 to
    // 300 are full, and the span 300 to 600 holds 50 of its 300.
    views.info->Init(1, 350, list);
    EXPECT_EQ(views.info->txtLevel->text(), "Level. 1");
    EXPECT_EQ(fill(0), 1);
    EXPECT_EQ(fill(1), 1);
    EXPECT_NEAR(fill(2), 50.f / 300.f, 1e-4);
    // Colour follows the level and fill follows the experience. At level 1 segment 1 is full and
    // still has the colour for levels ahead.
    EXPECT_EQ(color(0), UserProgressionInfoUI::kReached);
    EXPECT_EQ(color(1), UserProgressionInfoUI::kAhead);
    EXPECT_EQ(color(2), UserProgressionInfoUI::kAhead);
    EXPECT_FALSE(views.info->progressImgs[3]->gameObject().activeSelf())
        << "more images than levels";
    EXPECT_TRUE(views.info->upgradeBtn->activeSelf());

    // Level 1, experience 150: the level row offers the upgrade, the info row does not.
    views.info->Init(1, 150, list);
    EXPECT_FALSE(views.info->upgradeBtn->activeSelf());
    views.row->Init(1, 150, list);
    EXPECT_EQ(views.row->btnUpgradeState->state(), 1);

    // Level 3 is the table's last, so 5000 experience, far beyond 600, still shows no button.
    views.info->Init(3, 5000, list);
    EXPECT_FALSE(views.info->upgradeBtn->activeSelf()) << "nothing above the last level";
}

TEST(UserStaminaView, ShowsTheRegenerationOrWhyThereIsNone) {
    engine::TestEngine test;
    auto& root = ui::CreateUiObject("Stamina");
    // Inactive while it is wired, as the view fills its stamina text on activation, before any
    // call of Show.
    root.SetActive(false);
    auto& view = root.AddComponent<UserStaminaView>();
    view.txtStamina = &Label(root, "Stamina");
    view.txtRegenRate = &Label(root, "Regen");
    view.txtFullToRegen = &Label(root, "Full");
    auto& card = ui::CreateUiObject("Card", &root);
    auto& state = root.AddComponent<vask::vs2::VisualState>();
    state.stateNames = {"closed", "open"};
    // One value per state name, in the same order: "closed" turns the card off and "open" turns it
    // on. Show and Hide are then observed through the card.
    state.Record(card, "m_IsActive", {"0", "1"});
    view.gatheringState = &state;
    auto& user = UserModel::Instance();
    user.UserStaminaMax(500);
    user.UserStamina(500);
    root.SetActive(true);
    EXPECT_EQ(view.txtStamina->text(), "500/500");
    view.Show();
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(view.txtRegenRate->text(), "Regen: 100/H");
    EXPECT_EQ(view.txtFullToRegen->text(), "Full regen in: Full");
    // Setting this flag does not by itself rewrite the text, so Show is called again to read it.
    // The gathering message wins although the stamina is still full.
    user.Stamina.gathering = true;
    view.Show();
    EXPECT_EQ(view.txtFullToRegen->text(), "Stamina cannot regen when gathering");
    // Set through the model's setter with no new Show: the enabled view must follow the change
    // itself.
    user.UserStamina(120);
    EXPECT_EQ(view.txtStamina->text(), "120/500") << "kept current while enabled";
    view.Hide();
    EXPECT_FALSE(card.activeSelf());
}

}  // namespace
