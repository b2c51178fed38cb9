#pragma once
// The shop built in code the way a scene editor would lay it out: the header with the LE, the
// three tabs, a page of tool rows, a page of sunflower rows (row i shows article id i + 1) and
// the LE market's page with its coming-soon panel; and, at the popups' place in the draw order,
// the purchase popup and the sun box popup. Built inactive.
#include "engine/scene/GameObject.h"

class UIBuySunBox;
class UIScreenShopTools;

namespace ShopView {

inline constexpr int kToolRows = 4;
inline constexpr int kSunflowerRows = 3;

// The gift slots of the sun box: each slot's name is the content's key of its gift.
inline constexpr const char* kGiftKeys[] = {"le", "sapling", "water", "smallPot", "pot", "crow"};

inline constexpr const char* kSunBoxFrames[] = {"shop/sunbox_1", "shop/sunbox_2", "shop/sunbox_3",
                                                "shop/sunbox_2"};
inline constexpr const char* kSunBoxOpen = "shop/sunbox_open";
inline constexpr const char* kComingSoon = "shop/coming_soon";

UIScreenShopTools& BuildShop(engine::GameObject& canvas);
// The purchase popup, wired into the shop.
void BuildShopPopups(engine::GameObject& canvas, UIScreenShopTools& shop);
UIBuySunBox& BuildSunBox(engine::GameObject& canvas);

}  // namespace ShopView
