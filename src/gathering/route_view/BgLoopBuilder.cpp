/*
 * Builds the background strip in its own units around the origin, then moves and scales the
 * container so that it covers the route. Build measures the templates, lays the pieces from left
 * to right with a running cursor and places the container last.
 */
#include "gathering/route_view/BgLoopBuilder.h"

#include <cmath>

#include "engine/world/SpriteRenderer.h"

namespace Dravik::Tessel {

using engine::GameObject;

namespace {
constexpr float kPixelsPerUnit = 100;
}

float BgLoopBuilder::PieceWidth(const GameObject* piece) {
    const auto* renderer = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite) return 0;
    return renderer->sprite->Size().x / kPixelsPerUnit;
}

void BgLoopBuilder::ClearContainer() {
    for (GameObject* piece : container->gameObject().children()) {
        piece->SetActive(false);
        engine::Destroy(piece);
    }
    // Pieces are laid out against an unmoved, unscaled container; an offset left from the last
    // Build would shift them.
    container->setPosition({0, 0, 0});
    container->setLocalScale({1, 1, 1});
}

GameObject& BgLoopBuilder::Piece(const GameObject& prefab) {
    GameObject& copy = engine::Instantiate(prefab, &container->gameObject());
    copy.SetActive(true);
    copy.transform().setLocalScale({1, 1, 1});
    return copy;
}

void BgLoopBuilder::Build(float left, float right, float bottom, float top) {
    middleCount_ = 0;
    // Returning before ClearContainer leaves an earlier strip standing. A zero scale would divide
    // by zero below.
    if (!container || !leftPrefab || !loopPrefab || !rightPrefab || scale == 0) return;
    ClearContainer();
    const float wL = PieceWidth(leftPrefab.get());
    const float wM = PieceWidth(loopPrefab.get());
    const float wR = PieceWidth(rightPrefab.get());
    const float span = (std::fabs(right - left) + padding) / scale;
    // Rounded up so that the strip covers the span: span 6, ends of 1 and middles of 1.5 give 4 /
    // 1.5, so 3 pieces. A span shorter than the two ends gives a negative count, cut to 0 below.
    const int count = wM > 0 ? static_cast<int>(std::ceil((span - wL - wR) / wM)) : 0;
    middleCount_ = count > 0 ? count : 0;

    GameObject& first = Piece(*leftPrefab);
    first.transform().setPosition({0, 0, 0});
    // Pieces are centred on their position, so the cursor starts at the first one's right edge and
    // stays on the strip's right edge.
    float cursor = PieceWidth(&first) / 2;
    for (int i = 0; i < middleCount_; ++i) {
        GameObject& middle = Piece(*loopPrefab);
        cursor += wM / 2;
        middle.transform().setPosition({cursor, 0, 0});
        cursor += wM / 2;
    }
    GameObject& last = Piece(*rightPrefab);
    last.transform().setPosition({cursor + wR / 2, 0, 0});

    // Centred on the padded extent; the strip is wider than span by under one middle piece.
    const float width = wR + wL + wM * static_cast<float>(middleCount_);
    const float x = left - padding / 2 + (wL / 2 - (width - span) / 2) * scale;
    container->setPosition({x, (bottom + top) / 2, 0});
    container->setLocalScale({scale, scale, scale});
}

}  // namespace Dravik::Tessel
