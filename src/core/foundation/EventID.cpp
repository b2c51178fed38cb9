/*
 * Decides which payload each event may carry and words the refusal when a post does not fit. One
 * table row per payload kind holds the type, its readable name, whether an empty post is allowed
 * and a test for null values. PayloadMismatch joins the row with the event's name, and its empty
 * result is what lets a post through.
 */
#include "core/foundation/EventID.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

// A declaration is enough here, as only the pointer type is used and the card is never
// dereferenced.
class UIItemCardFull;

namespace {

// One row of the payload table.
struct Payload {
    const std::type_info* type;  // nullptr: the event carries nothing
    std::string_view name;
    bool mayBeNone;
    // A value of the right type that still means none (a null pointer): refused, so that none
    // keeps its one form.
    bool (*isNull)(const std::any&);
};

bool NeverNull(const std::any&) {
    return false;
}

bool NullCard(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so this test can run on any payload.
    auto* card = std::any_cast<UIItemCardFull*>(&param);
    return card && *card == nullptr;
}

const Payload& PayloadOf(EventID id) {
    static const Payload kNothing{nullptr, "nothing", true, NeverNull};
    static const Payload kCard{&typeid(UIItemCardFull*), "UIItemCardFull*", true, NullCard};
    static const Payload kTool{&typeid(nlohmann::ordered_json), "ordered_json", true, NeverNull};
    static const Payload kInt{&typeid(int), "int", false, NeverNull};
    // UserTokenQBXChanged has the same value as UserInfoChanged, so a case of its own would be a
    // duplicate label. A number outside the enumeration falls through to the "nothing" row.
    switch (id) {
        case EventID::SelectFarm:
            return kCard;
        case EventID::ApplyTool:
            return kTool;
        case EventID::UserInfoChanged:
        case EventID::UserGatheringLevelChanged:
            return kInt;
        case EventID::None:
            break;
    }
    return kNothing;
}

std::string TypeName(const std::any& param) {
    // The listed ids stand for the three typed rows, one each; a new payload kind needs its id
    // here to be shown by its table name.
    if (!param.has_value()) return "none";
    // The table's own names read better than the compiler's for the types it knows.
    for (EventID id : {EventID::SelectFarm, EventID::ApplyTool, EventID::UserInfoChanged}) {
        const auto& row = PayloadOf(id);
        if (row.type && *row.type == param.type()) return std::string(row.name);
    }
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(param.type().name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : param.type().name();
}

}  // namespace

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

std::string_view PayloadName(EventID id) {
    return PayloadOf(id).name;
}

std::string PayloadMismatch(EventID id, const std::any& param) {
    const auto& row = PayloadOf(id);
    // An empty payload is judged by mayBeNone alone, a filled one by exact type and then the null
    // test; nothing is converted. Posting a long under UserInfoChanged gives "UserInfoChanged
    // carries int, not long", and posting nothing there ends in "not none".
    const bool fits = param.has_value()
                          ? row.type && *row.type == param.type() && !row.isNull(param)
                          : row.mayBeNone;
    if (fits) return "";
    std::string posted = TypeName(param);
    if (row.isNull(param)) posted = "a null " + posted + " (none is the empty payload)";
    return std::string(EventName(id)) + " carries " + std::string(row.name) + ", not " + posted;
}
