/*
 * Pattern checks, web address checks and the test for a pointer over the interface are covered
 * here. The text checks are pure calls. The pointer check depends on a callback held in static
 * state and on the engine's input service, so it has its own fixture, which runs an engine and
 * removes the callback afterwards.
 */
#include "core/foundation/FoundationTesting.h"
#include "core/foundation/TesselHelper.h"
#include "core/foundation/Utility.h"
#include "engine/input/InputService.h"

namespace {

TEST(Utility, FormatCheck) {
    EXPECT_TRUE(Utility::CheckIsFormat("^a+$", "aaa"));
    EXPECT_TRUE(Utility::CheckIsFormat("b", "abc"));       // matches anywhere
    EXPECT_FALSE(Utility::CheckIsFormat("^a+$", " aaa"));  // the untrimmed text is matched
    // The pattern itself would match empty text, so this shows that blank input is refused
    // whatever the pattern allows.
    EXPECT_FALSE(Utility::CheckIsFormat(".*", ""));
    EXPECT_FALSE(Utility::CheckIsFormat(".*", " \t "));

    engine::LogCapture log;
    // The bracket and group are never closed, so the pattern can't be compiled. The caller gets
    // false and a log line, not an exception.
    EXPECT_FALSE(Utility::CheckIsFormat("([", "text"));
    EXPECT_EQ(log.Count("Bad text pattern"), 1);
}

TEST(Utility, WebAddresses) {
    // The scheme is optional but must be http or https when given, and the host needs a dot. A
    // space is accepted in the path but not in the host.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com", true},
        {"http://example.com", true},
        {"example.com", true},
        {"https://sub.example.co/path/to?x=1&y=%20", true},
        {"www.example.com/a b", true},
        {"https://my-site.example.org/", true},
        {"example", false},
        {"ftp://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/<script>", false},
        {"", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(Utility::CheckIsUrlFormat(text), ok) << text;
}

class PointerOverUi : public EngineTest {
protected:
    // The installed callback captures the test body's locals by reference, so leaving it in place
    // would let a later call reach variables that no longer exist.
    ~PointerOverUi() override { Dravik::Tessel::Helper::SetPointerOverUiTest(nullptr); }
};

TEST_F(PointerOverUi, MouseFirstThenEachTouch) {
    using Dravik::Tessel::Helper;
    EXPECT_FALSE(Helper::IsPointerOverGameObject());  // no UI installed

    std::vector<int> asked;
    bool mouseOver = true;
    // No touch carries this id yet, so the callback says no to fingers until a real id is put
    // here.
    int fingerOver = -2;
    Helper::SetPointerOverUiTest([&](int id) {
        asked.push_back(id);
        return id == -1 ? mouseOver : id == fingerOver;
    });
    EXPECT_TRUE(Helper::IsPointerOverGameObject());
    // Id -1 stands for the mouse. Once it is over the interface, the answer is settled and no
    // touch is asked about.
    EXPECT_EQ(asked, std::vector<int>{-1});

    mouseOver = false;
    auto& input = te.engine().service<engine::InputService>();
    input.Queue(engine::InputEvent::Finger(engine::InputEvent::Kind::TouchDown, 77, {10, 10}));
    te.Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(Helper::IsPointerOverGameObject());
    // The id is read back from the service, as it need not be the 77 given to the event.
    fingerOver = input.GetTouch(0).fingerId;
    EXPECT_TRUE(Helper::IsPointerOverGameObject());
}

}  // namespace
