/*
 * Converts a chopping level to and from JSON by handling the shared progression part first and the
 * nested weapon object after it.
 */
#include "gathering/progression/ChoppingProgression.h"

#include <nlohmann/json.hpp>

#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const ChoppingProgression& value) {
    // Must come first, as the base version replaces json with a new object. The cast selects that
    // version; without it this function would call itself.
    to_json(json, static_cast<const ProgressionConfig&>(value));
    json["weapon"] = {{"Power", value.weapon.Power},
                      {"RootPower", value.weapon.RootPower},
                      {"ChoppingBigRoot", value.weapon.ChoppingBigRoot}};
}

void from_json(const nlohmann::ordered_json& json, ChoppingProgression& value) {
    using namespace progression_json;
    from_json(json, static_cast<ProgressionConfig&>(value));
    const auto& weapon = Member(json, "weapon");
    // Each weapon field is assigned even when its key is absent, so no old value survives.
    value.weapon.Power = Int(weapon, "Power").value_or(0);
    value.weapon.RootPower = Int(weapon, "RootPower").value_or(0);
    value.weapon.ChoppingBigRoot = Bool(weapon, "ChoppingBigRoot").value_or(false);
}

}  // namespace Dravik::Tessel
