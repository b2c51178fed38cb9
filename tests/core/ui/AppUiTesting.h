#pragma once
// A headless app UI for tests: the app's screen (support/AppScreen.h), the hidden values' log
// routed into the captured log, and a pointer driver; frames are saved under
// $TESSEL_ARTIFACTS_DIR/app/.
#include <gtest/gtest.h>

#include "core/foundation/HiddenValueLog.h"
#include "core/ui/views/AppLook.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "support/AppScreen.h"
#include "support/PhoneScreen.h"

namespace apptest {

struct AppUi : gametest::AppScreen {
    explicit AppUi(bool draw = false) : AppScreen("app", draw), driver(test) {
        RouteHiddenValueLogToEngine();
    }

    // A canvas scaled like the app's; built active.
    engine::GameObject& MakeCanvas() { return gametest::MakeAppCanvas(); }

    engine::ui::UiTestDriver driver;
};

}  // namespace apptest
