/*
 * Tests which addresses are handed to the desktop's opener. A fake launcher records the argument
 * lists instead of starting a process, so the tests can check both what would run and that nothing
 * runs for refused text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Browser.h"

namespace engine {
namespace {

class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        Browser::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    // The launcher captures this fixture, so it must be taken out before the fixture goes.
    ~BrowserTest() override { Browser::SetLauncher(nullptr); }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(BrowserTest, WebAddressesOpenWithXdgOpenAsOneArgument) {
    for (const char* url : {"https://tessel.example/update", "http://127.0.0.1:8080/a?b=c&d=e",
                            "HTTPS://Example.org"}) {
        // Cleared per address, so the comparison also proves that there was exactly one launch.
        launched.clear();
        EXPECT_TRUE(Browser::Open(url)) << url;
        EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
    }
}

// The list covers other schemes, a missing host, blanks and line breaks, and text that a program
// would read as an option.
TEST_F(BrowserTest, AnythingElseIsRefusedWithALogLine) {
    LogCapture log;
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "ftp://host/x",
                             "--help",
                             "https://",
                             "http:///path",
                             "https://a b.org",
                             "https://a.org/\n-x",
                             "",
                             "tessel.example"};
    for (const char* url : refused) {
        EXPECT_FALSE(Browser::Open(url)) << url;
        EXPECT_FALSE(Browser::IsWebAddress(url)) << url;
    }
    EXPECT_TRUE(launched.empty());
    // One line per address, although IsWebAddress also looked at each: only Open logs.
    EXPECT_EQ(log.Count("Browser: refused"), int(std::size(refused)));
}

}  // namespace
}  // namespace engine
