#pragma once
// Where tests write files: the artifacts folder for pictures kept for a look by eye, and fresh
// paths under the test temporary folder for files a test makes and removes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace gametest {

// $TESSEL_ARTIFACTS_DIR/<folder> (./artifacts/<folder> without the variable); not made here.
inline std::filesystem::path ArtifactsFolder(const std::string& folder) {
    const char* dir = std::getenv("TESSEL_ARTIFACTS_DIR");
    return std::filesystem::path(dir && *dir ? dir : "artifacts") / folder;
}

// A path no other call of this process and no other process gets: the process id and a count
// go into the name, `name` ends it.
inline std::filesystem::path TempPath(const std::string& name) {
    static std::atomic<int> counter{0};
    return std::filesystem::path(::testing::TempDir()) /
           ("tessel-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" + name);
}

}  // namespace gametest
