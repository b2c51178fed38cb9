/*
 * Gives each movement type a readable name.
 */
#include "minigames/fishing/FishMoveType.h"

std::string FishMoveTypeName(FishMoveType type) {
    switch (type) {
        case FishMoveType::Mixed:
            return "Mixed";
        case FishMoveType::Smooth:
            return "Smooth";
        case FishMoveType::Sinker:
            return "Sinker";
        case FishMoveType::Floater:
            return "Floater";
        case FishMoveType::Dart:
            return "Dart";
    }
    // Reached only by a value cast from outside the enum: 7 gives "7".
    return std::to_string(int(type));
}
