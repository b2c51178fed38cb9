#include "minigames/chopping/TreeTile.h"

std::string TreeTile::typeName() const {
    return "TreeTile";
}
