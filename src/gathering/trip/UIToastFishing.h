#pragma once
// The trip's own toast, held by the route-map scene and the mini-game scenes: the app toast's
// slide-in, 5 s of game time on screen and slide-out, with the description appearing one frame
// after the title (so that it lays out against its new text).
#include <string>

#include "core/ui/UINotice.h"

class UIToastFishing : public UINotice {
public:
    void Show(const std::string& title, const std::string& description, TypeNotice typeNotice);

    std::string typeName() const override { return "UIToastFishing"; }

protected:
    // Its card has a fixed size: no layout group to wire.
    void Awake() override;

private:
    engine::Routine ShowDescriptionNextFrame();
};
