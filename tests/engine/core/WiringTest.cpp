/*
 * Tests the check that a component makes in Awake for references its scene builder should have
 * set. Each gap is logged as an error naming type, object and field, and the test program turns
 * such a log line into a test failure unless an ExpectNotWired object is in scope.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"
#include "support/WiringCheck.h"

namespace engine {
namespace {

class Wired : public Component {
public:
    Ref<GameObject> target;
    const GameObject* raw = nullptr;
    bool complete = false;
    std::string typeName() const override { return "Wired"; }

protected:
    void Awake() override {
        complete = Wiring(*this).Need("target", target).Need("raw", raw).complete();
    }
};

TEST(WiringTest, EachMissingReferenceIsOneErrorNamingItsField) {
    TestEngine test{0.02f};
    LogCapture log;
    auto& other = GameObject::Create("other");

    auto& full = GameObject::Create("full");
    // Awake would otherwise run inside AddComponent, before the two references below are set.
    full.SetActive(false);
    auto& wired = full.AddComponent<Wired>();
    wired.target = &other;
    wired.raw = &other;
    full.SetActive(true);
    EXPECT_TRUE(wired.complete);
    EXPECT_EQ(log.Count(Wiring::kNotWired), 0);

    gametest::ExpectNotWired expected;  // these lines fail any other test
    auto& half = GameObject::Create("half").AddComponent<Wired>();
    EXPECT_FALSE(half.complete);
    // Both fields are unset, and the check goes on after the first gap, so there are two lines.
    EXPECT_EQ(log.Count(Wiring::kNotWired), 2);
    EXPECT_TRUE(log.Contains("Wired on \"half\": target is not wired"));
}

// The test main's check: such a line written during a test fails it, unless the test expects it.
TEST(WiringTest, AMissingReferenceLoggedDuringATestFailsIt) {
    LogCapture log;
    // The macro catches the failure that this line raises, so the test itself still passes.
    EXPECT_NONFATAL_FAILURE(Log::Error("Probe on \"probe\": target is not wired"),
                            "a scene builder left a reference unset");
    {
        gametest::ExpectNotWired expected;
        Log::Error("Probe on \"probe\": target is not wired");
    }
    Log::Error("Probe on \"probe\": something else went wrong");
    // The first and the expected line count; the expectation stops the failure, not the logging.
    // The last message lacks the marker text.
    EXPECT_EQ(log.Count(Wiring::kNotWired), 2);
}

}  // namespace
}  // namespace engine
