/*
 * Fills one land row from an offer's JSON. Init keeps a copy of the offer and reads the id, age,
 * icons and texts from it; the element keys that are set decide both the icons and the two counts.
 * Location, price and the grow go on as routines after Init returns. Init hands over the rect that
 * Awake looks up, so it has to come after Awake for the row to grow.
 */
#include "farm/market/UIItemLand.h"

#include <cctype>
#include <string>

#include "core/foundation/Helper.h"
#include "core/net/ReplyEnvelope.h"
#include "core/resources/ResourcesController.h"
#include "engine/scene/Wiring.h"
#include "farm/market/OfferRow.h"

namespace {

// The comparison is on text, so a value reading "01" or an empty one does not count as set.
bool Has(const nlohmann::ordered_json& offer, const char* key) {
    return ReplyEnvelope::Text(offer, key) == "1";
}

std::string Lower(std::string_view word) {
    std::string text(word);
    // tolower is undefined for negative char values, hence the cast to unsigned char first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void UIItemLand::Awake() {
    rect = gameObject().GetComponent<engine::ui::RectTransform>();
    engine::Wiring(*this)
        .Need("txtId", txtId)
        .Need("txtLocation", txtLocation)
        .Need("txtPrice", txtPrice)
        .Need("txtPlants", txtPlants)
        .Need("txtMotherTree", txtMotherTree)
        .Need("txtTime", txtTime)
        .Need("imgRarity", imgRarity)
        .Need("prefabType", prefabType)
        .Need("contentType", contentType);
}

void UIItemLand::Init(int rowIndex, const nlohmann::ordered_json& offer) {
    // An offer that is no object becomes an empty one, so the lookups below find no members
    // instead of meeting another JSON type.
    data = offer.is_object() ? offer : nlohmann::ordered_json::object();
    index = rowIndex;
    auto& registry = ResourcesController::Instance();
    if (imgRarity) imgRarity->setSprite(registry.GetSpriteRarity(OfferRow::Number(data, "id")));
    if (txtId) txtId->setText("#" + ReplyEnvelope::Text(data, "id"));
    if (txtTime) txtTime->setText(Helper::FormatTime(OfferRow::Number(data, "timeSell")));
    UpdateTypes();
    UpdateNumPlantsMotherTree(data);
    StartRoutine(OfferRow::ShowNextFrame(txtLocation, LocationText(data)));
    StartRoutine(OfferRow::ShowNextFrame(txtPrice, OfferRow::PriceText(data)));
    StartRoutine(OfferRow::Grow(rect, index));
}

std::vector<std::string> UIItemLand::ElementWords(const nlohmann::ordered_json& offer) {
    std::vector<std::string> words;
    for (const char* key : kElementKeys) {
        if (Has(offer, key)) words.push_back(Lower(key));
    }
    return words;
}

std::string UIItemLand::LocationText(const nlohmann::ordered_json& offer) {
    return ReplyEnvelope::Text(offer, "X") + "," + ReplyEnvelope::Text(offer, "Y");
}

// Adds one icon per set element and removes none, so it counts on a row that has not been filled
// before.
void UIItemLand::UpdateTypes() {
    if (!prefabType || !contentType) return;
    auto& registry = ResourcesController::Instance();
    for (const std::string& word : ElementWords(data)) {
        engine::GameObject& icon = engine::Instantiate(*prefabType, &contentType->gameObject());
        icon.SetActive(true);
        icon.transform().setLocalScale({1, 1, 1});
        if (auto* image = icon.GetComponent<engine::ui::Image>())
            image->setSprite(registry.GetSpriteType(word));
    }
}

void UIItemLand::UpdateNumPlantsMotherTree(const nlohmann::ordered_json& offer) {
    const int count = static_cast<int>(ElementWords(offer).size());
    // Each element adds 5 to a base of 15 here and 1 to a base of 2 below: three elements give 30
    // and 5.
    if (txtPlants) txtPlants->setText(std::to_string(5 * count + 15));
    if (txtMotherTree) txtMotherTree->setText(std::to_string(count + 2));
}
