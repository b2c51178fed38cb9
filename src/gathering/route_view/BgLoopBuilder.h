#pragma once
// Lays a horizontal strip of background pieces behind the route: a left end, as many repeating
// middle pieces as the route's width needs, a right end, edge to edge from the container's
// origin; then scales the container and centres it on the route's x extent (widened by padding)
// and on the middle of its y extent. A piece is its sprite's pixel width / 100 units wide.
//
// Each Build first removes the earlier strip and puts the container back at the origin with
// scale 1, so showing a route again neither stacks nor misplaces strips.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Dravik::Tessel {

class BgLoopBuilder : public engine::Component {
public:
    BgLoopBuilder() = default;
    BgLoopBuilder(const BgLoopBuilder&) = default;

    // Scene settings; the templates carry a sprite renderer.
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::GameObject> leftPrefab;
    engine::Ref<engine::GameObject> loopPrefab;
    engine::Ref<engine::GameObject> rightPrefab;
    float padding = 0;  // world units added to the route's width, half each side
    float scale = 1;

    // The route's extent in world units.
    void Build(float left, float right, float bottom, float top);

    // Middle pieces of the last Build.
    int middleCount() const { return middleCount_; }
    // A template's width in strip units (0 without a sprite).
    static float PieceWidth(const engine::GameObject* piece);

    std::string typeName() const override { return "BgLoopBuilder"; }

private:
    void ClearContainer();
    engine::GameObject& Piece(const engine::GameObject& prefab);

    int middleCount_ = 0;
};

}  // namespace Dravik::Tessel
