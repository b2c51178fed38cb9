#pragma once
// The slot of the screen shown now. The UI root of a scene owns it (UIMain::uiScreenCurrent) and
// installs it when it wakes; the screen base reads and writes it through here, so screens need
// not know the root. The newest install wins while its owner lives; without one (a screen tried
// on its own) there is no current screen to keep.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class UIBaseScreen;

class CurrentScreen {
public:
    // `slot` must live as long as `owner` (a field of it).
    static void Install(engine::Component& owner, engine::Ref<UIBaseScreen>& slot);
    // The installed slot while its owner lives, else null.
    static engine::Ref<UIBaseScreen>* Slot();
};
