/*
 * Fills the plant and sunflower records from JSON and derives a plant's picture name and yield
 * text. Both readers reset the record first, so one that is reused keeps nothing from an earlier
 * read, and a value that is not an object leaves it blank. The texts are joined on demand from the
 * stored fields.
 */
#include "farm/planting/PlantRecord.h"

#include "farm/board/JsonField.h"
#include "farm/planting/ExactId.h"

using JsonField::Json;

void from_json(const Json& json, PlantRecord& record) {
    record = PlantRecord{};
    if (!json.is_object()) return;
    record.type = JsonField::Integer(json, "type");
    record.plantId = ExactId(json, "plantId");
    if (json.contains("plantId")) record.plantIdText = json["plantId"].dump();
    const Json& plant = JsonField::Member(json, "plant");
    record.iconUrl = JsonField::Text(plant, "iconUrl");
    record.element = JsonField::Text(JsonField::Member(plant, "stats"), "type");
    const Json& config = JsonField::Member(plant, "farmConfig");
    record.le = JsonField::Text(config, "le");
    record.hours = JsonField::Text(config, "hours");
    // Stays empty when the key is absent, so a missing status differs from a status of 0.
    if (json.contains("status")) record.status = JsonField::Integer(json, "status");
}

void from_json(const Json& json, SunflowerRecord& record) {
    record = SunflowerRecord{};
    if (!json.is_object()) return;
    record.sunflowerId = ExactId(json, "sunflowerId");
    record.plantType = JsonField::Integer(json, "plantType");
    record.usages = JsonField::Text(json, "usages");
    record.total = JsonField::Text(json, "total");
    const Json& rate = JsonField::Member(json, "rate");
    record.le = JsonField::Text(rate, "le");
    record.hours = JsonField::Text(rate, "hours");
}

// "icons/oak.v2.png" gives "oak": the cut is at the first dot of the last segment. Without a slash
// the whole text is the segment, and without a dot find returns npos, so substr keeps it all.
std::string PlantRecord::PictureName() const {
    const auto slash = iconUrl.rfind('/');
    const std::string last = slash == std::string::npos ? iconUrl : iconUrl.substr(slash + 1);
    return last.substr(0, last.find('.'));
}

std::string PlantRecord::InfoLe() const {
    return le + "/" + hours + " Hour";
}
