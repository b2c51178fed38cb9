#pragma once
// The tools a player can put on a farm.
enum class EnumToolId : int { SmallPot = 1, Pot = 2, Water = 3, Crow = 4, GreenHouse = 5 };
