/*
 * Drives the preference store through its JSON file: a test usually changes values with one
 * Preferences object, then opens a second one on the same path or parses the file itself, so that
 * only what reached the disk counts. Setters and deletes save at once, which is why the stores are
 * reopened without a call to Save. A file that can't be used is moved aside when the store is
 * constructed. A save writes a temporary file first and then renames it over the old one, and the
 * interrupted-save tests use the hook between those two steps to stop it there.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/TestFolder.h"

namespace engine {
namespace {

using test::ReadText;
using test::TestFolder;
using test::WriteText;

// Looks only at the folder's own entries, in no particular order, so callers check how many were
// found before they use one. A folder that doesn't exist makes the iterator throw.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

TEST(Preferences, ValuesSurviveANewStoreOnTheSameFile) {
    TestFolder folder;
    auto file = folder / "nested" / "prefs.json";  // the folder is created on save
    {
        // The first store is destroyed before the second opens, so the values below can come only
        // from the file.
        Preferences prefs(file);
        prefs.SetInt("IsSound", 0);
        // This is the smallest int, -2147483648. It is written as a subtraction because 2147483648
        // alone doesn't fit an int.
        prefs.SetInt("big", -2147483647 - 1);
        prefs.SetString("version", "2.6.3");
        // The quotes are part of the value, so they must be escaped on save and come back
        // unchanged.
        prefs.SetString("nextGroup", "\"2026-01-01T00:00:00Z\"");
        prefs.SetString("name", "Tr\xe1\xba\xa7n");  // UTF-8 kept as is
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("IsSound", 1), 0);
    EXPECT_EQ(again.GetInt("big"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("version"), "2.6.3");
    EXPECT_EQ(again.GetString("nextGroup"), "\"2026-01-01T00:00:00Z\"");
    EXPECT_EQ(again.GetString("name"), "Tr\xe1\xba\xa7n");
    // A plain parse shows the types on disk: the int is a JSON number, not a number in quotes.
    auto json = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(json["IsSound"], 0);
    EXPECT_EQ(json["version"], "2.6.3");
}

TEST(Preferences, ReadsOfTheWrongTypeOrMissingKeysGiveTheDefault) {
    TestFolder folder;
    WriteText(folder / "prefs.json",
              R"({"text": "12", "number": 12, "real": 1.5, "huge": 99999999999, "flag": true,
                  "list": [1], "negative": -3})");
    Preferences prefs(folder / "prefs.json");
    // Nothing is converted: "12" isn't read as a number, 1.5 isn't cut to 1, true isn't 1, and
    // 99999999999 is past the int limit of 2147483647, so each gives the default of -1. HasKey
    // looks only at presence and stays true for values that neither getter returns.
    const struct {
        const char* key;
        int asInt;
        const char* asString;
        bool has;
    } cases[] = {
        {"text", -1, "12", true},    {"number", 12, "?", true},   {"real", -1, "?", true},
        {"huge", -1, "?", true},     {"flag", -1, "?", true},     {"list", -1, "?", true},
        {"negative", -3, "?", true}, {"missing", -1, "?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(prefs.GetString(c.key, "?"), c.asString);
        EXPECT_EQ(prefs.HasKey(c.key), c.has);
    }
}

TEST(Preferences, SettingAKeyToTheOtherTypeReplacesIt) {
    TestFolder folder;
    Preferences prefs(folder / "prefs.json");
    prefs.SetString("k", "5");
    // A key holds one value of one type, so the text is gone after this and GetString falls back
    // to its default.
    prefs.SetInt("k", 5);
    EXPECT_EQ(prefs.GetInt("k"), 5);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    prefs.SetString("k", "5");
    EXPECT_EQ(Preferences(folder / "prefs.json").GetString("k"), "5");
}

TEST(Preferences, DeleteKeyAndDeleteAllAreSaved) {
    TestFolder folder;
    auto file = folder / "prefs.json";
    Preferences prefs(file);
    prefs.SetString("token", "x");
    prefs.SetString("refresh", "y");
    prefs.SetInt("IsMusic", 1);
    prefs.DeleteKey("token");
    // Deleting a key that was never set must do no harm to the others.
    prefs.DeleteKey("never-there");
    EXPECT_FALSE(Preferences(file).HasKey("token"));
    EXPECT_TRUE(Preferences(file).HasKey("refresh"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("IsMusic"));
    // DeleteAll leaves a file with an empty object in it rather than removing the file.
    EXPECT_EQ(nlohmann::json::parse(ReadText(file)), nlohmann::json::object());
}

TEST(Preferences, KeyOrderIsKeptInTheFile) {
    TestFolder folder;
    Preferences prefs(folder / "prefs.json");
    // The keys are deliberately not in alphabetical order, so a store that sorts them on save
    // would fail.
    for (const char* key : {"zeta", "alpha", "mid"})
        prefs.SetInt(key, 1);
    // The raw text is searched because parsing into nlohmann::json would sort the keys and hide
    // their order in the file.
    auto text = ReadText(folder / "prefs.json");
    EXPECT_LT(text.find("zeta"), text.find("alpha"));
    EXPECT_LT(text.find("alpha"), text.find("mid"));
}

struct DamagedCase {
    const char* name;
    const char* text;
    // Failure messages print the short name through this, not the damaged text, which can be huge.
    friend std::ostream& operator<<(std::ostream& out, const DamagedCase& c) {
        return out << c.name;
    }
};

// Deep enough to overflow the stack when the store saves it again.
const char* NestedFile() {
    // Static because DamagedCase keeps only the pointer: the text must outlive the registration of
    // the tests and last until they run.
    static const std::string text = test::DeeplyNestedJson(1000000);
    return text.c_str();
}

class PreferencesDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(PreferencesDamaged, FileIsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
    TestFolder folder;
    auto file = folder / "prefs.json";
    WriteText(file, GetParam().text);
    // The capture has to start before the store is constructed, since the constructor is what logs
    // the warning.
    LogCapture capture;
    Preferences prefs(file);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains("is damaged"));
    // The truncated case does contain IsSound, so this also shows that nothing is salvaged from a
    // file that parses only in part.
    EXPECT_FALSE(prefs.HasKey("IsSound"));

    auto aside = FilesStartingWith(folder.path(), "prefs.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), GetParam().text);  // kept for inspection, unchanged
    EXPECT_FALSE(std::filesystem::exists(file));

    // The path is free again after the move, so the same store can go on and save a new file
    // there.
    prefs.SetInt("IsSound", 1);
    EXPECT_EQ(Preferences(file).GetInt("IsSound"), 1);
}

// "Array" and "Text" are valid JSON but not objects, and "TrailingJunk" begins with a valid
// object, so parsing a first value is not enough. The "Garbage" literal is split because E is a
// hex digit and would otherwise be taken into the \x7f escape.
INSTANTIATE_TEST_SUITE_P(Cases, PreferencesDamaged,
                         testing::Values(DamagedCase{"Truncated", R"({"IsSound": 1, "ver)"},
                                         DamagedCase{"Empty", ""}, DamagedCase{"Array", "[1, 2]"},
                                         DamagedCase{"Text", "\"IsSound\""},
                                         DamagedCase{"Garbage",
                                                     "\x7f"
                                                     "ELF\x02\x01"},
                                         DamagedCase{"TrailingJunk", "{} {}"},
                                         DamagedCase{"NestedTooDeeply", NestedFile()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Preferences, TwoDamagedFilesInARowAreBothKept) {
    TestFolder folder;
    auto file = folder / "prefs.json";
    LogCapture capture;
    WriteText(file, "{bad one");
    Preferences first(file);
    // The second damaged file appears at the same path right after the first was moved, so the two
    // moved files need different names or one would overwrite the other.
    WriteText(file, "{bad two");
    Preferences second(file);
    EXPECT_EQ(FilesStartingWith(folder.path(), "prefs.json.damaged-").size(), 2u);
}

// A crash between writing the new file and renaming it over the old one.
class PreferencesInterrupted : public testing::Test {
protected:
    // Saves a good file first and keeps its exact text, so the tests can show that an interrupted
    // save didn't alter a byte.
    void SetUp() override {
        Preferences prefs(file_);
        prefs.SetString("version", "old");
        before_ = ReadText(file_);
    }
    // Gives an empty path unless exactly one temporary file exists, so two leftovers look the same
    // as none.
    std::filesystem::path TemporaryFile() {
        auto found = FilesStartingWith(folder_.path(), "prefs.json.tmp-");
        return found.size() == 1 ? found[0] : std::filesystem::path();
    }

    // Must stay above file_, which is built from it: members are initialised in the order of their
    // declaration.
    TestFolder folder_;
    std::filesystem::path file_ = folder_ / "prefs.json";
    std::string before_;
};

TEST_F(PreferencesInterrupted, FailingHookLeavesTheOldFileAndTheChangeStaysPending) {
    Preferences prefs(file_);
    std::string written;
    // The hook runs after the temporary file is written and before the rename. Returning false
    // abandons the save.
    prefs.SetBeforeRenameHook([&] {
        written = ReadText(TemporaryFile());  // the new contents are complete at this point
        return false;
    });
    LogCapture capture;
    prefs.SetString("version", "new");
    EXPECT_NE(written.find("\"new\""), std::string::npos);
    EXPECT_EQ(ReadText(file_), before_);
    EXPECT_EQ(Preferences(file_).GetString("version"), "old");
    EXPECT_EQ(capture.Count("could not be saved"), 1);
    // A failed save removes its own temporary file, while the new value stays in memory.
    EXPECT_TRUE(TemporaryFile().empty());
    EXPECT_EQ(prefs.GetString("version"), "new");

    prefs.SetBeforeRenameHook(nullptr);
    // No setter has run since the failure, so this writes the change that was left pending.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file_).GetString("version"), "new");
}

TEST_F(PreferencesInterrupted, ThrowingHookLeavesTheOldFile) {
    Preferences prefs(file_);
    prefs.SetBeforeRenameHook([]() -> bool { throw std::runtime_error("power cut"); });
    // The exception passes out through the setter, yet the temporary file must still be removed on
    // the way.
    EXPECT_THROW(prefs.SetInt("IsSound", 0), std::runtime_error);
    EXPECT_EQ(ReadText(file_), before_);
    EXPECT_TRUE(TemporaryFile().empty());
}

TEST_F(PreferencesInterrupted, ProcessDeathLeavesTheOldFileAndTheLeftoverIsCleanedUp) {
    // The block runs in a child process, so only its effects on the disk are seen here.
    EXPECT_EXIT(
        {
            Preferences prefs(file_);
            prefs.SetBeforeRenameHook([] {
                ::_exit(3);
                return true;
            });
            prefs.SetString("version", "new");
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(ReadText(file_), before_);
    EXPECT_FALSE(TemporaryFile().empty());  // what the dead process was writing
    // Opening the store is enough to clear away what the dead process left.
    Preferences after(file_);
    EXPECT_EQ(after.GetString("version"), "old");
    EXPECT_TRUE(TemporaryFile().empty());
}

TEST(Preferences, UnwritableLocationWarnsAndReportsFailure) {
    TestFolder folder;
    test::WriteText(folder / "not-a-folder", "x");
    // The parent of this path is a regular file, so the folder can't be created and no save can
    // succeed.
    Preferences prefs(folder / "not-a-folder" / "prefs.json");
    LogCapture capture;
    prefs.SetInt("IsSound", 1);
    EXPECT_EQ(capture.Count("could not be saved"), 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("IsSound"), 1);  // still usable in memory
}

TEST(Preferences, MainLivesInTheDataFolder) {
    TestFolder folder;
    // Main() takes its path on first use and keeps it, so the override must be set before that
    // call and can be cleared right after it.
    Paths::SetOverrides({.dataDir = folder.path()});
    auto& main = Preferences::Main();
    Paths::ClearOverrides();
    EXPECT_EQ(main.File(), folder / "prefs.json");
    EXPECT_EQ(&main, &Preferences::Main());
}

}  // namespace
}  // namespace engine
