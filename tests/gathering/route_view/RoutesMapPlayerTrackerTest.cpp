// Admission of tapped nodes and the colours of nodes and lines after each completed node.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "RouteViewTestSupport.h"
#include "engine/base/Log.h"

namespace Dravik::Tessel::route_view_test {
namespace {

using S = NodeStates;

// What OnEnterMap last reported, plus a running count. The count decides whether a tap was
// admitted, because tapping the same node twice leaves type and node as they were.
struct Entered {
    int count = 0;
    MiniGameType type = MiniGameType::Chopping;
    RouteMapNode* node = nullptr;
};

// The small route with a listener on OnEnterMap. That event is static and the listener captures
// this, so the destructor has to unhook it by token; otherwise a later scene's event would call
// into a dead one.
struct TrackerScene : RouteViewScene {
    TrackerScene() {
        Show(SmallRoute());
        token = RoutesMapPlayerTracker::OnEnterMap.AddListener(
            [this](MiniGameType type, RouteMapNode& node) {
                ++entered.count;
                entered.type = type;
                entered.node = &node;
            });
    }
    ~TrackerScene() { RoutesMapPlayerTracker::OnEnterMap.RemoveListener(token); }

    // Whether a tap on (x, y) was admitted.
    bool Tap(int x, int y) {
        // Comparing the count before and after works because an admitted tap raises OnEnterMap
        // inside SelectNode. If admission were ever delayed by a frame, Tap would report a
        // refusal.
        const int before = entered.count;
        tracker->SelectNode(Node(x, y));
        return entered.count > before;
    }
    // The whole route as one map, so a node that changes state unexpectedly fails the comparison
    // too. The key is (column, layer), which makes point.second the layer.
    std::map<std::pair<int, int>, S> States() {
        std::map<std::pair<int, int>, S> states;
        for (const auto& node : view->MapNodes)
            states[{node->Node()->point.x, node->Node()->point.y}] = node->state();
        return states;
    }
    // Lines in the visited colour, as (from, to) points.
    std::vector<std::pair<RoutesPoint, RoutesPoint>> LitLines() {
        std::vector<std::pair<RoutesPoint, RoutesPoint>> lit;
        for (const LineConnection& line : view->lineConnections) {
            // The gradient is sampled at its middle. A line must carry the visited or the locked
            // colour there; a third colour fails the test instead of passing as unlit.
            const engine::Color c = line.lr->colorGradient.Evaluate(0.5f);
            if (c == view->lineVisitedColor)
                lit.push_back({line.from->Node()->point, line.to->Node()->point});
            else
                EXPECT_EQ(c, view->lineLockedColor);
        }
        return lit;
    }

