#pragma once
// The five ways a fish of the pull game moves up and down its track.
#include <string>

enum class FishMoveType { Mixed = 0, Smooth = 1, Sinker = 2, Floater = 3, Dart = 4 };

inline constexpr int kFishMoveTypeCount = 5;

// "Mixed", "Smooth", ...; the number for a value outside the enum.
std::string FishMoveTypeName(FishMoveType type);
