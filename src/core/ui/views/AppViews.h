#pragma once
// The app's shared views, built in code the way a scene editor would lay them out. Each maker
// returns the view's component with every field assigned. Popups and the toast are built
// inactive (closed); the loading overlay too.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

class FPSCounter;
class UINotice;
class UINotify;
class UINotifyConfirm;
class UIPopupSetting;
class UIPage;
class UIToggleGroup;

namespace AppViews {

// A scene's canvas with the app's scaler, built inactive: the builder wires what it holds and
// then turns it on, so everything wakes wired.
engine::GameObject& BuildAppCanvas(const std::string& name);
UINotice& BuildNotice(engine::GameObject& canvas);
UINotify& BuildNotify(engine::GameObject& canvas);
UINotifyConfirm& BuildNotifyConfirm(engine::GameObject& canvas);
UIPopupSetting& BuildPopupSetting(engine::GameObject& canvas);
engine::GameObject& BuildLoadingOverlay(engine::GameObject& canvas);
// The developer's frame-rate readout in the top-left corner, over everything.
FPSCounter& BuildDevTools(engine::GameObject& canvas);
// A pager 600 x 110, its top-left corner at (x, y) from the parent's top-left corner.
UIPage& BuildPager(engine::GameObject& parent, float x, float y);
// A row of tabs `width` wide with one tab per caption; each tab turns on when tapped.
UIToggleGroup& BuildTabs(engine::GameObject& parent, float x, float y, float width,
                         const std::vector<std::string>& captions);

}  // namespace AppViews
