/*
 * Shows one market record in a reused list cell. Awake declares the parts the cell needs; SetData
 * picks the loading or listing state and, for a listing, writes the record's fields, taking name,
 * icon and colour from the display asset.
 */
#include "farm/market/MarketSellItem.h"

#include "core/foundation/IntegerExtension.h"
#include "engine/scene/Wiring.h"

namespace Dravik::Tessel {

void MarketSellItem::Awake() {
    engine::Wiring(*this)
        .Need("state", state)
        .Need("txtMaterialName", txtMaterialName)
        .Need("txtAmount", txtAmount)
        .Need("txtPrice", txtPrice)
        .Need("txtSeller", txtSeller)
        .Need("icon", icon);
}

void MarketSellItem::SetData(const MaterialSellItemData* record, MarketLeDisplayConfig* asset) {
    if (!record || record->isLoadingItem) {
        // Returns with the former row's texts still in place; the next listing shown in this cell
        // overwrites them.
        if (state) state->setState(kStateLoading);
        return;
    }
    if (state) state->setState(kStateListing);
    const MaterialDisplay* material = asset ? asset->GetMaterial(record->type) : nullptr;
    const RarityDisplay* rarity = asset ? asset->GetRarity(record->rarity) : nullptr;
    // A material the asset lacks clears icon and name, so the former row's don't linger.
    if (icon) icon->setSprite(material ? material->view : nullptr);
    if (txtMaterialName) {
        txtMaterialName->setText(material ? material->name : std::string());
        if (rarity) txtMaterialName->setColor(rarity->color);
    }
    if (txtAmount) txtAmount->setText(IntegerExtension::ToDotNumber(record->amount));
    if (txtPrice) txtPrice->setText(IntegerExtension::ToDotNumber(record->priceUnit));
    if (txtSeller) txtSeller->setText(record->seller);
}

}  // namespace Dravik::Tessel
