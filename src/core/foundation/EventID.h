#pragma once
// Events of the bus. The payload of each travels as one std::any:
//   SelectFarm                the chosen farm card, or an empty payload when cleared
//   ApplyTool                 the tool record of the tool slot
//   UserInfoChanged           the new value (int) of a changed player number
//   UserGatheringLevelChanged the new level (int)
// UserTokenQBXChanged is a second name of UserInfoChanged: both reach the same listeners.
#include <string_view>

enum class EventID : int {
    None = 0,
    SelectFarm = 1,
    ApplyTool = 2,
    UserInfoChanged = 3,
    UserGatheringLevelChanged = 4,
    UserTokenQBXChanged = 3,
};

// For log lines; the alias reads as UserInfoChanged.
std::string_view EventName(EventID id);
