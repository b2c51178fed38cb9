/*
 * Checks how Settings merges overrides, command line, environment and a JSON file, and how it
 * converts the text to numbers and bools. Apart from the Load test, settings are built locally
 * from an argument list, an environment map and an optional default file, so the real process
 * environment plays no part. The Load test goes through argv, the real environment and the shared
 * Global object. Bad files and values are reported through the log, and the tests also check that
 * these warnings do not repeat the text.
 */
#include "engine/base/Settings.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/TestFolder.h"

namespace engine {
namespace {

using test::ScopedEnv;
using test::TestFolder;
using test::WriteText;

TEST(Settings, EnvironmentNameUpperCasesAndReplacesSeparators) {
    EXPECT_EQ(Settings::EnvironmentName("cipher-passphrase"), "TESSEL_CIPHER_PASSPHRASE");
    // Dots and dashes both become underscores, so net.ca-file and net-ca-file would read the same
    // variable.
    EXPECT_EQ(Settings::EnvironmentName("net.ca-file"), "TESSEL_NET_CA_FILE");
    EXPECT_EQ(Settings::EnvironmentName("api"), "TESSEL_API");
}

TEST(Settings, CommandLineForms) {
    // An option takes its value after "=" or from the next argument, unless that one starts with
    // two dashes. So --port takes 8443, and map.txt is positional because --offset has already
    // taken -5. A bare "--" ends the options, which makes --not-an-option positional.
    Settings s({"--api=https://a.test/x=1", "--port", "8443", "--headless", "--offset", "-5",
                "map.txt", "--verbose", "-", "--", "--not-an-option", "last"},
               {});
    EXPECT_EQ(s.GetString("api"), "https://a.test/x=1");  // only the first '=' splits
    EXPECT_EQ(s.GetInt("port"), 8443);
    EXPECT_TRUE(s.GetBool("headless"));  // followed by another option: a flag
    EXPECT_EQ(s.GetInt("offset"), -5);   // a single dash is a value, not an option
    EXPECT_EQ(s.GetString("verbose"), "-");
    EXPECT_EQ(s.Positional(), (std::vector<std::string>{"map.txt", "--not-an-option", "last"}));
    EXPECT_FALSE(s.Has("not-an-option"));

    Settings trailing({"--headless"}, {});
    // A flag is stored as the text "true", so it can be read as a string too.
    EXPECT_EQ(trailing.GetString("headless"), "true");
}

TEST(Settings, PrecedenceIsOverrideThenCommandLineThenEnvironmentThenFileThenDefault) {
    TestFolder folder;
    WriteText(folder / "settings.json", R"({"a": "file", "b": "file", "c": "file", "d": "file"})");
    // Each key has a different winner: a is in the arguments, environment and file, b in the
    // environment and file, c in the file alone, and d gets an override.
    Settings s({"--a=args", "--settings=" + (folder / "settings.json").string()},
               {{"TESSEL_A", "env"}, {"TESSEL_B", "env"}});
    s.Set("d", "override");
    EXPECT_EQ(s.GetString("a"), "args");
    EXPECT_EQ(s.GetString("b"), "env");
    EXPECT_EQ(s.GetString("c"), "file");
    EXPECT_EQ(s.GetString("d"), "override");
    EXPECT_EQ(s.GetString("e", "default"), "default");
    EXPECT_FALSE(s.Has("e"));
    // Unset removes just the override, so the file's value shows through again.
    s.Unset("d");
    EXPECT_EQ(s.GetString("d"), "file");
}

TEST(Settings, FileValuesOfEveryTypeAndNestedObjects) {
    TestFolder folder;
    WriteText(folder / "s.json",
              R"({"port": 8080, "scale": 1.5, "tls": false, "net": {"ca-file": "/ca.pem",
                  "retry": {"count": 3}}, "gone": null, "list": [1, 2]})");
    // TESSEL_SETTINGS is the environment form of --settings, so it names the file to read.
    Settings s({}, {{"TESSEL_SETTINGS", (folder / "s.json").string()}});
    EXPECT_EQ(s.File(), folder / "s.json");
    EXPECT_EQ(s.GetInt("port"), 8080);
    EXPECT_DOUBLE_EQ(s.GetDouble("scale"), 1.5);
    // The default is true, so a false result proves that the file's value was used.
    EXPECT_FALSE(s.GetBool("tls", true));
    // Nested objects are reached by joining their keys with dots. A null member counts as absent,
    // and a list comes back as compact JSON text.
    EXPECT_EQ(s.GetString("net.ca-file"), "/ca.pem");
    EXPECT_EQ(s.GetInt("net.retry.count"), 3);
    EXPECT_FALSE(s.Has("gone"));
    EXPECT_EQ(s.GetString("list"), "[1,2]");
}

