/*
 * Checks the log through LogCapture, which records lines while it exists and can be nested. The
 * log is shared by the whole process, so the stderr switch and the two masked secrets are put back
 * before their tests end.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CaptureKeepsLevelsAndTextInOrder) {
    LogCapture capture;
    Log::Info("starting");
    Log::Warning("slow reply");
    Log::Error("no reply");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "no reply");
    EXPECT_EQ(capture.Count("reply"), 2);
    capture.Clear();
    EXPECT_FALSE(capture.Contains("reply"));
}

TEST(Log, CaptureSeesOnlyLinesWrittenWhileItLives) {
    Log::SetStderrEnabled(false);
    Log::Info("before");
    LogCapture capture;
    {
        // A nested capture does not take lines away from the outer one: "both" reaches both, so
        // the outer capture ends with 2 lines.
        LogCapture inner;
        Log::Info("both");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Info("outer only");
    Log::SetStderrEnabled(true);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_FALSE(capture.Contains("before"));
}

TEST(Log, RegisteredSecretsAreMaskedEverywhere) {
    LogCapture capture;
    // The shorter secret is registered first, so masking in registration order would leave
    // "***-long" behind.
    Log::RegisterSecret("rt-0123456789");
    Log::RegisterSecret("rt-0123456789-long");  // contains the first: masked whole
    Log::RegisterSecret("abc");                 // too short to mask
    Log::Info("token rt-0123456789 and rt-0123456789-long, abc");
    EXPECT_EQ(capture.Lines().back().text, "token *** and ***, abc");
    EXPECT_EQ(Log::Redact("x rt-0123456789x"), "x ***x");

    Log::UnregisterSecret("rt-0123456789");
    Log::UnregisterSecret("rt-0123456789-long");
    Log::Info("rt-0123456789");
    EXPECT_EQ(capture.Lines().back().text, "rt-0123456789");
}

}  // namespace
}  // namespace engine
