#pragma once
// The inventory views, built in code: a slot view (also the level-up popup's requirement view),
// the inventory popup and the travel bag popup with its detail pane. Popups are built inactive;
// each grid's slot template is an inactive child of its popup, copied through the scene's pool.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"

namespace Dravik::Tessel {
class InventoryConfig;
class InventoryItemView;
class InventoryManager;
class TravelBagManager;
}  // namespace Dravik::Tessel

namespace InventoryViews {

using Items = std::shared_ptr<Dravik::Tessel::InventoryConfig>;

inline constexpr float kSlotSize = 150;

Dravik::Tessel::InventoryItemView& BuildItemView(engine::GameObject& parent,
                                                 const std::string& name, float x, float y,
                                                 float size, Items items);
Dravik::Tessel::InventoryManager& BuildInventoryPopup(engine::GameObject& canvas, Items items);
Dravik::Tessel::TravelBagManager& BuildTravelBagPopup(engine::GameObject& canvas, Items items);

}  // namespace InventoryViews