TEST(Settings, CommandLineFileBeatsEnvironmentFile) {
    TestFolder folder;
    WriteText(folder / "cli.json", R"({"who": "cli"})");
    WriteText(folder / "env.json", R"({"who": "env"})");
    WriteText(folder / "default.json", R"({"who": "default"})");
    // All three files exist, so the result depends on precedence and not on which file could be
    // opened.
    Settings s({"--settings", (folder / "cli.json").string()},
               {{"TESSEL_SETTINGS", (folder / "env.json").string()}}, folder / "default.json");
    EXPECT_EQ(s.GetString("who"), "cli");
    Settings byDefault({}, {}, folder / "default.json");
    EXPECT_EQ(byDefault.GetString("who"), "default");
}

struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
    bool named;        // named on the command line (a missing one is then worth a warning)
    int warnings;
    // GoogleTest prints parameters through this operator. Writing just the name keeps the huge
    // nested text out of the output and avoids streaming a null pointer.
    friend std::ostream& operator<<(std::ostream& out, const BadFileCase& c) {
        return out << c.name;
    }
};

// Within the size limit of a settings file, and deep enough to overflow the stack when printed.
const char* NestedFile() {
    // The table keeps the bare pointer until the tests run, so the string must be static. It holds
    // 800000 brackets, half opening and half closing.
    static const std::string text = test::DeeplyNestedJson(400000);
    return text.c_str();
}

class SettingsBadFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(SettingsBadFile, IsIgnoredWithAtMostOneWarningThatHidesItsText) {
    const auto& c = GetParam();
    TestFolder folder;
    auto file = folder / "settings.json";
    // An empty text still creates a file; just nullptr leaves it missing.
    if (c.text) WriteText(file, c.text);
    LogCapture capture;
    // A named file goes in through --settings with no default; otherwise the same path is passed
    // as the default file, which may be missing without a warning.
    Settings s(c.named ? std::vector<std::string>{"--settings=" + file.string(), "--x=1"}
                       : std::vector<std::string>{"--x=1"},
               {}, c.named ? std::nullopt : std::optional(file));
    EXPECT_EQ(capture.Count("Settings file"), c.warnings);
    // Equal to the count above, so nothing else was logged.
    EXPECT_EQ(capture.Lines().size(), static_cast<size_t>(c.warnings));
    EXPECT_FALSE(capture.Contains("hunter22"));
    EXPECT_FALSE(s.Has("cipher-passphrase"));
    EXPECT_FALSE(s.File().has_value());
    EXPECT_EQ(s.GetInt("x"), 1);  // the other sources still work
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBadFile,
    testing::Values(BadFileCase{"Truncated", R"({"cipher-passphrase": "hunter22)", false, 1},
                    BadFileCase{"NotAnObject", R"(["hunter22"])", false, 1},
                    BadFileCase{"Empty", "", true, 1},
                    BadFileCase{"Binary", "\x01\xff\xfe hunter22", false, 1},
                    BadFileCase{"NestedTooDeeply", NestedFile(), false, 1},
                    BadFileCase{"NamedButMissing", nullptr, true, 1},
                    BadFileCase{"DefaultMissing", nullptr, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
    const char* text;
    bool intOk;
    int intValue;
    bool doubleOk;
    double doubleValue;
    // The quotes make the empty text and surrounding spaces visible in test output.
    friend std::ostream& operator<<(std::ostream& out, const TypedCase& c) {
        return out << '"' << c.text << '"';
    }
};

class SettingsTyped : public testing::TestWithParam<TypedCase> {};

TEST_P(SettingsTyped, NumbersParseWholeOrWarnAndGiveDefault) {
    const auto& c = GetParam();
    Settings s({}, {{"TESSEL_VALUE", c.text}});
    LogCapture capture;
    // No row holds -77, so a returned default cannot be mistaken for a parsed value.
    EXPECT_EQ(s.GetInt("value", -77), c.intOk ? c.intValue : -77);
    EXPECT_EQ(capture.Count("Setting 'value'"), c.intOk ? 0 : 1);
    // Emptied so that the next count belongs to GetDouble alone.
    capture.Clear();
    EXPECT_DOUBLE_EQ(s.GetDouble("value", -7.5), c.doubleOk ? c.doubleValue : -7.5);
    EXPECT_EQ(capture.Count("Setting 'value'"), c.doubleOk ? 0 : 1);
    // The value may be a secret: warnings never quote it.
    if (std::string(c.text).size() >= 4) {
        // Shorter texts are skipped because they can occur in a warning by chance, and the empty
        // one is part of any text.
        EXPECT_FALSE(capture.Contains(c.text));
    }
}

// The whole text must be a number, apart from surrounding spaces. 99999999999 is too large for an
// int but fine as a double, and nan and inf are refused by both getters.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTyped,
    testing::Values(TypedCase{"42", true, 42, true, 42}, TypedCase{" 7 ", true, 7, true, 7},
                    TypedCase{"+3", true, 3, true, 3}, TypedCase{"-12", true, -12, true, -12},
                    TypedCase{"2.5", false, 0, true, 2.5}, TypedCase{"1e3", false, 0, true, 1000},
                    TypedCase{"4x", false, 0, false, 0}, TypedCase{"", false, 0, false, 0},
                    TypedCase{"99999999999", false, 0, true, 99999999999.0},
                    TypedCase{"nan", false, 0, false, 0}, TypedCase{"inf", false, 0, false, 0},
                    TypedCase{"secret-word", false, 0, false, 0}));

TEST(Settings, BoolWords) {
    // The number is the expected result, with -1 for a text that is not a bool word. Asking with
    // both defaults tells these apart: "maybe" gives true, then false, and warns twice, while "no"
    // gives false both times.
    const std::pair<const char*, int> cases[] = {
        {"1", 1},     {"true", 1}, {"YES", 1}, {"On", 1},     {" on ", 1}, {"0", 0},
        {"false", 0}, {"no", 0},   {"OFF", 0}, {"maybe", -1}, {"", -1},    {"2", -1},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        Settings s({}, {{"TESSEL_FLAG", text}});
        LogCapture capture;
        EXPECT_EQ(s.GetBool("flag", true), expected != 0);
        EXPECT_EQ(s.GetBool("flag", false), expected == 1);
        EXPECT_EQ(capture.Count("Setting 'flag'"), expected == -1 ? 2 : 0);
    }
}

TEST(Settings, LoadFillsGlobalFromArgvEnvironmentAndConfigFile) {
    TestFolder folder;
    // Must come before Load, which looks for settings.json in the config folder.
    Paths::SetOverrides({.configDir = folder.path()});
    WriteText(folder / "settings.json", R"({"from-file": "yes", "api": "file"})");
    ScopedEnv api("TESSEL_API", "env");
    ScopedEnv other("OTHER_API", "ignored");
    const char* argv[] = {"tessel", "scene", "--headless"};
    Settings::Load(3, argv);
    Paths::ClearOverrides();

    auto& global = Settings::Global();
    EXPECT_TRUE(global.GetBool("headless"));
    EXPECT_EQ(global.Positional(), std::vector<std::string>{"scene"});
    EXPECT_EQ(global.GetString("api"), "env");
    EXPECT_TRUE(global.GetBool("from-file"));
    // Global outlives this test, so it is replaced to keep these values away from later ones.
    global = Settings();
}

}  // namespace
}  // namespace engine
