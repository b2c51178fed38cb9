#pragma once
// The login screen: the version, the login box with its scan and gallery buttons, and the
// countdown to the player's access group. Showing it for the first time in the process (no
// token in memory yet) applies the forced re-login rule and logs in with the saved refresh token
// if there is one; otherwise it waits for a QR code from the camera or from a picture.
//
// A picture (chosen, or dropped on the window) is decoded as it is, then once more at half size;
// a code arriving while a login is under way is ignored.
#include <filesystem>
#include <string>

#include "core/ui/UIBaseScreen.h"
#include "engine/device/GalleryPicker.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIScreenLogin : public UIBaseScreen {
public:
    static constexpr int kPictureMaxSize = 1024;
    static constexpr const char* kReadFailed = "Read QRCode Failed!";
    static constexpr const char* kCountdownPrefix = "Your session will last in: ";

    engine::Ref<engine::ui::Text> txtVersion;
    engine::Ref<engine::ui::CanvasGroup> cvGroupBox;
    engine::Ref<engine::ui::RectTransform> rectBox;
    engine::Ref<engine::ui::Text> txtSeason;
    engine::RoutineHandle corouUpdateTime;

    void Show() override;
    void Hide() override { UIBaseScreen::Hide(); }

    // When "version" is missing or not this build's, forgets both saved tokens and stores the
    // version. Logs "isForceLogin:" with True or False.
    void CheckForceLogin();
    // Logs in with the saved refresh token, if one is saved.
    void CheckCacheRefreshToken();
    // Counts to the saved "nextGroup" (+ 120 s) in the season label; at zero logs in again.
    void ShowInfoNextSeason();

    void OnBtnScan();
    void OnBtnChose();
    // Asks the gallery for one picture and logs in with the code it holds.
    void PickImage(int maxSize);
    // A picture chosen or dropped on the window: its code logs the player in.
    void LoginWithPicture(const std::filesystem::path& path, int maxSize = kPictureMaxSize);
    // The picture resampled to targetX x targetY.
    static engine::Image Resize(const engine::Image& texture, int targetX, int targetY);

    // Shown, and no login under way: a code would start one.
    bool IsWaitingForCode() const;

    std::string typeName() const override { return "UIScreenLogin"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowBox();
    engine::Routine updateTimeGroup(std::string nextGroup);

    engine::GalleryPicker* droppedPictures_ = nullptr;
};
