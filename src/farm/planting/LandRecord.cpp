/*
 * Turns one land's JSON into a record and formats the texts drawn from it. Parsing starts from a
 * blank record and walks the nested objects, handing each Member result straight to the next read,
 * so a missing branch ends in fallbacks. The text methods then work from the stored fields alone,
 * and AddFarming changes the counts they print.
 */
#include "farm/planting/LandRecord.h"

#include "farm/board/JsonField.h"
#include "farm/planting/ExactId.h"

using JsonField::Json;

const std::vector<std::string>& LandRecord::ElementOrder() {
    static const std::vector<std::string> order = {"fire",     "water", "ice",  "wind", "electro",
                                                   "parasite", "light", "dark", "metal"};
    return order;
}

void from_json(const Json& json, LandRecord& record) {
    record = LandRecord{};
    if (!json.is_object()) return;
    record.landId = ExactId(json, "landId");
    // dump() keeps the quotes of a string id, which IdText strips again.
    if (json.contains("landId")) record.landIdText = json["landId"].dump();
    record.isDefaultLand = JsonField::Flag(json, "isDefaultLand");
    if (json.contains("status")) record.status = JsonField::Integer(json, "status");
    const Json& land = JsonField::Member(json, "land");
    record.rarity = JsonField::Integer(land, "rarity");
    record.landX = JsonField::Text(land, "x");
    record.landY = JsonField::Text(land, "y");
    const Json& elements = JsonField::Member(land, "elements");
    // Walks the fixed order rather than the JSON's, so {"ice":1,"fire":1} gives fire, then ice.
    for (const auto& word : LandRecord::ElementOrder())
        if (JsonField::Integer(elements, word) == 1) record.elements.push_back(word);
    const Json& capacity = JsonField::Member(land, "capacity");
    record.capacityPlant = JsonField::Text(capacity, "plant");
    record.capacityMotherTree = JsonField::Text(capacity, "motherTree");
    const Json& farming = JsonField::Member(json, "totalFarming");
    record.farmingPlant = JsonField::Integer(farming, "plant");
    record.farmingMotherTree = JsonField::Integer(farming, "motherTree");
}

std::string LandRecord::IdText() const {
    // The exact id wins. Otherwise a quoted text such as "A7" loses its outer quotes, and the size
    // check keeps a lone quote from counting as a pair.
    if (landId) return std::to_string(*landId);
    if (landIdText.size() >= 2 && landIdText.front() == '"' && landIdText.back() == '"') {
        return landIdText.substr(1, landIdText.size() - 2);
    }
    return landIdText;
}

std::string LandRecord::Location() const {
    return landX + "," + landY;
}

std::string LandRecord::PlantsText() const {
    return std::to_string(farmingPlant) + "/" + capacityPlant;
}

std::string LandRecord::MotherTreeText() const {
    return std::to_string(farmingMotherTree) + "/" + capacityMotherTree;
}

// Changes only this record in memory: with a capacity of 6, PlantsText goes from "2/6" to "3/6".
void LandRecord::AddFarming(std::int64_t plantType) {
    ++(plantType == 1 ? farmingPlant : farmingMotherTree);
}