    Entered entered;
    int token = 0;
};

TEST(RoutesMapPlayerTracker, AFreshTripAdmitsOnlyTheStartLayer) {
    TrackerScene scene;
    engine::LogCapture log;
    EXPECT_TRUE(scene.Tap(1, 0));
    EXPECT_EQ(scene.entered.type, MiniGameType::Fishing);
    EXPECT_EQ(scene.entered.node, &scene.Node(1, 0));
    EXPECT_EQ(log.Count("Selected node: (1, 0)"), 1);
    EXPECT_FALSE(scene.Tap(1, 1));
    EXPECT_EQ(log.Count("Selected node cannot be accessed"), 1);
    // Admission only raises the event. The node stays Attainable until OnCompleteNode, so the same
    // tap counts again and entered.count reaches 2.
    EXPECT_TRUE(scene.Tap(1, 0)) << "selection marks nothing: a refused entry can be tapped again";
    EXPECT_EQ(scene.entered.count, 2);
    // Read after the taps on purpose: the start layer must still be Attainable, and everything
    // above it Locked, although (1, 0) was selected twice.
    for (const auto& [point, state] : scene.States())
        EXPECT_EQ(state, point.second == 0 ? S::Attainable : S::Locked)
            << point.first << point.second;
    EXPECT_TRUE(scene.LitLines().empty());

    // EnterNode is the step behind the admission check. Calling it directly on the Locked node (2,
    // 1) still raises the event and takes the count from 2 to 3, so callers have to check first.
    RoutesMapPlayerTracker::EnterNode(scene.Node(2, 1));
    EXPECT_EQ(log.Count("Entering node: Chopping of type: Chopping"), 1);
    EXPECT_EQ(scene.entered.count, 3) << "entered without admission";
}

// The steps build on each other in one scene: the path grows (1, 0), (1, 1), (0, 2), and each
// step's expectations assume the completions before it.
TEST(RoutesMapPlayerTracker, EachCompletedNodeMovesThePlayerOn) {
    TrackerScene scene;
    using P = RoutesPoint;
    struct Step {
        P complete;
        std::map<std::pair<int, int>, S> states;
        std::vector<std::pair<P, P>> lit;
        std::vector<P> admitted, refused;
    };
    // Completing (1, 0) locks its siblings (0, 0) and (2, 0) and opens its targets (0, 1) and (1,
    // 1). Completing (1, 1) then locks (0, 1) and puts out the line to it. What stays lit is the
    // path walked plus the lines leaving its last node.
    const std::vector<Step> steps = {
        {{1, 0},
         {{{0, 0}, S::Locked},
          {{1, 0}, S::Visited},
          {{2, 0}, S::Locked},
          {{0, 1}, S::Attainable},
          {{1, 1}, S::Attainable},
          {{2, 1}, S::Locked},
          {{0, 2}, S::Locked}},
         {{{1, 0}, {0, 1}}, {{1, 0}, {1, 1}}},
         {{0, 1}, {1, 1}},
         {{2, 1}, {1, 0}, {0, 0}, {0, 2}}},
        {{1, 1},
         {{{0, 0}, S::Locked},
          {{1, 0}, S::Visited},
          {{2, 0}, S::Locked},
          {{0, 1}, S::Locked},
          {{1, 1}, S::Visited},
          {{2, 1}, S::Locked},
          {{0, 2}, S::Attainable}},
         {{{1, 1}, {0, 2}}, {{1, 0}, {1, 1}}},
         {{0, 2}},
         {{0, 1}, {1, 1}, {1, 0}}},
        {{0, 2},
         {{{0, 0}, S::Locked},
          {{1, 0}, S::Visited},
          {{2, 0}, S::Locked},
          {{0, 1}, S::Locked},
          {{1, 1}, S::Visited},
          {{2, 1}, S::Locked},
          {{0, 2}, S::Visited}},
         {{{1, 0}, {1, 1}}, {{1, 1}, {0, 2}}},
         {},
         {{0, 2}, {0, 0}}},
    };
    for (const Step& step : steps) {
        const std::string at = step.complete.ToString();
        // Completion comes before every check of the step. The taps come last and change no state,
        // so they cannot disturb the next step.
        scene.tracker->OnCompleteNode(scene.Node(step.complete.x, step.complete.y));
        EXPECT_EQ(scene.manager->CurrentMap()->path.back(), step.complete) << at;
        EXPECT_EQ(scene.States(), step.states) << at;
        auto lit = scene.LitLines();
        // Equal size plus each expected line being found compares the two lists without regard to
        // order; the order of lineConnections is not part of the rule.
        EXPECT_EQ(lit.size(), step.lit.size()) << at;
        for (const auto& line : step.lit)
            EXPECT_NE(std::find(lit.begin(), lit.end(), line), lit.end())
                << at << ": " << line.first.ToString() << " -> " << line.second.ToString();
        for (const P& p : step.admitted)
            EXPECT_TRUE(scene.Tap(p.x, p.y)) << at << ": " << p.ToString();
        for (const P& p : step.refused)
            EXPECT_FALSE(scene.Tap(p.x, p.y)) << at << ": " << p.ToString();
    }
    // The ring is a separate object that is switched on for a visited node. (0, 0) was attainable
    // at first but never completed, so its ring must stay off.
    EXPECT_TRUE(scene.Node(0, 2).visitedCircle->gameObject().activeSelf()) << "the ring";
    EXPECT_FALSE(scene.Node(0, 0).visitedCircle->gameObject().activeSelf());
}

// The flag takes effect on completion, not on the tap: with it set, (1, 0) is still admitted, and
// Locked() is expected once OnCompleteNode has run.
TEST(RoutesMapPlayerTracker, LockAfterSelectingStopsEveryTapAfterTheFirstCompletion) {
    TrackerScene scene;
    scene.tracker->lockAfterSelecting = true;
    EXPECT_TRUE(scene.Tap(1, 0));
    scene.tracker->OnCompleteNode(scene.Node(1, 0));
    EXPECT_TRUE(scene.tracker->Locked());
    // The capture starts after the first tap, whose own log line would otherwise be found. (0, 1)
    // is a target of the completed node, so the lock alone can explain the refusal.
    engine::LogCapture log;
    EXPECT_FALSE(scene.Tap(0, 1));
    EXPECT_FALSE(log.Contains("Selected node")) << "a locked tracker does not even look";
}

TEST(RoutesMapPlayerTracker, AnAttainableNodePulsesBetweenTheLockedAndVisitedColours) {
    TrackerScene scene;
    RouteMapNode& start = scene.Node(0, 0);
    EXPECT_EQ(start.sr->color, scene.view->lockedColor) << "it starts grey";
    // The pulse takes half a second each way, so 0.5 s lands at its bright end and 1 s back at
    // grey. The 0.05 tolerance allows for frames that do not fall exactly on the turning points.
    scene.test.Run(0.5);
    EXPECT_NEAR(start.sr->color.r, scene.view->visitedColor.r, 0.05f) << "white after 0.5 s";
    scene.test.Run(0.5);
    EXPECT_NEAR(start.sr->color.r, scene.view->lockedColor.r, 0.05f) << "and back";
    EXPECT_EQ(scene.Node(1, 1).sr->color, scene.view->lockedColor) << "a locked node holds still";
    // A quarter of a second later a running pulse would be between the two colours, so an exact
    // match with visitedColor shows that it has ended and no longer overwrites the colour.
    scene.tracker->OnCompleteNode(start);
    scene.test.Run(0.25);
    EXPECT_EQ(start.sr->color, scene.view->visitedColor) << "visited: the pulse is stopped";
}

TEST(RoutesMapPlayerTracker, WhenItGoesItsInstanceAndTheEventsListenersGo) {
    auto scene = std::make_unique<TrackerScene>();
    EXPECT_EQ(RoutesMapPlayerTracker::Instance.get(), scene->tracker);
    EXPECT_EQ(RoutesMapView::Instance.get(), scene->view);
    // Destroying the tracker's object takes effect with the next frame and clears the view's
    // Instance as well. After that frame scene->tracker and scene->view are stale pointers and
    // must not be followed; the checks read the static members instead.
    engine::Destroy(&scene->tracker->gameObject());
    scene->test.Frame();
    EXPECT_EQ(RoutesMapPlayerTracker::Instance.get(), nullptr);
    EXPECT_EQ(RoutesMapView::Instance.get(), nullptr);
    // The scene's own listener is gone without RemoveListener having been called. The scene's
    // destructor still removes its token afterwards, so removing one that is no longer registered
    // has to be harmless.
    EXPECT_EQ(RoutesMapPlayerTracker::OnEnterMap.listenerCount(), 0);
}

}  // namespace
}  // namespace Dravik::Tessel::route_view_test
