/*
 * Loads the farm records of the players from JSON and refuses data whose records contradict each
 * other. Each player's section is read in a fixed order (totals, tools, lands, plants, sunflowers,
 * farms), because a farm is checked against the records already appended to the player. One
 * SeedFields wraps each JSON object and keeps its first fault; the readers return false and
 * ReadEach passes the message up. Records go straight into the player, so a failed load leaves
 * behind what was appended before the fault. After the farms, SyncFarmUse derives the use of lands
 * and plants from them.
 */
#include "services/FarmSeed.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "services/FarmWorld.h"
#include "services/FieldReader.h"

namespace services {

namespace {

// Points at the flag that belongs to an element word, or is null for an unknown word. This makes
// it both the setter for lands and the word check for plants. The match is exact, so "Fire" is
// unknown.
bool* ElementFlag(Elements& elements, const std::string& word) {
    if (word == "fire") return &elements.fire;
    if (word == "water") return &elements.water;
    if (word == "ice") return &elements.ice;
    if (word == "wind") return &elements.wind;
    if (word == "electro") return &elements.electro;
    if (word == "parasite") return &elements.parasite;
    if (word == "light") return &elements.light;
    if (word == "dark") return &elements.dark;
    if (word == "metal") return &elements.metal;
    return nullptr;
}

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

// A FieldReader with the member kinds only the farm seed has: 64-bit ids, flags, nested objects
// and dates relative to the load. The first fault stops the reading, as with FieldReader.
class SeedFields {
public:
    // `context_` takes a copy before `context` is moved into the reader. This relies on the
    // members being declared in that order, since initialisation follows the declarations.
    SeedFields(const nlohmann::json& object, std::string context)
        : object_(object), context_(context), reader_(object, std::move(context)) {}

    FieldReader& reader() { return reader_; }
    // Faults live in two places: the reader's own and the one kept from a nested object. Code that
    // used Nested or Rate must therefore ask this ok(), as reader().ok() does not see a nested
    // fault.
    bool ok() const { return reader_.ok() && nestedError_.empty(); }
    std::string error() const { return nestedError_.empty() ? reader_.error() : nestedError_; }
    bool Fail(const std::string& message) { return reader_.Fail(message); }
    bool Has(const char* key) const { return reader_.Has(key); }

