#pragma once
// What the fishing scene's pieces (water cells, rods, the fishing screen, the pull popup) ask of
// the game's root. The root implements it and publishes itself when it wakes; Current() reads
// null once the root is gone, so a late tap or tween never reaches a freed game.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class FishingDataServer;
class UIFishing;

class FishingGameLink {
public:
    // The published game, or null.
    static FishingGameLink* Current();

    virtual bool CheckDroppingFishingRod() const = 0;
    virtual bool CheckPullingFishingRod() const = 0;
    virtual FishingDataServer* GetDataServer() const = 0;
    virtual UIFishing* GetUIFishing() const = 0;
    // The confirmed cast at a water cell (its isometric position and transform).
    virtual void DropFishingRod(engine::Vec3 position, engine::Transform& cell) = 0;
    // A tap on the rod, or the real bite's end (false).
    virtual void PullFishingRod(bool isSuccess) = 0;
    // The pull popup's verdict.
    virtual void CompleteFishing(bool isSuccess) = 0;

protected:
    FishingGameLink() = default;
    ~FishingGameLink();
    // `root` is the component that implements this link.
    void Publish(engine::Component& root);
};
