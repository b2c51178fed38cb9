#pragma once
// What the farm's market screens share: a full-canvas panel over the app's background with its
// title on top and a Back control in the top-left corner. Built inactive.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace MarketViews {

struct ScreenFrame {
    engine::GameObject* screen = nullptr;
    engine::ui::Button* back = nullptr;
};

ScreenFrame MakeScreenFrame(engine::GameObject& canvas, const std::string& name,
                            const std::string& title);

}  // namespace MarketViews
