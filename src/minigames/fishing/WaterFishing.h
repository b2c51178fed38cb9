#pragma once
// A clickable water cell of the fishing map. The game adds it, with a polygon collider over the
// cell's top face (AddTo), to every placed water tile that can take a rod. A tap asks to cast
// there: both the press-and-release and the click of one tap reach Chose, and a press chooses
// once.
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "minigames/tilemap/Tile.h"

class WaterFishing : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerClickHandler {
public:
    WaterFishing() = default;
    WaterFishing(const WaterFishing&) = default;

    // Makes the placed tile clickable: the component and the top-face collider
    // (0, 1.17), (-0.5, 0.93), (0, 0.68), (0.5, 0.93).
    static WaterFishing& AddTo(Tile& tile);

    // Shows the cast's confirm popup, unless the pointer is over the UI, the event system is
    // changing its selection, a cast is in the water or a pull runs.
    void Chose();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "WaterFishing"; }

private:
    void Cast();
    void ChoseOnce(engine::ui::PointerEventData& eventData);
    bool pressed_ = false;  // a press began here and has not chosen yet
};
