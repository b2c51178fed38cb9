// One fixed step of the mining field with every item in the physics world (the hook moved
// before it) and the hook's ray casts of a swing, beside the same ray casts against a flat list of
// the items' rectangles. The field is the one a checkpoint row of 3 big stones, 3 diamonds, 4 metal
// barrels and 20 small stones builds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Collider.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MiningField.h"
#include "support/BenchRatio.h"

namespace {

using namespace engine;
using namespace Dravik::Tessel;

constexpr int kRays = 8;

struct Segment {
    Vec2 from, to;
};

// The hook's sensing segments over a swing: from the pivot, 80 degrees either side.
std::vector<Segment> SwingRays() {
    std::vector<Segment> rays;
    for (int i = 0; i < kRays; ++i) {
        const float degrees = -80 + 160.f * float(i) / float(kRays - 1);
        const float r = degrees * 3.14159265f / 180;
        const Vec2 pivot{0, 5};
        const Vec2 dir{std::sin(r), -std::cos(r)};
        rays.push_back({pivot + dir * 4, pivot + dir * 4.35f});
        rays.push_back({pivot + dir * 8, pivot + dir * 8.35f});
    }
    return rays;
}

struct Field {
    Field() {
        test.engine();
        GameObject& holder = GameObject::Create("Templates");
        holder.SetActive(false);
        auto item = [&](const char* name, Vec2 scale) {
            GameObject& o = GameObject::Create(name, &holder);
            o.tag = GoldControl::kTag;
            o.transform().setLocalScale({scale.x, scale.y, 1});
            o.AddComponent<BoxCollider>();
            return Ref<GoldControl>(&o.AddComponent<GoldControl>());
        };
        prefabs.bigStonePrefabs = {item("BigStone", {2, 1})};
        prefabs.stonePrefabs = {item("Stone", {0.8f, 0.8f}), item("Gold", {0.7f, 0.7f})};
        prefabs.diamondPrefabs = {item("Diamond", {0.6f, 0.6f})};
        prefabs.metalPrefabs = {item("MetalBarrel", {1, 1})};
        auto band = [](float top, float bottom) {
            GameObject& t = GameObject::Create("Top");
            t.transform().setPosition({0, top, 0});
            GameObject& b = GameObject::Create("Bottom");
            b.transform().setPosition({0, bottom, 0});
            return RangeItemPos{Ref<Transform>(&t.transform()), Ref<Transform>(&b.transform())};
        };
        bands = {band(1, -0.5f), band(-1.5f, -3), band(-3.5f, -4.5f), band(2.5f, -5)};
        MiningRowValues row;
        row.big_stone_count = 3;
        row.diamond_count = 3;
        row.chest_count = 4;
        row.small_stone_count = 20;
        Random random(5);
        LogCapture quiet;
        MiningField field(GameObject::Create("MiningMiniGame"), random);
        field.Build(row, bands, prefabs, -2.7f);
        test.Frame();
        for (Collider* collider : WorldSystem::Current().colliders())
            rects.push_back(collider->bounds());
        PhysicsWorld::Current().Step(0.02f);
    }

    TestEngine test;
    MiningField::Prefabs prefabs;
    MiningField::Bands bands;
    std::vector<Rect> rects;
};

// The closest entry of a segment into a rectangle (slabs), as a fraction; infinity for a miss.
float SegmentHit(const Rect& r, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    float enter = 0, leave = 1;
    const float lo[2] = {r.x, r.y}, hi[2] = {r.x + r.width, r.y + r.height};
    const float o[2] = {from.x, from.y}, v[2] = {d.x, d.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(v[axis]) < 1e-9f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return std::numeric_limits<float>::infinity();
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / v[axis], t1 = (hi[axis] - o[axis]) / v[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::numeric_limits<float>::infinity();
    }
    return enter;
}

void BM_PhysicsStepAndRays(benchmark::State& state) {
    Field field;
    PhysicsWorld& physics = PhysicsWorld::Current();
    const std::vector<Segment> rays = SwingRays();
    QueryFilter filter;
    filter.tag = GoldControl::kTag;
    // The hook moves every frame: the step sees a changed world and looks at every item.
    Transform& hook = GameObject::Create("Hook").transform();
    float y = 0;
    int hits = 0;
    for (auto _ : state) {
        y = y > 4 ? 0 : y + 0.1f;
        hook.setPosition({0, y, 0});
        physics.Step(0.02f);
        hits = 0;
        for (const Segment& ray : rays)
            hits += physics.Raycast(ray.from, ray.to, filter) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["items"] = double(field.rects.size());
    state.counters["hits"] = hits;
}

void BM_FlatRectRays(benchmark::State& state) {
    Field field;
    const std::vector<Segment> rays = SwingRays();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Segment& ray : rays) {
            float best = std::numeric_limits<float>::infinity();
            for (const Rect& r : field.rects)
                best = std::min(best, SegmentHit(r, ray.from, ray.to));
            hits += std::isfinite(best) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["items"] = double(field.rects.size());
    state.counters["hits"] = hits;
}

BENCHMARK(BM_PhysicsStepAndRays);
BENCHMARK(BM_FlatRectRays);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio(
        {"PhysicsStepAndRays", "FlatRectRays", "mining step/flat rays", "within 2"});
    benchmark::Shutdown();
    return 0;
}
