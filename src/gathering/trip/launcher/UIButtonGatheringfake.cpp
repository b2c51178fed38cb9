/*
 * Passes the click to the UI root, or does nothing without one.
 */
#include "gathering/trip/launcher/UIButtonGatheringfake.h"

#include "core/startup/UIMain.h"

void UIButtonGatheringfake::OnBtnClick() {
    if (auto* root = UIMain::Instance.get()) root->ShowGathering();
}
