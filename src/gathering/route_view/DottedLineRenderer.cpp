/*
 * Sets the texture repeat from the line's length and width, once at Start and, with scaleInUpdate,
 * again in each Update on the line found at Start.
 */
#include "gathering/route_view/DottedLineRenderer.h"

#include "engine/scene/GameObject.h"

namespace Dravik::Tessel {

void DottedLineRenderer::ScaleMaterial() {
    lR = GetComponent<engine::LineRenderer>();
    rend = GetComponent<engine::WorldDrawable>();
    ApplyScale();
}

void DottedLineRenderer::ApplyScale() {
    // The width is a divisor below, so it must be above zero.
    if (!lR || lR->positionCount() < 1 || lR->widthMultiplier <= 0) return;
    const engine::Vec3 first = lR->GetPosition(0);
    const engine::Vec3 last = lR->GetPosition(lR->positionCount() - 1);
    // Only the end points count: (0, 0) to (3, 4) at width 0.5 gives 10 repeats.
    const float distance = (last.xy() - first.xy()).Length();
    lR->textureScale = {distance / lR->widthMultiplier, 1};
}

void DottedLineRenderer::Start() {
    ScaleMaterial();
}

void DottedLineRenderer::Update() {
    if (scaleInUpdate) ApplyScale();
}

}  // namespace Dravik::Tessel
