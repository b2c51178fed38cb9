#pragma once
// Makes rods: a copy of the rod template under the environment object, placed at a cell.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FishingRod;

class FishingRodBuilder : public engine::Component {
public:
    FishingRodBuilder() = default;
    FishingRodBuilder(const FishingRodBuilder&) = default;

    engine::Ref<engine::GameObject> prefabRob;  // the rod template (kept inactive)
    engine::Ref<engine::GameObject> envTile;    // where rods are made

    // The new rod at isometric position (x, y, z), active; null without a template.
    FishingRod* Spawn(float x, float y, float z);

    std::string typeName() const override { return "FishingRodBuilder"; }

protected:
    void Awake() override;
};
