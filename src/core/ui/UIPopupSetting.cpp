/*
 * Edits the music and sound switches live, with a way back. Show takes a snapshot of both stored
 * values, the toggle handlers write each change straight to SoundController, and OnBtnExit writes
 * the snapshot back.
 */
#include "core/ui/UIPopupSetting.h"

#include <string>

#include "core/ui/SoundController.h"
#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"

void UIPopupSetting::Show() {
    UIBasePopup::Show();
    auto& sound = SoundController::Instance();
    // Taken anew at each opening, so Exit undoes only the changes made since then.
    isMusicStart = sound.IsMusic();
    isSoundStart = sound.IsSound();
    // Showing the stored state is no press of the toggles: their handlers stay quiet.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(isMusicStart == 1);
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(isSoundStart == 1);
}

void UIPopupSetting::OnBtnToggleMusic() {
    // A missing toggle counts as off and stores 0.
    bool on = toggleMusic && toggleMusic->isOn();
    SoundController::Instance().SetIsMusic(on ? 1 : 0);
}

void UIPopupSetting::OnBtnToggleSound() {
    bool on = toggleSound && toggleSound->isOn();
    int value = on ? 1 : 0;
    SoundController::Instance().SetIsSound(value);
    engine::Log::Info("OnBtnToggleSound:" + std::to_string(value) + ":" + (on ? "True" : "False"));
}

void UIPopupSetting::OnBtnExit() {
    auto& sound = SoundController::Instance();
    sound.SetIsMusic(isMusicStart);
    sound.SetIsSound(isSoundStart);
    Hide();
}

// Nothing is left to write here: the toggle handlers have already passed on each change.
void UIPopupSetting::OnBtnSave() {
    Hide();
}

void UIPopupSetting::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("toggleMusic", toggleMusic).Need("toggleSound", toggleSound);
}
