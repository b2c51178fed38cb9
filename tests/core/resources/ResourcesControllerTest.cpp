// The resource registry: its error tables (key order decides the message), its sprite tables
// and its one-per-process rule.
#include <cstdlib>
#include <fstream>

#include "core/foundation/ErrorTables.h"
#include "core/foundation/Helper.h"
#include "core/resources/ResourcesController.h"
#include "core/ui/AppUiTesting.h"
#include "engine/base/Paths.h"
#include "engine/base/Resources.h"

namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    explicit ResourcesTest(bool draw = false) : app(draw) {}
    ~ResourcesTest() override {
        // Overrides, cache and error tables are process-wide and would otherwise reach the next
        // test. The cache is emptied after the overrides are gone.
        engine::Paths::ClearOverrides();
        engine::Resources::ClearCache();
        ErrorTables::Clear();
    }
    // A registry on the start scene's terms: on its own object, woken at once.
    ResourcesController& Make() {
        return engine::GameObject::Create("ResourcesController")
            .AddComponent<ResourcesController>();
    }
    // Serves the two tables from a folder of their own.
    void UseTables(const std::string& codes, const std::string& messages) {
        // The home folder is the test process's own: suites running side by side never share it.
        fs::path dir = fs::path(std::getenv("HOME")) / "tessel-error-tables";
        fs::create_directories(dir / "errors");
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before a registry reads them. Call UseTables before Make, since the registry
        // loads its tables when it wakes.
        std::ofstream(dir / "errors/error_code.json") << codes;
        std::ofstream(dir / "errors/error_message.json") << messages;
        engine::Paths::SetOverrides({.assetsDir = dir});
        // Tables loaded earlier would otherwise be answered from the cache in place of the new
        // files.
        engine::Resources::ClearCache();
    }
    apptest::AppUi app;
};

TEST_F(ResourcesTest, TheAppsTablesGiveAMessageForEveryCode) {
    auto& registry = Make();
    ASSERT_TRUE(registry.errorCode.is_object());
    // Keeps the loop below from passing over an empty or nearly empty table.
    ASSERT_GT(registry.errorCode.size(), 10u);
    for (const auto& [name, code] : registry.errorCode.items()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(code.is_number_integer());
        EXPECT_NE(code.get<int>(), 0) << "0 is success, not an error";
        ASSERT_TRUE(registry.errorMessage.contains(name));
        std::string message = Helper::GetErrorMessage(code.get<int>());
        EXPECT_FALSE(message.empty());
        // Both fallbacks, "Unknow" and "Unknow Err - " with the name, contain this word, so one
        // search rules out either.
        EXPECT_EQ(message.find("Unknow"), std::string::npos);
    }
    // The statuses the backend sends of its own accord.
    for (int status : {1, 3, 100, 101, 444, 556})
        EXPECT_NE(Helper::GetErrorMessage(status), "Unknow") << status;
    // A code that no name carries gives the bare fallback.
    EXPECT_EQ(Helper::GetErrorMessage(123456), "Unknow");
    EXPECT_FALSE(app.log.Contains("error table"));
}

