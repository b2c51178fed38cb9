#pragma once
// Events of the bus and the one payload type each carries:
//   None                      nothing
//   SelectFarm                the chosen farm card (UIItemCardFull*), or none when cleared
//   ApplyTool                 the tool slot's "my-tools" record (ordered_json), or none
//   UserInfoChanged           the new value (int) of a changed player number
//   UserGatheringLevelChanged the new level (int)
// "None" is always the empty payload: PostEvent(id) without a value. A post of any other type
// (a null card pointer included) is refused with an error line and reaches nobody.
// UserTokenQBXChanged is a second name of UserInfoChanged: both reach the same listeners.
#include <any>
#include <string>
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

// The name of the payload type `id` carries ("nothing" for None).
std::string_view PayloadName(EventID id);

// Why `param` cannot be posted under `id`, naming the id and both types; "" when it can.
std::string PayloadMismatch(EventID id, const std::any& param);
