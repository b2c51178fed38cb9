/*
 * Exercises an event bus that calls the listeners of an id in the order they registered and hands
 * them a std::any payload. A post checks the payload type against the id, works on the listeners
 * present when it begins, and keeps going when a listener throws or its component is gone. The
 * fixture collects the calls in one list, which shows order and repeats, while its log shows what
 * was refused or caught. The last test goes through the sender extension with no bus made
 * beforehand.
 */
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/foundation/EventDispatcher.h"
#include "core/foundation/EventDispatcherExtension.h"
#include "core/foundation/FoundationTesting.h"

class UIItemCardFull;

namespace {

struct View {
    std::vector<std::string>* calls;
    std::string name;
    // any_cast throws on a payload that is not an int, so a View fits only ids that carry one.
    void OnChanged(const std::any& value) {
        calls->push_back(name + ":" + std::to_string(std::any_cast<int>(value)));
    }
};

// A real component, so the bus can tell when the owner of the listener has been destroyed.
class Label final : public engine::Component {
public:
    int seen = 0;
    void OnChanged(const std::any&) { ++seen; }
};

class EventBusTest : public EngineTest {
protected:
    // Bound after the base class is built, so the bus is fetched with the test's engine already
    // running.
    EventDispatcher& bus = EventDispatcher::Instance();
    std::vector<std::string> calls;

    EventDispatcher::Callback Record(std::string name) {
        return [this, name](const std::any&) { calls.push_back(name); };
    }
};

TEST_F(EventBusTest, ListenersRunInRegistrationOrderWithThePayload) {
    View a{&calls, "a"}, b{&calls, "b"};
    bus.RegisterListener(EventID::UserInfoChanged, b, &View::OnChanged);
    bus.RegisterListener(EventID::UserInfoChanged, a, &View::OnChanged);
    bus.RegisterListener(EventID::UserGatheringLevelChanged, a, &View::OnChanged);
    bus.PostEvent(EventID::UserInfoChanged, 12);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:12", "a:12"}));

    bus.PostEvent(EventID::SelectFarm);  // nobody listens
    // Neither this removal nor the next matches an entry: a has no ApplyTool listener and token
    // 999 belongs to nobody. Both leave the lists as they are.
    bus.RemoveListener(EventID::ApplyTool, a, &View::OnChanged);
    bus.RemoveListener(EventID::UserInfoChanged, EventDispatcher::ListenerToken{999});
    EXPECT_EQ(bus.ListenerCount(EventID::UserInfoChanged), 2);
}

TEST_F(EventBusTest, TokenNameIsTheSameIdAsUserInfo) {
    // Two names for one value, so both listeners land in one list and either name reaches both.
    bus.RegisterListener(EventID::UserTokenQBXChanged, Record("token"));
    bus.RegisterListener(EventID::UserInfoChanged, Record("info"));
    bus.PostEvent(EventID::UserInfoChanged, 1);
    bus.PostEvent(EventID::UserTokenQBXChanged, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"token", "info", "token", "info"}));
}

TEST_F(EventBusTest, TwiceRegisteredNeedsTwoRemovals) {
    View a{&calls, "a"};
    bus.RegisterListener(EventID::UserInfoChanged, a, &View::OnChanged);
    bus.RegisterListener(EventID::UserInfoChanged, a, &View::OnChanged);
    bus.PostEvent(EventID::UserInfoChanged, 1);
    EXPECT_EQ(calls.size(), 2u);

    // One removal takes one entry: the second post brings the calls from 2 to 3, not to 4.
    bus.RemoveListener(EventID::UserInfoChanged, a, &View::OnChanged);
    bus.PostEvent(EventID::UserInfoChanged, 2);
    EXPECT_EQ(calls.size(), 3u);
    bus.RemoveListener(EventID::UserInfoChanged, a, &View::OnChanged);
    EXPECT_FALSE(bus.HasListeners(EventID::UserInfoChanged));
    bus.PostEvent(EventID::UserInfoChanged, 3);
    EXPECT_EQ(calls.size(), 3u);

    // Another object's same member is another listener.
    View other{&calls, "other"};
    bus.RegisterListener(EventID::UserInfoChanged, other, &View::OnChanged);
    // a has no entry left, and an object is matched together with its member function, so the
    // entry of other stays.
    bus.RemoveListener(EventID::UserInfoChanged, a, &View::OnChanged);
    EXPECT_EQ(bus.ListenerCount(EventID::UserInfoChanged), 1);
}

