#include "engine/world/Isometric.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/world/WorldDrawable.h"

namespace engine {

Vec3 IsometricGrid::ToWorld(Vec3 iso) const {
    return {(iso.x - iso.y) * tileWidth / 2, (iso.x + iso.y) * tileHeight / 2 + iso.z * heightStep,
            0};
}

Vec3 IsometricGrid::ToIso(Vec2 world, float z) const {
    float a = world.x / (tileWidth / 2);                      // x - y
    float b = (world.y - z * heightStep) / (tileHeight / 2);  // x + y
    return {(a + b) / 2, (b - a) / 2, z};
}

Vec3 IsometricGrid::CellAt(Vec2 world, float z) const {
    // The top face's centre of cell (x, y) is its position lifted by topFaceCentre.
    Vec3 iso = ToIso({world.x, world.y - topFaceCentre}, z);
    return {std::round(iso.x), std::round(iso.y), z};
}

int IsometricGrid::SortingOrder(Vec3 iso) {
    // Quarters keep pick-ups between cells in order; the clamp keeps the product in range.
    auto quarters = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f) * 4));
    };
    return -quarters(iso.x + iso.y) * kDepthStep + quarters(iso.z) * kLevelStep;
}

namespace {

// The object's drawables and those below it, down to objects placed by an IsoTransform of their
// own (inactive ones too: a stump shown later keeps the order of its tree).
void ApplyOrder(GameObject& object, int order, bool root) {
    if (!root && object.GetComponent<IsoTransform>()) return;
    for (auto& component : object.components()) {
        if (auto* drawable = dynamic_cast<WorldDrawable*>(component.get()))
            drawable->sortingOrder = order;
    }
    for (int i = 0; i < object.childCount(); ++i)
        ApplyOrder(object.child(i), order, false);
}

}  // namespace

void IsoTransform::setIsoPosition(Vec3 iso) {
    iso_ = iso;
    Vec3 world = grid.ToWorld(iso);
    Vec3 local = transform().localPosition();
    transform().setLocalPosition({world.x, world.y, local.z});
    ApplyOrder(gameObject(), sortingOrder(), true);
}

}  // namespace engine
