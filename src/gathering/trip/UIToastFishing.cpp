#include "gathering/trip/UIToastFishing.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"

void UIToastFishing::Show(const std::string& title, const std::string& description,
                          TypeNotice typeNotice) {
    UINotice::Show(title, description, typeNotice);
    if (!txtDes) return;
    txtDes->gameObject().SetActive(false);
    // Started after the base's own restart of the routines, so it stops with the next Show.
    StartRoutine(ShowDescriptionNextFrame());
}

engine::Routine UIToastFishing::ShowDescriptionNextFrame() {
    co_await engine::NextFrame();
    if (txtDes) txtDes->gameObject().SetActive(true);
}

void UIToastFishing::Awake() {
    engine::Wiring(*this)
        .Need("csGroup", csGroup)
        .Need("txtTitle", txtTitle)
        .Need("txtDes", txtDes)
        .Need("imgIcon", imgIcon)
        .Need("box", box);
}
