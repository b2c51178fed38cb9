// The one reply gate: what a handler receives and what the scene shows, for each failure policy.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Helper.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/RequestFeedback.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"

namespace {

// It is both a component and a RequestFeedback, so the tests can pass the same object for both
// arguments of Install. The overlay calls and SessionEnded do nothing here; just the error texts
// are kept.
class RecordingFeedback : public engine::Component, public RequestFeedback {
public:
    std::vector<std::string> errors;
    void ShowRequestOverlay() override {}
    void HideRequestOverlay() override {}
    void ShowRequestError(const std::string& title, const std::string& message) override {
        // Title and message are joined with ": ", so one comparison with "Error: ..." checks both
        // parts.
        errors.push_back(title + ": " + message);
    }
    void SessionEnded() override {}
};

struct GateCase {
    const char* body;
    OnFailure policy;
    bool handlerRuns;
    // In a row whose handler is stopped but whose toast is expected, this number picks the
    // expected text instead: status 7 gives GetErrorMessage(7). In rows with neither handler nor
    // toast it is not compared.
    int status;  // as the handler sees it
    bool toast;
};

class ReplyGateTest : public ::testing::TestWithParam<GateCase> {
protected:
    engine::TestEngine test{0.02f};
};

TEST_P(ReplyGateTest, AppliesThePolicyOfItsCaller) {
    const auto& row = GetParam();
    auto& feedback = engine::GameObject::Create("root").AddComponent<RecordingFeedback>();
    RequestFeedback::Install(feedback, feedback);

    auto opened = ReplyEnvelope::Open(row.body, row.policy);
    // The assertion ends the test on a mismatch, so what follows may rely on the handler running
    // exactly when the row says so.
    ASSERT_EQ(opened.has_value(), row.handlerRuns);
    if (opened) {
        EXPECT_EQ(opened->status, row.status);
    }
    if (row.toast) {
        // The size is asserted first, because reading errors[0] of an empty vector would be
        // undefined.
        ASSERT_EQ(feedback.errors.size(), 1u);
        EXPECT_EQ(feedback.errors[0], "Error: " + Helper::GetErrorMessage(row.status));
    } else {
        EXPECT_TRUE(feedback.errors.empty());
    }
}

// Status 7 appears under all three policies, so those rows differ in the policy alone: ErrorToast
// stops the handler and shows the message, Silent stops it without one, and OwnBranch hands the
// reply over. The last row has a status that is text, which is refused even though it reads as
// zero, and the gate adds no toast under ErrorToast.
INSTANTIATE_TEST_SUITE_P(
    Policies, ReplyGateTest,
    ::testing::Values(GateCase{R"({"status":0,"data":[1]})", OnFailure::ErrorToast, true, 0, false},
                      GateCase{R"({"status":7})", OnFailure::ErrorToast, false, 7, true},
                      GateCase{R"({"status":7})", OnFailure::Silent, false, 7, false},
                      GateCase{R"({"status":7})", OnFailure::OwnBranch, true, 7, false},
                      // Not an envelope: the client has said so; no handler runs.
                      GateCase{"not json", OnFailure::OwnBranch, false, -1, false},
                      GateCase{R"({"status":"0"})", OnFailure::ErrorToast, false, -1, false}));

TEST(RequestFeedbackTest, TheNewestLiveRootAnswers) {
    engine::TestEngine test{0.02f};
    EXPECT_EQ(RequestFeedback::Current(), nullptr);
    auto& first = engine::GameObject::Create("first").AddComponent<RecordingFeedback>();
    auto& secondObject = engine::GameObject::Create("second");
    auto& second = secondObject.AddComponent<RecordingFeedback>();
    RequestFeedback::Install(first, first);
    RequestFeedback::Install(second, second);
    EXPECT_EQ(RequestFeedback::Current(), &second);
    // The newer root goes away and a frame runs before the check. Getting the first root back
    // shows that the second Install did not discard the earlier registration.
    engine::Destroy(&secondObject);
    test.Frame();
    EXPECT_EQ(RequestFeedback::Current(), &first);
}

}  // namespace
