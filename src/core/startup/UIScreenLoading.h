#pragma once
// The loading screen played once the player is admitted: it shows the farm board behind itself,
// brings in the logo, then the progress panel, fills the bar and hides, and the board fades in.
//   logo      scale 0, after 0.5 s to 1 in 0.3 s (circular ease-out)
//   panel     at (0, -400); after 2 s it rises to y 131 in 0.5 s (circular ease-out)
//   bar       after 2 s it fills at 0.5, 1, 1.5 or 2 per second; 0.4 s later the screen hides
// The bar is not reset: a second admission in the same scene hides 2.4 s after it shows.
#include <string>

#include "core/ui/UIBaseScreen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

class UIScreenLoading : public UIBaseScreen {
public:
    static constexpr float kPanelStartY = -400;
    static constexpr float kPanelShownY = 131;

    engine::Ref<engine::ui::RectTransform> logo;
    engine::Ref<engine::ui::RectTransform> rectProgress;
    engine::Ref<engine::ui::Slider> progress;
    // Fill speed per second; 0 draws one of 0.5, 1, 1.5, 2 at each show (tests fix it).
    float speed = 0;

    // Shows itself over the farm board (which becomes the current screen) and plays the intro.
    void Show() override;
    // Hides its own object only.
    void Hide() override;

    std::string typeName() const override { return "UIScreenLoading"; }

protected:
    void Awake() override;

private:
    engine::Routine ShowLogo();
    engine::Routine ShowProgressPanel();
    engine::Routine FillProgress();
};
