/*
 * Builds the world tree, the shop, the bottom bar, the weather and the sun box on one canvas and
 * stores a pointer to each on the UI root.
 */
#include "farm/shop/FarmDayInstaller.h"

#include "core/startup/UIMain.h"
#include "core/ui/BottomsView.h"
#include "core/ui/UIBottoms.h"
#include "farm/shop/ShopView.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/shop/UIScreenShopTools.h"
#include "farm/weather/UIWeather.h"
#include "farm/weather/WeatherView.h"
#include "farm/worldtree/UIScreenWorldTree.h"
#include "farm/worldtree/WorldTreeView.h"

namespace FarmDayInstaller {

void Install(UIMain& root, engine::GameObject& canvas) {
    UIScreenWorldTree& tree = WorldTreeView::BuildWorldTree(canvas);
    UIScreenShopTools& shop = ShopView::BuildShop(canvas);
    root.uiBottoms = &BottomsView::BuildBottoms(canvas);
    // The popup builders take the finished screens by reference, so they can run only after them;
    // the shop's one sets shop.uiConfirmBuyTool.
    WorldTreeView::BuildWorldTreePopups(canvas, tree);
    ShopView::BuildShopPopups(canvas, shop);
    root.uiWeather = &WeatherView::BuildWeather(canvas);
    root.uiBuySunBox = &ShopView::BuildSunBox(canvas);
    root.uiScreenWorldTree = &tree;
    root.uiScreenShopTools = &shop;
}

}  // namespace FarmDayInstaller
