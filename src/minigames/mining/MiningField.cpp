/*
 * Fills the field by rejection sampling: draw a template and a point, and keep them only if the
 * footprint is free. Build runs the kinds in order over one shared `placed` list, so later kinds
 * avoid earlier ones. The big stones' rectangles are also returned and passed to GenerateBelow,
 * which uses them up as places for diamonds. Copies are recorded in `generated`, which Clear
 * empties. Random draws come from the injected generator, so their order decides the layout.
 */
#include "minigames/mining/MiningField.h"

#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "minigames/mining/GoldControl.h"

namespace Dravik::Tessel {
namespace {

std::string Number(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the string is built from the range it filled.
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// Drops empty references up front, so that Draw can dereference its pick without a test.
MiningField::Templates Usable(const MiningField::Templates& templates) {
    MiningField::Templates usable;
    for (const auto& t : templates) {
        if (t) usable.push_back(t);
    }
    return usable;
}

std::string FirstName(const MiningField::Templates& templates) {
    return !templates.empty() && templates.front() ? templates.front()->gameObject().name() : "";
}

}  // namespace

MiningField::MiningField(engine::GameObject& parent, engine::Random& random)
    : parent_(parent), random_(random) {}

void MiningField::Clear() {
    for (auto& item : generated) {
        // Items destroyed during play leave empty references here, which are skipped.
        if (item) engine::Destroy(item.get());
    }
    generated.clear();
}

float MiningField::LeftOf(const engine::Camera& camera) {
    return camera.ViewportToWorldPoint({0, 0, 0}).x + kEdgeMargin;
}

void MiningField::Build(const MiningRowValues& row, const Bands& bands, const Prefabs& prefabs,
                        float left) {
    // `left` is expected to be negative: a camera corner at x -9 gives left -7.5 and right 7.5.
    const float right = -left;
    std::vector<engine::Rect> placed;
    // Big stones go first, while the field is empty and because the diamonds need their
    // rectangles.
    std::vector<engine::Rect> bases =
        generate(placed, bands.rangeBigStone.topY(), bands.rangeBigStone.bottomY(),
                 prefabs.bigStonePrefabs, row.big_stone_count, left, right);
    // The bases can be moved away because `placed` holds its own copies, which still block later
    // items.
    GenerateBelow(std::move(bases), placed, prefabs.diamondPrefabs, row.diamond_count,
                  bands.rangeDiamond.bottomY());
    generate(placed, bands.rangeGiftBox.topY(), bands.rangeGiftBox.bottomY(), prefabs.metalPrefabs,
             row.chest_count, left, right);
    generate(placed, bands.rangeStone.topY(), bands.rangeStone.bottomY(), prefabs.stonePrefabs,
             row.small_stone_count, left, right);
}

// Needs a non-empty list; TryPlace checks that before each draw.
GoldControl* MiningField::Draw(const Templates& usable) {
    return usable[static_cast<size_t>(random_.Range(0, static_cast<int>(usable.size())))].get();
}

void MiningField::Place(GoldControl& original, float x, float y, float degrees) {
    engine::GameObject& copy = engine::Instantiate(original.gameObject(), &parent_);
    copy.transform().setPosition({x, y, 0});
    copy.transform().setEulerAngles({0, 0, degrees});
    generated.emplace_back(&copy);
}

std::optional<engine::Rect> MiningField::TryPlace(const Templates& usable,
                                                  std::vector<engine::Rect>& placed, float left,
                                                  float right, float top, float bottom,
                                                  bool randomRotation) {
    // An empty template list skips the loop and counts as a failed placement.
    for (int t = 0; t < kTries && !usable.empty(); ++t) {
        GoldControl* original = Draw(usable);
        const float x = random_.Range(left, right);
        const float y = random_.Range(top, bottom);
        const engine::Rect rect = original->getRect(x, y);
        // A collision costs one try, and the next one draws the template again as well as the
        // point, so a smaller item may fit where a larger one did not.
        if (checkCollision(rect, placed)) continue;
        placed.push_back(rect);
        // The rotation is not part of the footprint, which stays an axis-aligned rectangle.
        Place(*original, x, y, randomRotation ? float(random_.Range(0, 360)) : 0.f);
        return rect;
    }
    return std::nullopt;
}

std::vector<engine::Rect> MiningField::generate(std::vector<engine::Rect>& placed, float top,
                                                float bottom, const Templates& templates,
                                                int amount, float left, float right,
                                                bool randomRotation) {
    std::vector<engine::Rect> made;
    const Templates usable = Usable(templates);
    for (int i = 0; i < amount; ++i) {
        // A failed item does not end the loop, so the result may hold fewer than `amount`
        // rectangles.
        if (auto rect = TryPlace(usable, placed, left, right, top, bottom, randomRotation))
            made.push_back(*rect);
        else
            engine::Log::Error("Cannot generate " + FirstName(templates));
    }
    return made;
}

void MiningField::GenerateBelow(std::vector<engine::Rect> baseRects,
                                std::vector<engine::Rect>& placed, const Templates& templates,
                                int amount, float bottom) {
    const Templates usable = Usable(templates);
    for (int i = 0; i < amount; ++i) {
        // Three diamonds over two stones make two attempts, then this error ends the loop.
        if (baseRects.empty()) {
            engine::Log::Error("not enough base rect " + std::to_string(amount));
            return;
        }
        const auto pick = static_cast<size_t>(random_.Range(0, static_cast<int>(baseRects.size())));
        const engine::Rect base = baseRects[pick];
        // Removed before the attempt, so a stone is used at most once, even if its diamond cannot
        // be placed.
        baseRects.erase(baseRects.begin() + static_cast<std::ptrdiff_t>(pick));
        // A stone of scale 2 at (0, -2) has placement (1, -1, 2, 2), so m is 0.5: x is drawn from
        // -0.5 to 0.5 and y from -3, the stone's bottom edge, down to `bottom`.
        const float m = base.width / 4;
        engine::Log::Info("chooseBase: x " + Number(base.x) + " y " + Number(base.y) + " " +
                          Number(base.width) + "  sub: " + Number(m));
        if (usable.empty()) {
            engine::Log::Error("Cannot generate " + FirstName(templates));
            continue;
        }
        // The middle half of the stone, from its bottom edge down to the band's bottom.
        const float left = base.x - base.width + m;
        // The stone itself is in `placed`, so a diamond drawn too close to its bottom edge
        // overlaps it and is tried again.
        if (!TryPlace(usable, placed, left, left + base.width - 2 * m, base.y - base.height, bottom,
                      false))
            engine::Log::Warning("cannot generate");
    }
}

// Both sides are converted to footprints here, so callers pass placement rectangles as getRect
// returns them.
bool MiningField::checkCollision(const engine::Rect& rect, const std::vector<engine::Rect>& list) {
    const engine::Rect footprint = GoldControl::Footprint(rect);
    for (const engine::Rect& other : list) {
        if (footprint.Overlaps(GoldControl::Footprint(other))) return true;
    }
    return false;
}

GoldControl* MiningField::ItemAt(engine::Vec2 worldPoint) {
    engine::QueryFilter filter;
    filter.tag = GoldControl::kTag;
    engine::Collider* collider = engine::PhysicsWorld::Current().OverlapPoint(worldPoint, filter);
    // The collider may sit on a child object, so the item is looked up through its parents.
    return collider ? collider->gameObject().GetComponentInParent<GoldControl>() : nullptr;
}

}  // namespace Dravik::Tessel
