#pragma once
// The world tree built in code the way a scene editor would lay it out: the header with the
// player's water and LE, the totals, the tree with yesterday's reward beside it, the give-water
// button and the row of six milestones; and, at the popups' place in the draw order, its amount
// and reward popups. Built inactive.
#include "engine/scene/GameObject.h"

class UIScreenWorldTree;

namespace WorldTreeView {

inline constexpr int kMilestones = 6;
inline constexpr int kYesterdayRows = 6;

// Sprites of the world tree (paths under assets/, without extension).
inline constexpr const char* kTreePictures[] = {"worldtree/tree_1", "worldtree/tree_2",
                                                "worldtree/tree_3", "worldtree/tree_4"};
inline constexpr const char* kGrownTreeFrames[] = {"worldtree/tree_grown_1",
                                                   "worldtree/tree_grown_2"};
inline constexpr const char* kMilestoneOn = "worldtree/milestone_on";
inline constexpr const char* kMilestoneOff = "worldtree/milestone_off";
inline constexpr const char* kYesterdayGift = "worldtree/yesterday_gift";
inline constexpr const char* kCheck = "worldtree/check";

UIScreenWorldTree& BuildWorldTree(engine::GameObject& canvas);
// The amount popup and the two reward popups, wired into the screen.
void BuildWorldTreePopups(engine::GameObject& canvas, UIScreenWorldTree& screen);

}  // namespace WorldTreeView
