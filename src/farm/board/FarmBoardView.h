#pragma once
// The farm board built in code the way a scene editor would lay it out: the header with the
// balances, the scrolling row of eleven cards, the harvest-all button, the pager, the tool bar and
// the farming totals popup. Built inactive; the UI root shows it.
#include "engine/scene/GameObject.h"

class UIScreenFarm;
class UIBoxInfoFarmed;

namespace FarmBoardView {

inline constexpr int kCards = 11;  // ten farms and the new-farm card

// Sprites of the board (paths under assets/, without extension).
inline constexpr const char* kCardPanel = "farm/card_panel";
inline constexpr const char* kCardSlot = "farm/card_slot";
inline constexpr const char* kGlow = "farm/glow";
inline constexpr const char* kHarvestSign = "farm/harvest_sign";
inline constexpr const char* kNewFarm = "farm/new_farm";
inline constexpr const char* kLeIcon = "farm/le_icon";
inline constexpr const char* kQbxIcon = "farm/qbx_icon";
inline constexpr const char* kHeaderBar = "farm/header_bar";
inline constexpr const char* kBadge = "farm/badge";
inline constexpr const char* kToolSlot = "farm/tool_slot";
inline constexpr const char* kAddButton = "farm/add_button";
inline constexpr const char* kRemoveButton = "farm/remove_button";
inline constexpr const char* kStopButton = "farm/stop_button";
inline constexpr const char* kTimePill = "farm/time_pill";
inline constexpr const char* kEmptyBoard = "farm/empty_board";

UIScreenFarm& BuildFarmBoard(engine::GameObject& canvas);
// The totals popup the board's info button opens.
UIBoxInfoFarmed* FarmedInfoOf(const UIScreenFarm& board);

}  // namespace FarmBoardView