TEST_F(ResourcesTest, TheFirstNameWithTheCodeDecidesAndMissingMessagesFallBack) {
    struct Case {
        const char* codes;
        const char* messages;
        int status;
        const char* expected;
    };
    // The second case lists B before A and expects B, so keys must keep their order in the file;
    // an object that sorts its keys would answer "from A". In the third, A comes first but has no
    // message, and the lookup reports A by name and does not go on to B. In the fourth no name has
    // code 6.
    const Case cases[] = {
        {R"({"A": 5, "B": 5})", R"({"A": "from A", "B": "from B"})", 5, "from A"},
        {R"({"B": 5, "A": 5})", R"({"A": "from A", "B": "from B"})", 5, "from B"},
        {R"({"A": 5, "B": 5})", R"({"B": "from B"})", 5, "Unknow Err - A"},
        {R"({"A": 5, "B": 5})", R"({"A": "from A"})", 6, "Unknow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        UseTables(c.codes, c.messages);
        auto& registry = Make();
        EXPECT_EQ(Helper::GetErrorMessage(c.status), c.expected);
        // Destroyed at once, because a registry made while another lives is the one that goes, and
        // the next case would then read the old tables.
        engine::DestroyImmediate(&registry.gameObject());
    }
}

TEST_F(ResourcesTest, ADamagedTableIsReportedAndReadsAsEmpty) {
    // The first text breaks off inside the object and does not parse; the second is valid JSON but
    // an array. Each is reported once, hence the count of 2.
    UseTables(R"({"A": 5,)", R"(["not", "an object"])");
    auto& registry = Make();
    EXPECT_TRUE(registry.errorCode.empty());
    EXPECT_TRUE(registry.errorMessage.empty());
    EXPECT_EQ(app.log.Count("is not a JSON object"), 2);
    // With empty tables a lookup still answers, with the plain fallback.
    EXPECT_EQ(Helper::GetErrorMessage(5), "Unknow");
}

TEST_F(ResourcesTest, OneRegistryServesTheWholeRun) {
    auto& first = Make();
    // Living in the persistent scene is what lets the registry outlast a scene change.
    EXPECT_TRUE(first.gameObject().scene()->isPersistent());
    EXPECT_EQ(&ResourcesController::Instance(), &first);
    // A second one, as a reloaded start scene places it, goes at once.
    auto& second = Make();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when
    // the plain reference must no longer be used.
    engine::Ref<ResourcesController> copy(&second);
    app.Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(engine::FindObjectsOfType<ResourcesController>().size(), 1u);
    EXPECT_EQ(&ResourcesController::Instance(), &first);
}

TEST_F(ResourcesTest, TheFirstUserMakesOneWhenNoSceneHasIt) {
    // Has to come first: TryInstance only looks, while Instance creates the registry when there is
    // none.
    EXPECT_EQ(ResourcesController::TryInstance(), nullptr);
    auto& made = ResourcesController::Instance();
    EXPECT_EQ(made.gameObject().name(), "ResourcesController");
    EXPECT_EQ(&ResourcesController::Instance(), &made);
    EXPECT_NE(Helper::GetErrorMessage(3), "Unknow");  // it read the app's tables
}

class ResourcesSpriteTest : public ResourcesTest {
protected:
    ResourcesSpriteTest() : ResourcesTest(true) {}
};

TEST_F(ResourcesSpriteTest, SpriteTablesAnswerByElementRarityAndName) {
    auto& registry = Make();
    EXPECT_FALSE(app.log.Contains("SpriteCache"));
    // The sizes are asserted, so a table that failed to load stops the test before its sprites are
    // dereferenced.
    ASSERT_EQ(registry.spriteTypeArr.size(), 9u);
    ASSERT_EQ(registry.spriteTypeSynergyArr.size(), 9u);
    ASSERT_EQ(registry.spriteRarityArr.size(), 4u);
    EXPECT_EQ(registry.GetSpriteType("fire")->name, "fire");
    EXPECT_EQ(registry.GetSpriteType("wind")->name, "wind");
    // An element that is not found falls back to the dark sprite and not to null.
    EXPECT_EQ(registry.GetSpriteType("Fire")->name, "dark");  // element words are lower case
    EXPECT_EQ(registry.GetSpriteSynergyType("ice")->name, "ice_synergy");
    // Rarity from the 7th and 8th digits of a plant id.
    EXPECT_EQ(registry.GetSpriteRarity(1234565912)->name, "common");
    // Digits 7 and 8 are 59 in the id above and 78, 93 and 99 in the next three. The limits lie
    // somewhere between these samples, which do not fix them exactly.
    EXPECT_EQ(registry.GetSpriteRarity(1234567812)->name, "uncommon");
    EXPECT_EQ(registry.GetSpriteRarity(1234569312)->name, "rare");
    EXPECT_EQ(registry.GetSpriteRarity(1234569912)->name, "mythic");
    EXPECT_EQ(registry.GetSpriteRarityLand(2)->name, "rare");
    // The table has four entries, so 4 is the first index past the end. It and -1 give null and
    // read nothing outside the table.
    EXPECT_EQ(registry.GetSpriteRarityLand(4), nullptr);
    EXPECT_EQ(registry.GetSpriteRarityLand(-1), nullptr);
    EXPECT_EQ(registry.GetMotherTree("MotherTree_Pine")->name, "MotherTree_Pine");
    // Names must match in case, and unlike the element lookup a miss gives null, so callers have
    // to check.
    EXPECT_EQ(registry.GetMotherTree("mothertree_pine"), nullptr);
    EXPECT_EQ(registry.GetMotherTree(""), nullptr);
    for (auto* single : {&registry.spriteSunflowerSapling, &registry.spriteSunflowerMama,
                         &registry.spriteLandGreen, &registry.spriteLandYellow,
                         &registry.spriteCrowDuc, &registry.spriteCrowCai})
        EXPECT_TRUE(*single);
}

}  // namespace

namespace {

// Every picture of the registry on one screen, saved as app/registry_sprites.png.
TEST(ResourcesLookTest, TheRegistrysPictures) {
    apptest::AppUi app(true);
    auto& registry =
        engine::GameObject::Create("ResourcesController").AddComponent<ResourcesController>();
    auto& canvas = app.MakeCanvas();
    float x = 40, y = 40, rowHeight = 0;
    // Places one sprite after the other from left to right and starts a new row when the next
    // would pass 1040. The assertion returns from this lambda alone, so a missing sprite is
    // reported and the rest are still drawn.
    auto put = [&](const ResourcesController::SpritePtr& sprite) {
        ASSERT_TRUE(sprite);
        engine::Vec2 size = sprite->Size();
        // A sprite 200 wide at x = 900 would end at 1100, so it moves to x = 40, below the tallest
        // sprite of the row plus a gap of 30.
        if (x + size.x > 1040) {
            x = 40;
            y += rowHeight + 30;
            rowHeight = 0;
        }
        auto& object = engine::ui::CreateUiObject(sprite->name, &canvas);
        auto& rt = engine::ui::Rt(object);
        // Anchors and pivot sit at the top left corner. UI positions grow upwards, so the downward
        // y is negated below.
        rt.SetAnchors({0, 1}, {0, 1});
        rt.setPivot({0, 1});
        rt.setAnchoredPosition({x, -y});
        auto& image = object.AddComponent<engine::ui::Image>();
        image.setSprite(sprite);
        // Needs the sprite to be set already, as the size is taken from it.
        image.SetNativeSize();
        x += size.x + 30;
        rowHeight = std::max(rowHeight, size.y);
    };
    for (auto* table : {&registry.spriteTypeArr, &registry.spriteTypeSynergyArr,
                        &registry.spriteRarityArr, &registry.spriteMotherTreeArr}) {
        for (const auto& sprite : *table)
            put(sprite);
        // Any sprite put at 2000 passes the limit of 1040, so the next put wraps. The single
        // sprites below start a row of their own the same way.
        x = 2000;  // each table starts a row
    }
    for (const auto& sprite :
         {registry.spriteSunflowerSapling, registry.spriteSunflowerMama, registry.spriteLandGreen,
          registry.spriteLandYellow, registry.spriteCrowDuc, registry.spriteCrowCai})
        put(sprite);
    // The objects have to go through a frame before the picture is saved.
    app.Frame();
    app.Save("registry_sprites");
}

}  // namespace
