/*
 * Shows how callbacks are bound to a component so that they turn into no-ops once it is destroyed.
 * Member functions, a lambda that receives the owner first, and an event listener are called
 * before and after the owner's end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/UiEvent.h"

namespace engine {
namespace {

class Counter : public Component {
public:
    int calls = 0;
    std::string last;
    void Tick() { ++calls; }
    void Take(const std::string& text) {
        ++calls;
        last = text;
    }
    int Calls() const { return calls; }
};

class WhileAliveTest : public ::testing::Test {
protected:
    TestEngine test{0.02f};
};

TEST_F(WhileAliveTest, CallsTheOwnerUntilItIsDestroyed) {
    auto& object = GameObject::Create("o");
    auto& counter = object.AddComponent<Counter>();
    std::function<void(const std::string&)> member = WhileAlive(counter, &Counter::Take);
    int bound = 0;
    std::function<void(int)> withValues =
        WhileAlive(counter, [&bound](Counter& owner, int value) { bound += value + owner.calls; });
    ui::UiEvent<> click;
    click.AddListener(counter, &Counter::Tick);

    member("reply");
    withValues(10);
    click.Invoke();
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(counter.last, "reply");
    // The lambda ran after one counted call, so it added 10 + 1; the click came later.
    EXPECT_EQ(bound, 11);
    WhileAlive(std::as_const(counter), &Counter::Calls)();

    Destroy(&object);
    test.Frame();
    // The owner is gone: each callable is a no-op, not a use of freed memory.
    member("late");
    withValues(10);
    click.Invoke();
    // The counter itself no longer exists, so the outside variable is what can still be checked.
    EXPECT_EQ(bound, 11);
    // Invoke skips the dead listener but does not remove it.
    EXPECT_EQ(click.listenerCount(), 1);
}

}  // namespace
}  // namespace engine