TEST_F(EventBusTest, ChangesDuringAPostApplyFromTheNextPost) {
    // Captured by reference, as the listener needs tokens that are assigned only after the lambda
    // has been made.
    EventDispatcher::ListenerToken self, later;
    self = bus.RegisterListener(EventID::ApplyTool, [&](const std::any&) {
        calls.push_back("self");
        bus.RemoveListener(EventID::ApplyTool, self);
        bus.RemoveListener(EventID::ApplyTool, later);
        bus.RegisterListener(EventID::ApplyTool, Record("added"));
    });
    bus.RegisterListener(EventID::ApplyTool, Record("stays"));
    later = bus.RegisterListener(EventID::ApplyTool, Record("later"));

    bus.PostEvent(EventID::ApplyTool);
    // "later" still runs, though it was removed before its turn, and "added" does not run yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "stays", "later"}));
    calls.clear();
    bus.PostEvent(EventID::ApplyTool);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays", "added"}));
}

TEST_F(EventBusTest, NestedPostsAreDeliveredInFull) {
    bus.RegisterListener(EventID::UserInfoChanged, [&](const std::any&) {
        calls.push_back("info:begin");
        bus.PostEvent(EventID::UserGatheringLevelChanged, 2);
        calls.push_back("info:end");
    });
    bus.RegisterListener(EventID::UserInfoChanged, Record("info:second"));
    bus.RegisterListener(EventID::UserGatheringLevelChanged, Record("level"));
    // The inner post finishes inside the first listener, before the outer one reaches the second.
    bus.PostEvent(EventID::UserInfoChanged, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"info:begin", "level", "info:end", "info:second"}));
}

