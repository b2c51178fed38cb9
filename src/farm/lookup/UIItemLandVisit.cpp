/*
 * Shows one land record in the popup. Init keeps a copy of the record, and the update methods and
 * the visit button all read that copy, so it has to be stored before any of them runs. The element
 * and location texts are worked out by static functions that need only a record.
 */
#include "farm/lookup/UIItemLandVisit.h"

#include <cctype>

#include "core/foundation/Helper.h"
#include "core/net/Config.h"
#include "core/net/ReplyEnvelope.h"
#include "core/resources/ResourcesController.h"
#include "engine/device/Browser.h"
#include "engine/scene/Wiring.h"
#include "farm/board/BoardToast.h"
#include "farm/lookup/UIScreenModeThue.h"
#include "farm/market/OfferRow.h"

void UIItemLandVisit::Awake() {
    UIBasePopup::Awake();
    rect = gameObject().GetComponent<engine::ui::RectTransform>();
    // The element slots are not listed as needed, because UpdateTypes simply shows none when the
    // list is empty.
    engine::Wiring(*this)
        .Need("btnVisit", btnVisit)
        .Need("txtId", txtId)
        .Need("txtOwnerId", txtOwnerId)
        .Need("txtLocation", txtLocation)
        .Need("txtPlants", txtPlants)
        .Need("txtMotherTree", txtMotherTree)
        .Need("imgRarity", imgRarity);
}

bool UIItemLandVisit::IsAddress(std::string_view text) {
    // The length is tested first, which makes the two index reads valid for short or empty text.
    // Upper and lower case digits both pass, and no checksum carried by the letter case is
    // checked.
    if (text.size() != 42 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

void UIItemLandVisit::Init(const nlohmann::ordered_json& land, UIScreenModeThue* screen) {
    Show();
    // Anything but an object becomes an empty object, so the reads below meet a record without
    // fields and not an array or null.
    data = land.is_object() ? land : nlohmann::ordered_json::object();
    uiScreenModeThue = screen;
    const std::string owner = ReplyEnvelope::Text(data, "ownerId");
    if (txtOwnerId) txtOwnerId->setText(Helper::ConvertOwnerId(owner));
    const std::int64_t landId = OfferRow::Number(data, "landId");
    if (imgRarity) {
        // Land id 0 stands for no rarity: the frame is disabled and no sprite is looked up.
        imgRarity->setEnabled(landId != 0);
        if (landId != 0)
            imgRarity->setSprite(ResourcesController::Instance().GetSpriteRarity(landId));
    }
    // Only an empty owner hides the button. A malformed one keeps it, and OnBtnVi then answers
    // with the toast.
    if (btnVisit) btnVisit->SetActive(!owner.empty());
    if (txtId) txtId->setText("#" + ReplyEnvelope::Text(data, "landId"));
    UpdateTypes();
    UpdateNumPlantsMotherTree();
    UpdateLocation();
}

void UIItemLandVisit::UpdateTypes() {
    // The slots still show the previous land, so all are hidden first; otherwise a land with two
    // elements after one with five would keep three old icons.
    for (const auto& slot : typeList) {
        if (slot) slot->gameObject().SetActive(false);
    }
    auto& registry = ResourcesController::Instance();
    std::size_t next = 0;
    for (const std::string& element : ElementWords(data)) {
        if (next >= typeList.size()) break;
        if (auto& slot = typeList[next++]) {
            slot->gameObject().SetActive(true);
            slot->setSprite(registry.GetSpriteType(element));
        }
    }
}

void UIItemLandVisit::UpdateNumPlantsMotherTree() {
    const auto& capacity = OfferRow::Object(data, "capacity");
    // The count before the slash is a fixed 0; only the capacity comes from the record, so a plant
    // capacity of 10 reads "0/10".
    if (txtPlants) txtPlants->setText("0/" + ReplyEnvelope::Text(capacity, "plant"));
    if (txtMotherTree) txtMotherTree->setText("0/" + ReplyEnvelope::Text(capacity, "motherTree"));
}

std::vector<std::string> UIItemLandVisit::ElementWords(const nlohmann::ordered_json& land) {
    const auto& elements = OfferRow::Object(land, "elements");
    std::vector<std::string> words;
    // The order comes from kElements and not from the record, so the icons keep the same sequence
    // for every land. A word counts only when its text is exactly "1".
    for (const char* element : kElements) {
        if (ReplyEnvelope::Text(elements, element) == "1") words.emplace_back(element);
    }
    return words;
}

std::string UIItemLandVisit::LocationText(const nlohmann::ordered_json& land) {
    if (!land.is_object()) return ",";
    const auto isDefault = land.find("isDefaultLand");
    // The type is checked before get<bool>, which throws on a value that is not a boolean. A land
    // at x -3 and y 7 that is not the default one gives "-3,7".
    const bool defaultLand =
        isDefault != land.end() && isDefault->is_boolean() && isDefault->get<bool>();
    return defaultLand ? std::string("Default")
                       : ReplyEnvelope::Text(land, "x") + "," + ReplyEnvelope::Text(land, "y");
}

void UIItemLandVisit::UpdateLocation() {
    StartRoutine(OfferRow::ShowNextFrame(txtLocation, LocationText(data)));
}

void UIItemLandVisit::OnBtnVi() {
    // The full owner id is read from the record, since the label holds only the form made by
    // ConvertOwnerId.
    const std::string owner = ReplyEnvelope::Text(data, "ownerId");
    if (!IsAddress(owner)) {
        BoardToast::Show(ReplyEnvelope::kErrorTitle, kBadAddress, UINotice::TypeNotice::Error);
        return;
    }
    engine::Browser::Open(Config::LINK_BCSCAN + owner);
}