    bool Id(const char* key, std::int64_t& out) {
        if (!ok()) return false;
        if (!Has(key)) return Fail(Quoted(key) + " is missing");
        return ReadId(key, out);
    }
    // An absent key and an explicit null both leave `out` as it was and count as success, so
    // "plantId": null is a valid way to write an empty slot.
    bool OptionalId(const char* key, std::optional<std::int64_t>& out) {
        if (!ok() || !Has(key) || object_[key].is_null()) return ok();
        std::int64_t id = 0;
        if (!ReadId(key, id)) return false;
        out = id;
        return true;
    }
    bool OptionalFlag(const char* key, bool& out) {
        if (!ok() || !Has(key)) return ok();
        if (!object_[key].is_boolean()) return Fail(Quoted(key) + " must be true or false");
        out = object_[key].get<bool>();
        return true;
    }
    // Reads the object under `key` with its own FieldReader; a fault inside names both keys.
    bool Nested(const char* key, bool required, const std::function<void(FieldReader&)>& read) {
        // After an earlier fault nothing more is read, so the first message is the one that
        // survives.
        if (!ok()) return false;
        if (!Has(key)) return !required || Fail(Quoted(key) + " is missing");
        FieldReader nested(object_[key], context_ + ": " + Quoted(key));
        read(nested);
        // The nested reader ends with this call, so its message is copied out here; from then on
        // ok() is false for the whole object.
        if (!nested.ok()) nestedError_ = nested.error();
        return ok();
    }
    // {"le", "hours"}: LE 0 or more per cycle of more than 0 hours.
    bool Rate(const char* key, FarmRate& out) {
        return Nested(key, true, [&](FieldReader& rate) {
            rate.Int("le", out.le);
            rate.Int("hours", out.hours);
            // The range is tested only once both numbers were read, so a missing or mistyped
            // member keeps its own message. Hours of 0 are refused because the rate is later used
            // as the length of a cycle.
            if (rate.ok() && (out.le < 0 || out.hours <= 0)) {
                rate.Fail("\"le\" must be 0 or more and \"hours\" above 0");
            }
        });
    }
    // A date as a date text under `dateKey`, or as seconds from `now` under `secondsKey`.
    bool OptionalTime(const char* dateKey, const char* secondsKey, TimePoint now,
                      std::optional<TimePoint>& out) {
        if (!ok()) return false;
        reader_.OptionalDate(dateKey, out);
        if (ok() && Has(secondsKey)) {
            // The two forms exclude each other, so that neither silently wins over the other.
            if (Has(dateKey)) return Fail("give " + Quoted(dateKey) + " or " + Quoted(secondsKey));
            int seconds = 0;
            // No sign is checked here, so a negative number gives a time in the past: with `now`
            // at 12:00:00, -3600 gives 11:00:00.
            if (reader_.Int(secondsKey, seconds)) out = now + std::chrono::seconds(seconds);
        }
        return ok();
    }
    // The list under `key`; an absent list is empty.
    const nlohmann::json& List(const char* key) {
        // The list is returned by reference, so the empty one has to be static to outlive the
        // call.
        static const nlohmann::json kEmpty = nlohmann::json::array();
        // A reader that already failed yields an empty list too. The caller's loop then does
        // nothing, and the caller must look at ok() to tell this from an absent list.
        if (!ok() || !Has(key)) return kEmpty;
        if (!object_[key].is_array()) {
            Fail(Quoted(key) + " must be a list");
            return kEmpty;
        }
        return object_[key];
    }
    const std::string& context() const { return context_; }

private:
    // The caller must have tested Has(key): operator[] on a const JSON object may not be given a
    // missing key.
    bool ReadId(const char* key, std::int64_t& out) {
        const auto& value = object_[key];
        // JSON numbers above the signed 64-bit maximum are held as unsigned and would turn
        // negative in the conversion below, so they are caught first. 9223372036854775807 passes,
        // 9223372036854775808 does not.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            return Fail(Quoted(key) + " is out of range");
        }
        if (!value.is_number_integer()) return Fail(Quoted(key) + " must be a whole number");
        out = value.get<std::int64_t>();
        if (out < 0) return Fail(Quoted(key) + " must be 0 or more");
        return true;
    }

