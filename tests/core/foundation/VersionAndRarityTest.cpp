/*
 * The upgrade check compares version texts part by part, and the rarity lookup reads two digits
 * out of an id. The first version test leans on the app's own version, while a later one passes
 * both sides explicitly. Unreadable version text must count as not newer and leave one log line,
 * so these tests look at the log as well as the result.
 */
#include "core/foundation/AppVersion.h"
#include "core/foundation/FoundationTesting.h"
#include "core/foundation/Helper.h"

namespace {

TEST(Version, ComparedWithTheAppsVersion) {
    // The table below is worked out against this version, so a version bump stops here instead of
    // failing row by row.
    ASSERT_EQ(kAppVersion, "2.6.3");
    engine::LogCapture log;
    // Parts compare as numbers, so 2.10.0 is newer than 2.6.3 although it sorts lower as text. A
    // fourth part is ignored, and surrounding quotes or spaces are tolerated.
    const struct {
        const char* server;
        bool newer;
    } cases[] = {
        {"2.6.4", true},  {"2.6.3", false},    {"2.5.9", false}, {"3.0.0", true},
        {"1.9.9", false}, {"\"2.6.4\"", true}, {"2.10.0", true}, {"2.6.3.9", false},
        {"2.7", true},    {"2.6", false},      {"3", true},      {"2", false},
        {" 2.6.4", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::CheckUpgradeVersion(c.server), c.newer) << c.server;
    EXPECT_EQ(log.Count("Version text is not a number"), 0);
}

TEST(Version, TextThatIsNoNumberIsNotNewerAndLogged) {
    // One bad part spoils the whole text: "9.9.9999999999" starts above the app's version, but its
    // last part doesn't fit an int.
    const char* cases[] = {"", "\"\"", "abc", "2.x.1", "2.6.4-beta", "2..9", "9.9.9999999999"};
    for (const char* server : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(Helper::CheckUpgradeVersion(server)) << server;
        EXPECT_EQ(log.Count("Version text is not a number"), 1) << server;
    }
}

TEST(Version, MissingPartsOfEitherSideAreZero) {
    EXPECT_FALSE(Helper::CheckUpgradeVersion("2.6.0", "2.6"));
    EXPECT_TRUE(Helper::CheckUpgradeVersion("2.6.1", "2.6"));
    EXPECT_FALSE(Helper::CheckUpgradeVersion("2", "2.0.0"));
}

TEST(Rarity, FromTheSeventhAndEighthDigits) {
    // Digits are counted from the left, whatever the id's length: 1234568900 gives 89. The rows
    // mark the edges: 59 is 0, 60 to 88 is 1, 89 to 98 is 2 and 99 is 3.
    const std::pair<std::int64_t, int> cases[] = {
        {1234567800, 1},  // 78
        {1234569900, 3},  // 99
        {1234565900, 0},  // 59
        {1234566000, 1},  // 60
        {1234568899, 1},  // 88
        {1234568900, 2},  // 89
        {1234569800, 2},  // 98
        {12345699, 3},    // exactly 8 digits
        {1234567, 0},     // too short: Common
        {0, 0},
    };
    for (const auto& [id, rarity] : cases)
        EXPECT_EQ(Helper::GetRarity(id), rarity) << id;
}

}  // namespace
