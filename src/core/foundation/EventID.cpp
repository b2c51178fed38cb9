#include "core/foundation/EventID.h"

std::string_view EventName(EventID id) {
    switch (id) {
        case EventID::None:
            return "None";
        case EventID::SelectFarm:
            return "SelectFarm";
        case EventID::ApplyTool:
            return "ApplyTool";
        case EventID::UserInfoChanged:
            return "UserInfoChanged";
        case EventID::UserGatheringLevelChanged:
            return "UserGatheringLevelChanged";
    }
    return "unknown event";
}
