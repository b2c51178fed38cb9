/*
 * Builds the market screens on the canvas and hands the filter popup to the UI root. One display
 * config is loaded and shared between the filter popup and, when the developer entry is built, the
 * LE market. The lookup map and the marketplace are built whatever the setting says, and the entry
 * only adds buttons that reach them.
 */
#include "farm/market/FarmMarketInstaller.h"

#include "core/startup/UIMain.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Settings.h"
#include "farm/filters/FilterViews.h"
#include "farm/filters/UIFilterPopup.h"
#include "farm/lookup/LookupViews.h"
#include "farm/lookup/UIScreenModeThue.h"
#include "farm/market/DevMarketEntry.h"
#include "farm/market/ListingViews.h"
#include "farm/market/MarketDisplayAsset.h"
#include "farm/market/MarketScreenFrame.h"
#include "farm/market/MarketViews.h"
#include "farm/market/UIScreenMarketplace.h"

namespace FarmMarketInstaller {

using namespace AppViews;
using engine::GameObject;

namespace {

// The LE market's listing over the board, with a Back control; closed until the entry opens it.
GameObject& BuildMarketHost(GameObject& canvas, DevMarketEntry& entry,
                            std::shared_ptr<Dravik::Tessel::MarketLeDisplayConfig> display) {
    const auto frame = MarketViews::MakeScreenFrame(canvas, "DevMarketLE", "LE Market");
    GameObject& page = Stretch(*frame.screen, "Page", 0, 0, 0, 180);
    // This sets the entry's market as a side effect, while the host is returned for the caller to
    // store; OnBtnMarketLE needs both.
    entry.market = &MarketViews::BuildLeMarket(page, std::move(display));
    frame.back->onClick.AddListener(entry, &DevMarketEntry::OnBtnCloseMarketLE);
    return *frame.screen;
}

void BuildDevEntry(GameObject& canvas, UIScreenMarketplace& marketplace, UIScreenModeThue& lookup,
                   std::shared_ptr<Dravik::Tessel::MarketLeDisplayConfig> display) {
    GameObject& column = Place(canvas, "DevMarketEntry", 290, 1480, 760, 90);
    auto& entry = column.AddComponent<DevMarketEntry>();
    entry.marketplace = &marketplace;
    entry.lookup = &lookup;
    // Three buttons of 240 with gaps of 20 fill the column exactly: 520 + 240 = 760.
    MakeButton(column, "BtnDevMarketLE", 0, 0, 240, 90, ButtonStyle::Orange, "LE Market")
        .onClick.AddListener(entry, &DevMarketEntry::OnBtnMarketLE);
    MakeButton(column, "BtnDevListings", 260, 0, 240, 90, ButtonStyle::Orange, "Listings")
        .onClick.AddListener(entry, &DevMarketEntry::OnBtnListings);
    MakeButton(column, "BtnDevLookup", 520, 0, 240, 90, ButtonStyle::Orange, "Lookup")
        .onClick.AddListener(entry, &DevMarketEntry::OnBtnLookup);
    // The entry must exist before this call, because the host's Back button is bound to it.
    entry.marketHost = &BuildMarketHost(canvas, entry, std::move(display));
}

}  // namespace

void Install(UIMain& root, GameObject& canvas) {
    auto display = Dravik::Tessel::LoadMarketDisplayAsset();
    UIScreenModeThue& lookup = LookupViews::BuildLookupMap(canvas);
    UIScreenMarketplace& marketplace = ListingViews::BuildMarketplace(canvas);
    if (engine::Settings::Global().GetBool("dev-tools"))
        BuildDevEntry(canvas, marketplace, lookup, display);
    // The config is moved only in this last use; moving it earlier would leave a null pointer for
    // whatever is built afterwards.
    root.uiPopupFilter = &FilterViews::BuildFilterPopup(canvas, std::move(display));
}

}  // namespace FarmMarketInstaller
