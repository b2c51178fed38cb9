#pragma once
// Puts a movement strategy on the pull game's fish: the fish's current one goes, the one of the
// type comes (a value outside the enum adds none) and starts on the track.
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/fishing/FishMoveType.h"

class IFishMove;

class BuilderFishMove {
public:
    // The new strategy, or null for an unknown type.
    static IFishMove* Run(engine::GameObject& fish, FishMoveType type, int difficult,
                          engine::ui::RectTransform& track,
                          engine::Random& random = engine::Random::Shared());
};