    // Only a reference is kept, so the JSON object must outlive this reader.
    const nlohmann::json& object_;
    std::string context_;
    FieldReader reader_;
    // Set by Nested alone; while it is empty, the reader's own state decides.
    std::string nestedError_;
};

// Reads each element of the list under `key` with `read`, as "<what> <n>" in messages.
bool ReadEach(SeedFields& fields, const char* key, const char* what,
              const std::function<bool(SeedFields&)>& read, std::string& error) {
    // If `fields` had already failed, this list is empty and the lines after the loop report that
    // earlier fault.
    const auto& list = fields.List(key);
    int index = 0;
    for (const auto& item : list) {
        // Numbering starts at 1, so a fault in the second land of a player reads "farms.json:
        // <player>: land 2".
        SeedFields itemFields(item, fields.context() + ": " + what + " " + std::to_string(++index));
        // The item is tested before `read`, so a fault found on construction is reported first,
        // and again afterwards, so a `read` that returned true cannot hide a fault left in the
        // fields.
        if (!itemFields.ok() || !read(itemFields) || !itemFields.ok()) {
            error = itemFields.error();
            return false;
        }
    }
    error = fields.error();
    return fields.ok();
}

// Appends `record` unless one in `list` has the same `id`; the refusal says `duplicate`.
template <class Record, class Id>
bool AppendUnique(SeedFields& fields, std::vector<Record>& list, Record record, Id Record::*id,
                  const char* duplicate) {
    // The comparison runs over what the player already holds, not just over this section, and it
    // must come before the push_back, or the record would meet itself.
    for (const auto& owned : list)
        if (owned.*id == record.*id) return fields.Fail(duplicate);
    list.push_back(std::move(record));
    return true;
}

bool ReadTool(SeedFields& fields, Player& player) {
    auto& reader = fields.reader();
    Tool tool;
    reader.Int("toolId", tool.toolId);
    reader.Int("usages", tool.usages);
    // No nested object is read for a tool, so the reader's own ok() is enough here.
    if (!reader.ok()) return false;
    if (tool.toolId < 1 || tool.toolId > int(ToolKind::GreenHouse)) {
        return fields.Fail("\"toolId\" must be a tool id 1 to 5");
    }
    if (tool.usages < 0) return fields.Fail("\"usages\" must be 0 or more");
    return AppendUnique(fields, player.tools, tool, &Tool::toolId, "\"toolId\" is listed twice");
}

bool ReadLand(SeedFields& fields, Player& player) {
    auto& reader = fields.reader();
    Land land;
    std::vector<std::string> words;
    fields.Id("landId", land.landId);
    fields.OptionalFlag("isDefaultLand", land.isDefaultLand);
    reader.OptionalInt("status", land.status);
    reader.OptionalInt("rarity", land.rarity);
    reader.Int("x", land.x);
    reader.Int("y", land.y);
    // The key is tested first, which makes the element list optional; without it no flag is set
    // below.
    if (fields.Has("elements")) reader.TextList("elements", words);
    fields.Nested("capacity", false, [&](FieldReader& capacity) {
        capacity.OptionalInt("plant", land.capacity.plant);
        capacity.OptionalInt("motherTree", land.capacity.motherTree);
    });
    if (!fields.ok()) return false;
    // Words become flags only after the whole land was read without a fault. A repeated word sets
    // the same flag again and does no harm.
    for (const auto& word : words) {
        bool* flag = ElementFlag(land.elements, word);
        if (flag == nullptr) return fields.Fail("\"elements\": no element " + Quoted(word));
        *flag = true;
    }
    if (land.rarity < 0 || land.rarity > 3) return fields.Fail("\"rarity\" must be 0 to 3");
    // The id is compared before the move inside AppendUnique, so a refused land does not reach the
    // player's list.
    return AppendUnique(fields, player.lands, std::move(land), &Land::landId,
                        "\"landId\" is used twice");
}

bool ReadPlant(SeedFields& fields, Player& player) {
    auto& reader = fields.reader();
    Plant plant;
    fields.Id("plantId", plant.plantId);
    reader.OptionalInt("type", plant.type);
    reader.OptionalText("iconUrl", plant.iconUrl);
    reader.Text("element", plant.element);
    fields.Rate("farmConfig", plant.farmConfig);
    reader.OptionalInt("status", plant.status);
    if (!fields.ok()) return false;
    // A throwaway set of flags: only the null or non-null answer matters, as a plant keeps its
    // element as a word.
    Elements any;
    if (ElementFlag(any, plant.element) == nullptr) {
        return fields.Fail("\"element\": no element " + Quoted(plant.element));
    }
    return AppendUnique(fields, player.plants, std::move(plant), &Plant::plantId,
                        "\"plantId\" is used twice");
}

bool ReadSunflower(SeedFields& fields, Player& player) {
    auto& reader = fields.reader();
    Sunflower sunflower;
    reader.Int("sunflowerId", sunflower.sunflowerId);
    reader.OptionalInt("plantType", sunflower.plantType);
    reader.OptionalInt("usages", sunflower.usages);
    reader.OptionalInt("total", sunflower.total);
    fields.Rate("rate", sunflower.rate);
    if (!fields.ok()) return false;
    return AppendUnique(fields, player.sunflowers, sunflower, &Sunflower::sunflowerId,
                        "\"sunflowerId\" is used twice");
}

bool ReadActiveTool(FieldReader& reader, ActiveTool& tool) {
    reader.Text("type", tool.type);
    reader.Int("id", tool.id);
    reader.Int("count", tool.count);
    // The kind is tested only when all three members were read, so the message of a missing member
    // is not replaced.
    if (reader.ok() && tool.type != "POT" && tool.type != "WATER") {
        reader.Fail("\"type\" must be \"POT\" or \"WATER\"");
    }
    if (reader.ok() && tool.count < 1) reader.Fail("\"count\" must be 1 or more");
    return reader.ok();
}

// The farm's own members, before they are checked against the player's other records.
bool ReadFarmMembers(SeedFields& fields, TimePoint now, Farm& farm) {
    auto& reader = fields.reader();
    reader.Text("_id", farm.id);
    fields.Id("landId", farm.landId);
    fields.OptionalId("plantId", farm.plantId);
    reader.OptionalInt("sunflowerId", farm.sunflowerId);
    reader.OptionalText("stage", farm.stage);
    reader.OptionalInt("totalHarvest", farm.totalHarvest);
    fields.OptionalFlag("hasSynergy", farm.hasSynergy);
    fields.OptionalFlag("hasCrow", farm.hasCrow);
    fields.OptionalFlag("needWater", farm.needWater);
    // Each date may come as a text or as seconds counted from the same `now`, so the dates of one
    // farm stay consistent with each other. With a start of -3600 and a harvest of 3600, the farm
    // is halfway through a two-hour cycle.
    fields.OptionalTime("startTime", "startInSeconds", now, farm.startTime);
    fields.OptionalTime("harvestTime", "harvestInSeconds", now, farm.harvestTime);
    fields.OptionalTime("pausedTime", "pausedInSeconds", now, farm.pausedTime);
    fields.OptionalTime("cancelAt", "cancelInSeconds", now, farm.cancelAt);
    int index = 0;
    for (const auto& item : fields.List("activeTools")) {
        // A fault in the members above stops the loop before a tool is read, and the return below
        // reports it.
        if (!fields.ok()) break;
        FieldReader toolReader(item, "\"activeTools\" " + std::to_string(++index));
        ActiveTool tool;
        // The tool has a reader of its own, so its message must be handed to `fields`; otherwise
        // the caller would see a failure without a text.
        if (!ReadActiveTool(toolReader, tool)) return fields.Fail(toolReader.error());
        farm.activeTools.push_back(tool);
    }
    return fields.ok();
}

// Checks one farm against the player's lands, plants, sunflowers and the farms accepted so far. It
// must run before the farm is appended, or the farm would clash with its own "_id" and "plantId".
bool CheckFarm(SeedFields& fields, const Player& player, const Farm& farm) {
    if (farm.id.empty()) return fields.Fail("\"_id\" is empty");
    for (const auto& other : player.farms)
        if (other.id == farm.id) return fields.Fail("\"_id\" is used twice");
    const bool knownStage = farm.stage == kStageNew || farm.stage == kStageFarming ||
                            farm.stage == kStagePaused || farm.stage == kStageCancelled;
    if (!knownStage) {
        return fields.Fail("\"stage\" must be \"new\", \"farming\", \"paused\" or \"cancelled\"");
    }
    if (farm.totalHarvest < 0) return fields.Fail("\"totalHarvest\" must be 0 or more");
    if (std::none_of(player.lands.begin(), player.lands.end(),
                     [&](const Land& land) { return land.landId == farm.landId; })) {
        return fields.Fail("\"landId\" names none of the player's lands");
    }
    // A sunflower farm carries both ids, because code elsewhere takes a farm without a plant id
    // for an empty slot.
    if (farm.sunflowerId && !farm.plantId) {
        return fields.Fail("a sunflower farm needs the \"plantId\" of its sunflower too");
    }
    // An empty slot has nothing that could grow, so it is accepted here and the plant checks below
    // are skipped.
    if (!farm.plantId) {
        if (farm.stage != kStageNew || farm.hasCrow || farm.totalHarvest > 0) {
            return fields.Fail("a slot without plant has stage \"new\", no crow and no LE");
        }
        return true;
    }
    // For a sunflower farm only the sunflower is looked up; its plant id is the farm's own and
    // need not name one of the player's plants.
    if (farm.sunflowerId) {
        if (std::none_of(player.sunflowers.begin(), player.sunflowers.end(),
                         [&](const Sunflower& s) { return s.sunflowerId == *farm.sunflowerId; })) {
            return fields.Fail("\"sunflowerId\" names none of the player's sunflowers");
        }
    } else {
        if (std::none_of(player.plants.begin(), player.plants.end(),
                         [&](const Plant& p) { return p.plantId == *farm.plantId; })) {
            return fields.Fail("\"plantId\" names none of the player's plants");
        }
        for (const auto& other : player.farms) {
            // Sunflower farms are left out of the comparison, since their plant id does not stand
            // for a plant of the player.
            if (!other.sunflowerId && other.plantId == farm.plantId) {
                return fields.Fail("\"plantId\" already grows on farm " + Quoted(other.id));
            }
        }
    }
    // The paused time is needed later: removing the crow moves the cycle's dates by the time
    // passed since then.
    if (farm.stage == kStagePaused && (!farm.hasCrow || !farm.pausedTime)) {
        return fields.Fail("a \"paused\" farm has a crow and a \"pausedTime\"");
    }
    // Together with the test above this leaves a crow two possible stages, "paused" and
    // "cancelled".
    if (farm.hasCrow && farm.stage != kStagePaused && farm.stage != kStageCancelled) {
        return fields.Fail("a crow holds its farm still: its stage is \"paused\"");
    }
    return true;
}

bool ReadFarm(SeedFields& fields, TimePoint now, Player& player) {
    Farm farm;
    if (!ReadFarmMembers(fields, now, farm) || !CheckFarm(fields, player, farm)) return false;
    player.farms.push_back(std::move(farm));
    return true;
}

// One player's section; lands, plants and sunflowers come before the farms that name them,
// whatever their order in the file.
bool ReadPlayerSection(SeedFields& fields, TimePoint now, Player& player, std::string& error) {
    // The result is not tested here. A fault stays in `fields`, makes the first list below come
    // back empty and is returned by that ReadEach.
    fields.Nested("totals", false, [&](FieldReader& totals) {
        totals.OptionalInt("qbxToFarm", player.totals.qbxToFarm);
        totals.OptionalInt("qbxMyFarmed", player.totals.qbxMyFarmed);
        totals.OptionalInt("seedsMyFarmed", player.totals.seedsMyFarmed);
    });
    // Binds the player, so readers that need only the fields and the player fit the one-argument
    // form ReadEach expects. ReadFarm also needs `now` and gets its own lambda.
    const auto with = [&](bool (*read)(SeedFields&, Player&)) {
        return [&player, read](SeedFields& item) { return read(item, player); };
    };
    // The chain stops at the first list that fails. Farms have to stay last, as CheckFarm looks up
    // the records of the lists before them.
    if (!ReadEach(fields, "tools", "tool", with(ReadTool), error) ||
        !ReadEach(fields, "lands", "land", with(ReadLand), error) ||
        !ReadEach(fields, "plants", "plant", with(ReadPlant), error) ||
        !ReadEach(fields, "sunflowers", "sunflower", with(ReadSunflower), error) ||
        !ReadEach(
            fields, "farms", "farm", [&](SeedFields& item) { return ReadFarm(item, now, player); },
            error)) {
        return false;
    }
    // Needs the complete farm list: it overwrites the status of lands not for sale and clears or
    // sets the "in use" status of plants, whatever the seed said.
    SyncFarmUse(player);
    return true;
}

}  // namespace

bool ReadFarmSeed(const nlohmann::json& object, TimePoint now, World& world, std::string& error) {
    const std::string context = "farms.json";
    if (!object.is_object()) {
        error = context + ": must be an object keyed by player id";
        return false;
    }
    // Dates carry whole seconds, so the fraction is dropped once, before any relative date is
    // computed from it.
    now = std::chrono::floor<std::chrono::seconds>(now);
    for (const auto& [playerId, section] : object.items()) {
        // The players have to be loaded first: an unknown id is an error and creates no player.
        Player* player = world.FindPlayer(playerId);
        if (player == nullptr) {
            error = context + ": no player " + Quoted(playerId) + " in players.json";
            return false;
        }
        SeedFields fields(section, context + ": " + playerId);
        if (!fields.ok()) {
            error = fields.error();
            return false;
        }
        // The first faulty section ends the load; players read before it keep their farms.
        if (!ReadPlayerSection(fields, now, *player, error)) return false;
    }
    return true;
}

}  // namespace services
