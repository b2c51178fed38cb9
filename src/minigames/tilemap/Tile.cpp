/*
 * Supplies the type name a plain tile reports; subclasses may override it.
 */
#include "minigames/tilemap/Tile.h"

std::string Tile::typeName() const {
    return "Tile";
}
