#pragma once
// The kind of a mined item, carried by the mining game's GoldControl.
namespace Dravik::Tessel {

enum class MiningItemType : int { Stone = 0, Gold = 1, Metal = 2, Diamond = 3 };

}  // namespace Dravik::Tessel
