#pragma once
// The adventure's look beside the app's: its pictures (assets/ui/gathering/), colours, and the
// makers its views share: a look per state, progression bars, icon buttons with a caption.
#include <string>
#include <vector>

#include "core/visual_state/VisualState.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GatheringLook {

using engine::GameObject;

inline constexpr const char* kHeader = "ui/gathering/trip_header";
inline constexpr const char* kPill = "ui/gathering/pill";
inline constexpr const char* kSkipButton = "ui/gathering/skip_button";
inline constexpr const char* kBarTrack = "ui/gathering/bar_track";
inline constexpr const char* kBarFill = "ui/gathering/bar_fill";
inline constexpr const char* kSlot = "ui/gathering/bag_slot";
inline constexpr const char* kSlotLocked = "ui/gathering/bag_slot_locked";
inline constexpr const char* kSlotHighlight = "ui/gathering/slot_highlight";
inline constexpr const char* kGiftBox = "ui/gathering/gift_box";
inline constexpr const char* kGiftLid = "ui/gathering/gift_lid";
inline constexpr const char* kLineCard = "ui/gathering/line_card";
inline constexpr const char* kComingSoon = "ui/gathering/coming_soon";
inline constexpr const char* kIconBag = "ui/gathering/icon_bag";
inline constexpr const char* kIconInventory = "ui/gathering/icon_inventory";
inline constexpr const char* kIconUser = "ui/gathering/icon_user";
inline constexpr const char* kIconStamina = "ui/gathering/icon_stamina";
inline constexpr const char* kIconGold = "ui/gathering/icon_gold";
inline constexpr const char* kIconLevel = "ui/gathering/icon_level";
inline constexpr const char* kIconWood = "ui/gathering/item_log";
inline constexpr const char* kIconFish = "ui/gathering/item_fish";
inline constexpr const char* kIconLE = "farm/le_icon";
inline constexpr const char* kToolAxe = "ui/gathering/tool_axe";
inline constexpr const char* kToolPickaxe = "ui/gathering/tool_pickaxe";
inline constexpr const char* kToolRod = "ui/gathering/tool_rod";

inline constexpr engine::Color kTeal = engine::Color::FromBytes(0x1f, 0x6f, 0x68);
inline constexpr engine::Color kBarGreen = engine::Color::FromBytes(0x66, 0xbb, 0x6a);
inline constexpr engine::Color kBarGold = engine::Color::FromBytes(0xff, 0xb3, 0x00);
inline constexpr engine::Color kGreyed = engine::Color::FromBytes(0xb0, 0xbe, 0xc5);

// The tool pictures by type (Chopping, Mining, Fishing), the others a star.
const char* ToolPicture(int type);

// A visual state on `host` whose state i shows perState[i] and hides the others (nulls allowed).
vask::vs2::VisualState& OnePerState(GameObject& host, const std::vector<GameObject*>& perState);

// A horizontal bar placed like AppViews::Place: the track, and the fill image (returned), tinted.
engine::ui::Image& Bar(GameObject& parent, const std::string& name, float x, float y, float w,
                       float h, engine::Color fill);

// A round picture button with a small caption under it.
engine::ui::Button& IconButton(GameObject& parent, const std::string& name, float x, float y,
                               float size, const char* picture, const std::string& caption);

// A button on `object` (made when missing).
engine::ui::Button& ButtonOn(GameObject& object);

}  // namespace GatheringLook
