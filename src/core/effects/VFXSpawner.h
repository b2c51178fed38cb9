#pragma once
// The scene's spawner of the farm screens' feedback effects: the tap spark, the crow chase and
// the watering effects of a farm card, the world tree's watering, and the LE harvest (a burst
// at the card, particles flying to the LE counter, a flash there). Effects come from the
// effect pool and play their sounds. The spawner publishes itself when it wakes and preloads
// ten copies each of the LE start, flight and receive effects, so set the templates before it
// wakes (build it inactive). It also sparks at every press of the primary pointer button.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class VFXSpawner : public engine::Component {
public:
    static constexpr int kLePreload = 10;
    static constexpr float kLeFlyScale = 112.5f;
    static constexpr float kTapDepth = 10;

    VFXSpawner() = default;
    VFXSpawner(const VFXSpawner&) = default;

    // The spawner of the scene, or null.
    static VFXSpawner* Instance() { return instance.get(); }

    engine::Ref<engine::GameObject> vfxWater;
    engine::Ref<engine::GameObject> vfxLeStart;
    engine::Ref<engine::GameObject> vfxLeFly;
    engine::Ref<engine::GameObject> vfxLeReceive;
    engine::Ref<engine::GameObject> vfxChaseWater;
    engine::Ref<engine::GameObject> vfxWaterWT;
    engine::Ref<engine::GameObject> vfxTap;

    // A pooled copy under `parent` at local position (x, y, 0) with local scale 1; null when
    // the template is missing.
    engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform& parent, float x,
                              float y);
    // The tap spark at world (x, y), in front of the camera.
    void SpawnTap(float x, float y);
    void SpawnChaseCrow(engine::Transform& startPos);
    void SpawnWater(engine::Transform& startPos, int numWater);
    void SpawnWaterWT(engine::Transform& startPos, int numWater);
    void SpawnLeStart(engine::Transform& startPos);
    void SpawnLeFly(int index, engine::Transform& startPos, engine::Transform& target,
                    std::function<void(int)> callback);
    void SpawnLeReceive(engine::Transform& startPos, std::function<void()> callback = {});

    std::string typeName() const override { return "VFXSpawner"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A copy at `startPos`'s world position under `parent`, local scale `scale`; null when
    // the template is missing.
    engine::GameObject* SpawnAt(engine::GameObject* prefab, engine::Transform& startPos,
                                engine::Transform& parent, float scale);

    inline static engine::Ref<VFXSpawner> instance;
};
