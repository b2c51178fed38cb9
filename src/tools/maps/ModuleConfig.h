#pragma once
// The sizes of one island: the starting rectangle (x columns, y rows), the largest extent and
// the holes (not read).
#include "engine/math/VectorInt.h"

struct ModuleConfig {
    engine::Vec2Int core{};
    engine::Vec2Int max{};
    engine::Vec2Int holes{};
};
