/*
 * Swaps the movement component on a fish: the old one is told to go, the new one is added, given
 * its random source and started. An unknown type leaves the fish with no new movement.
 */
#include "minigames/fishing/BuilderFishMove.h"

#include "minigames/fishing/FishMoveDart.h"
#include "minigames/fishing/FishMoveFloater.h"
#include "minigames/fishing/FishMoveMixed.h"
#include "minigames/fishing/FishMoveSinker.h"
#include "minigames/fishing/FishMoveSmooth.h"

namespace {

IFishMove* Add(engine::GameObject& fish, FishMoveType type) {
    switch (type) {
        case FishMoveType::Mixed:
            return &fish.AddComponent<FishMoveMixed>();
        case FishMoveType::Smooth:
            return &fish.AddComponent<FishMoveSmooth>();
        case FishMoveType::Sinker:
            return &fish.AddComponent<FishMoveSinker>();
        case FishMoveType::Floater:
            return &fish.AddComponent<FishMoveFloater>();
        case FishMoveType::Dart:
            return &fish.AddComponent<FishMoveDart>();
    }
    return nullptr;
}

}  // namespace

IFishMove* BuilderFishMove::Run(engine::GameObject& fish, FishMoveType type, int difficult,
                                engine::ui::RectTransform& track, engine::Random& random) {
    // Looked up before the new one is added, since the search by base type could otherwise find
    // the newcomer.
    if (auto* current = fish.GetComponent<IFishMove>()) current->DestroyMe();
    IFishMove* move = Add(fish, type);
    if (!move) return nullptr;
    // Must be set before Run, because the movements draw their targets from it.
    move->random = &random;
    move->Run(difficult, track);
    return move;
}
