/*
 * Keeps one shared pair of owner and slot pointer; Slot tests the owner first, so the raw pointer
 * is not handed out once the owner is gone.
 */
#include "core/ui/CurrentScreen.h"

namespace {

struct Installed {
    engine::Ref<engine::Component> owner;
    engine::Ref<UIBaseScreen>* slot = nullptr;
};

Installed& Shared() {
    static Installed installed;
    return installed;
}

}  // namespace

void CurrentScreen::Install(engine::Component& owner, engine::Ref<UIBaseScreen>& slot) {
    Shared() = {engine::Ref<engine::Component>(owner), &slot};
}

engine::Ref<UIBaseScreen>* CurrentScreen::Slot() {
    auto& installed = Shared();
    return installed.owner ? installed.slot : nullptr;
}
