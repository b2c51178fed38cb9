#pragma once
// One drawn link of the route: its line and the drawn nodes at its lower and upper end.
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/world/LineRenderer.h"

namespace Dravik::Tessel {

class RouteMapNode;

struct LineConnection {
    LineConnection(engine::Ref<engine::LineRenderer> lr, engine::Ref<RouteMapNode> from,
                   engine::Ref<RouteMapNode> to)
        : lr(std::move(lr)), from(std::move(from)), to(std::move(to)) {}

    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<RouteMapNode> from;
    engine::Ref<RouteMapNode> to;

    // Every key of the line's colour gradient takes the colour; key times stay.
    void SetColor(engine::Color color);
};

}  // namespace Dravik::Tessel
