#include "minigames/chopping/ChoppingWeapon.h"

// A plain record: nothing to define.
