#pragma once
// Keeps a dotted line's dots the same size at any length: the line's texture repeats
// (length between its first and last points) / (its width) times along it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/WorldDrawable.h"

namespace Dravik::Tessel {

class DottedLineRenderer : public engine::Component {
public:
    DottedLineRenderer() = default;
    DottedLineRenderer(const DottedLineRenderer&) = default;

    bool scaleInUpdate = false;  // rescale every frame
    engine::Ref<engine::LineRenderer> lR;
    engine::Ref<engine::WorldDrawable> rend;

    // Finds the line on this object and sets its texture scale once.
    void ScaleMaterial();

    std::string typeName() const override { return "DottedLineRenderer"; }

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyScale();
};

}  // namespace Dravik::Tessel