TEST_F(EventBusTest, ThrowingListenerIsLoggedAndTheOthersRun) {
    bus.RegisterListener(EventID::UserInfoChanged, Record("before"));
    bus.RegisterListener(EventID::UserInfoChanged,
                         [](const std::any&) { throw std::runtime_error("view is gone"); });
    bus.RegisterListener(EventID::UserInfoChanged, [](const std::any& value) {
        (void)std::any_cast<std::string>(value);  // wrong payload type
    });
    bus.RegisterListener(EventID::UserInfoChanged, Record("after"));
    bus.PostEvent(EventID::UserInfoChanged, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(log.Count("Exception in a listener of UserInfoChanged: view is gone"), 1);
    // The shorter text matches both messages: the one for the runtime_error and the one for the
    // bad_any_cast.
    EXPECT_EQ(log.Count("Exception in a listener of UserInfoChanged"), 2);
}

TEST_F(EventBusTest, ListenerOnADestroyedComponentIsSkipped) {
    auto& object = engine::GameObject::Create("Label");
    auto& label = object.AddComponent<Label>();
    bus.RegisterListener(EventID::UserInfoChanged, label, &Label::OnChanged);
    bus.PostEvent(EventID::UserInfoChanged, 1);
    EXPECT_EQ(label.seen, 1);
    engine::Destroy(&object);
    // No listener is removed by hand, so the next post has to find out itself that the label is
    // gone.
    te.Frame();
    bus.PostEvent(EventID::UserInfoChanged, 2);  // must not touch the freed label
    EXPECT_EQ(log.Count("Exception"), 0);
}

TEST_F(EventBusTest, EachIdTakesItsOnePayloadTypeAndNoneIsTheEmptyPayload) {
    // Only its type matters here: nobody reads the card.
    int someCard = 0;
    auto* card = reinterpret_cast<UIItemCardFull*>(&someCard);
    auto& sender = engine::GameObject::Create("Sender").AddComponent<Label>();
    struct Case {
        EventID id;
        std::any payload;
        const char* refusal;  // "" when the post is delivered
    };
    // Accepted payloads stand next to near misses. std::any keeps the exact type, so 12L does not
    // pass for an int, nor json for ordered_json. An empty payload suits the ids with a pointer or
    // a JSON object, but not those that carry an int. Refusals that end in :: give only the start,
    // because the rest of a library type's name can vary.
    const std::vector<Case> cases = {
        {EventID::SelectFarm, std::any(card), ""},
        {EventID::SelectFarm, {}, ""},
        {EventID::SelectFarm, std::any(static_cast<UIItemCardFull*>(nullptr)),
         "SelectFarm carries UIItemCardFull*, not a null UIItemCardFull* (none is the empty "
         "payload)"},
        {EventID::SelectFarm, std::any(3), "SelectFarm carries UIItemCardFull*, not int"},
        {EventID::ApplyTool, std::any(nlohmann::ordered_json{{"toolId", 3}}), ""},
        {EventID::ApplyTool, {}, ""},
        {EventID::ApplyTool, std::any(nlohmann::json{{"toolId", 3}}),
         "ApplyTool carries ordered_json, not nlohmann::"},
        {EventID::UserInfoChanged, std::any(12), ""},
        {EventID::UserTokenQBXChanged, std::any(12), ""},
        {EventID::UserInfoChanged, {}, "UserInfoChanged carries int, not none"},
        {EventID::UserInfoChanged, std::any(12L), "UserInfoChanged carries int, not long"},
        {EventID::UserGatheringLevelChanged, std::any(std::string("2")),
         "UserGatheringLevelChanged carries int, not std::"},
        {EventID::None, {}, ""},
        {EventID::None, std::any(1), "None carries nothing, not int"},
    };
    for (const auto& c : cases) {
        calls.clear();
        auto token = bus.RegisterListener(c.id, Record("heard"));
        // The log is kept across cases, so a delivered post is compared with the count before it.
        const int errors = log.Count("PostEvent: ");
        bus.PostEvent(c.id, c.payload);
        const std::string refusal = c.refusal;
        SCOPED_TRACE(std::string(EventName(c.id)) + ": " + (refusal.empty() ? "ok" : refusal));
        if (refusal.empty()) {
            EXPECT_EQ(calls, std::vector<std::string>{"heard"});
            EXPECT_EQ(log.Count("PostEvent: "), errors);
        } else {
            EXPECT_TRUE(calls.empty()) << "a refused payload reaches nobody";
            // Each refusal text occurs in a single case, so its total must be 1.
            EXPECT_EQ(log.Count("PostEvent: " + refusal), 1);
            EXPECT_EQ(log.Count("not delivered"), log.Count("PostEvent: "));
        }
        // Keeps the next case with the same id at one listener, as the expected list has one
        // entry.
        bus.RemoveListener(c.id, token);
    }
    // The extension's posts go through the same check.
    int seen = 0;
    bus.RegisterListener(EventID::UserInfoChanged, [&](const std::any&) { ++seen; });
    EventDispatcherExtension::PostEvent(sender, EventID::UserInfoChanged, std::any(1.5));
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(log.Count("PostEvent: UserInfoChanged carries int, not double"), 1);
}

// Does not use the fixture, whose bus member would create the bus before the first check.
TEST(EventBusExtension, PostAndRemoveNeedABus) {
    engine::TestEngine te;
    auto& sender = engine::GameObject::Create("Sender").AddComponent<Label>();
    EventDispatcherExtension::PostEvent(sender, EventID::UserInfoChanged, 1);
    EventDispatcherExtension::RemoveListener(sender, EventID::UserInfoChanged, {});
    // Neither a post nor a removal creates the bus; the registration below does.
    EXPECT_EQ(EventDispatcher::TryInstance(), nullptr);

    int seen = 0;
    auto token = EventDispatcherExtension::RegisterListener(sender, EventID::UserInfoChanged,
                                                            [&](const std::any&) { ++seen; });
    EventDispatcherExtension::PostEvent(sender, EventID::UserInfoChanged, 1);
    EventDispatcherExtension::RemoveListener(sender, EventID::UserInfoChanged, token);
    EventDispatcherExtension::PostEvent(sender, EventID::UserInfoChanged, 2);
    EXPECT_EQ(seen, 1);
}

}  // namespace
