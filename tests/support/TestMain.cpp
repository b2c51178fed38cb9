// The main of every test executable: the test environment, and a home folder of its own for
// each process, so suites that run side by side never share a preference file, a secret store or
// a cache. Suites that link
// the engine fail a test on a scene builder's missing reference; suites that link the game start
// each test on a fresh player model (see tessel_test_suite).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef TESSEL_TEST_WIRING_CHECK
#include "support/WiringCheck.h"
#endif
#ifdef TESSEL_TEST_MODEL_RESET
#include "support/ModelReset.h"
#endif

namespace {

// What a test needs of its environment: no display, no sound card, software pixels, and where
// pictures go. A value the caller set wins, so ctest and a suite run by hand behave alike.
void SetTestEnvironment() {
    const char* const defaults[][2] = {
        {"SDL_VIDEODRIVER", "dummy"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"SDL_RENDER_DRIVER", "software"},
        {"MESA_SHADER_CACHE_DISABLE", "true"},
        {"TESSEL_ARTIFACTS_DIR", TESSEL_TEST_ARTIFACTS_DIR},
    };
    for (const auto& [name, value] : defaults)
        setenv(name, value, 0);
}

}  // namespace

int main(int argc, char** argv) {
    SetTestEnvironment();
    testing::InitGoogleTest(&argc, argv);
#ifdef TESSEL_TEST_WIRING_CHECK
    gametest::InstallWiringCheck();
#endif
#ifdef TESSEL_TEST_MODEL_RESET
    gametest::InstallModelReset();
#endif

    std::string base = std::filesystem::temp_directory_path() / "tessel-test-XXXXXX";
    char* made = mkdtemp(base.data());
    if (!made) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path home = made;
    for (const char* sub : {"share", "config", "cache"})
        std::filesystem::create_directories(home / sub);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);

    int result = RUN_ALL_TESTS();

    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
