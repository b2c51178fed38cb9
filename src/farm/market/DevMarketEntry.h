#pragma once
// The developer entry to the farm's market screens: a column of buttons at the right edge that
// opens the LE market's listing (over the board, with a Back control), the marketplace listings
// and the land lookup map. Each screen it opens is optional; a missing one has no button.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "farm/market/UILeMarketControl.h"

class UIScreenMarketplace;
class UIScreenModeThue;

class DevMarketEntry : public engine::Component {
public:
    engine::Ref<engine::GameObject> marketHost;
    engine::Ref<Dravik::Tessel::UILeMarketControl> market;
    engine::Ref<UIScreenMarketplace> marketplace;
    engine::Ref<UIScreenModeThue> lookup;

    // The LE market's listing: filled and started on the first opening.
    void OnBtnMarketLE();
    void OnBtnCloseMarketLE();
    void OnBtnListings();
    void OnBtnLookup();

    std::string typeName() const override { return "DevMarketEntry"; }

private:
    bool marketStarted_ = false;
};
