/*
 * Leads every login this screen starts to UIMain::LoginCallBack, which takes a refresh token
 * whether it was saved earlier or read from a picture's QR code. Show resets the screen, lets the
 * box fly in and, with no token in memory, tries the saved one. Pictures arrive from the gallery
 * button or from a drop and meet in LoginWithPicture. The season countdown is a routine of its own
 * that logs in again when it runs out. The saved tokens live in SavedLogin and the current ones in
 * UserModel.
 */
#include "core/startup/UIScreenLogin.h"

#include "core/net/Config.h"
#include "core/net/SavedLogin.h"
#include "core/player/UserModel.h"
#include "core/startup/AccessGroupCountdown.h"
#include "core/startup/LoginDevices.h"
#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotice.h"
#include "engine/base/Log.h"
#include "engine/device/GalleryPicker.h"
#include "engine/device/QrDecoder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

using Dravik::Tessel::UserModel;
using engine::Ease;
namespace Tweens = engine::Tweens;

namespace {

// Fetched anew at each use and may be null, so callers test it before going through it.
UIMain* Root() {
    return UIMain::Instance.get();
}

}  // namespace

void UIScreenLogin::Awake() {
    engine::Wiring(*this)
        .Need("txtVersion", txtVersion)
        .Need("cvGroupBox", cvGroupBox)
        .Need("rectBox", rectBox)
        .Need("txtSeason", txtSeason);
    if (txtVersion) txtVersion->setText("Ver " + Config::VERSION);
    // A picture dropped on the window while no pick is under way counts as a chosen one.
    if (auto* gallery = LoginDevices::Gallery()) {
        gallery->onUnaskedPicture = engine::WhileAlive(
            *this, [](UIScreenLogin& login, const std::filesystem::path& picture) {
                // LoginWithPicture itself refuses only while a login is under way; this test also
                // ignores drops while the screen is hidden.
                if (login.IsWaitingForCode()) login.LoginWithPicture(picture);
            });
        // Remembered so that OnDestroy takes the callback back from the same gallery it was given
        // to.
        droppedPictures_ = gallery;
    }
}

// The stored pointer is compared with the current gallery before it is used, so a gallery that has
// been replaced meanwhile is never dereferenced.
void UIScreenLogin::OnDestroy() {
    // The gallery outlives the screen (a reload of the scene makes a new one).
    if (droppedPictures_ && droppedPictures_ == LoginDevices::Gallery())
        droppedPictures_->onUnaskedPicture = nullptr;
}

void UIScreenLogin::Show() {
    UIBaseScreen::Show();
    // Whatever road led back here (a rejected token, a failed step) is over.
    if (auto* root = Root()) root->EndLogin();
    if (rectBox) {
        // The box stays off through the half-second wait in ShowBox, so its starting pose isn't
        // seen.
        rectBox->gameObject().SetActive(false);
        Tweens::KillTarget(rectBox->gameObject());
    }
    if (txtSeason) txtSeason->gameObject().SetActive(false);
    StartRoutine(ShowBox());
    const auto& user = UserModel::Instance();
    // With either token in memory Show starts no login by itself, so a return to this screen waits
    // for the player.
    if (user.Token.empty() && user.Refresh_Token.empty()) {
        // This must run before the cache check: it may erase the saved tokens, and in the other
        // order a token from another version would still be used.
        CheckForceLogin();
        CheckCacheRefreshToken();
    }
}

// The box starts six times too large and transparent, then after 0.5 s shrinks to its normal size
// in 0.3 s while it fades in over 0.4 s.
engine::Routine UIScreenLogin::ShowBox() {
    if (!rectBox) co_return;
    rectBox->setAnchoredPosition({0, 0});
    rectBox->setLocalScale({6, 6, 1});
    if (cvGroupBox) cvGroupBox->setAlpha(0);
    co_await engine::WaitSeconds(0.5);
    rectBox->gameObject().SetActive(true);
    Tweens::KillTarget(rectBox->gameObject());
    // The tweens aren't awaited, so they run side by side and the routine ends as soon as they are
    // started.
    if (cvGroupBox) Tweens::Fade(*cvGroupBox, 1, 0.4f).SetEase(Ease::OutCirc);
    Tweens::Scale(*rectBox, 1.f, 0.3f).SetEase(Ease::OutCirc);
    Tweens::AnchorPosY(*rectBox, 0, 0.3f).SetEase(Ease::OutCirc);
}

void UIScreenLogin::CheckForceLogin() {
    auto& preferences = SavedLogin::Preferences();
    const bool force = !preferences.HasKey(SavedLogin::kVersion) ||
                       preferences.GetString(SavedLogin::kVersion) != Config::VERSION;
    if (force) {
        SavedLogin::ClearTokens();
        // Storing the version makes the rule strike once per version: the next call finds the same
        // text and keeps the tokens.
        preferences.SetString(SavedLogin::kVersion, Config::VERSION);
    }
    engine::Log::Info(std::string("isForceLogin:") + (force ? "True" : "False"));
}

void UIScreenLogin::CheckCacheRefreshToken() {
    const std::string saved = SavedLogin::RefreshToken();
    if (saved.empty()) return;
    if (auto* root = Root()) root->LoginCallBack(saved);
}

void UIScreenLogin::ShowInfoNextSeason() {
    if (txtSeason) txtSeason->gameObject().SetActive(true);
    // An earlier countdown is stopped first, or two routines would write to the same label.
    StopRoutine(corouUpdateTime);
    corouUpdateTime =
        StartRoutine(updateTimeGroup(SavedLogin::Preferences().GetString(SavedLogin::kNextGroup)));
}

// The text is taken by value because a coroutine keeps its parameters in its own frame, where they
// outlast the caller's statement.
engine::Routine UIScreenLogin::updateTimeGroup(std::string nextGroup) {
    // The routine is this screen's: the callbacks never outlive it.
    AccessGroupCountdown::Ticks ticks;
    ticks.show = [this](double remaining) {
        if (txtSeason) txtSeason->setText(kCountdownPrefix + AccessGroupCountdown::Text(remaining));
    };
    ticks.atZero = [this] {
        // The handle is dropped before the login: should that lead back to ShowInfoNextSeason, its
        // StopRoutine isn't aimed at the routine still running this callback.
        corouUpdateTime = {};
        if (txtSeason) txtSeason->gameObject().SetActive(false);
        // Read at zero rather than at the start, so a token saved or cleared during the countdown
        // counts.
        const std::string saved = SavedLogin::RefreshToken();
        if (!saved.empty())
            if (auto* root = Root()) root->LoginCallBack(saved);
    };
    ticks.unreadable = "The saved group start is not a date: ";
    co_await AccessGroupCountdown::Run(std::move(nextGroup), std::move(ticks));
}

void UIScreenLogin::OnBtnScan() {
    if (auto* root = Root(); root && root->qrDecode) root->qrDecode->Show();
}

void UIScreenLogin::OnBtnChose() {
    PickImage(kPictureMaxSize);
}

void UIScreenLogin::PickImage(int maxSize) {
    auto* gallery = LoginDevices::Gallery();
    if (!gallery) {
        engine::Log::Warning("No gallery to pick a picture from");
        return;
    }
    // The answer comes through a callback, so maxSize is captured by value. Without a picture only
    // the permission is logged.
    gallery->Pick(
        "", engine::WhileAlive(*this, [maxSize](UIScreenLogin& login,
                                                std::optional<std::filesystem::path> picture,
                                                engine::GalleryPermission permission) {
            engine::Log::Info(std::string("Permission result: ") + engine::ToString(permission));
            if (picture) login.LoginWithPicture(*picture, maxSize);
        }));
}

void UIScreenLogin::LoginWithPicture(const std::filesystem::path& path, int maxSize) {
    // Checked here as well because a login may have begun between the button press and the
    // gallery's answer.
    if (auto* root = Root(); root && root->IsLoginUnderWay()) {
        engine::Log::Info("A login is under way; the picture is ignored");
        return;
    }
    auto loaded = engine::Image::LoadFile(path);
    if (!loaded || loaded->Empty()) {
        engine::Log::Error("Couldn't load texture from " + path.string());
        return;
    }
    const engine::Image texture = loaded->FitWithin(maxSize);
    auto result = engine::QrDecoder::Decode(texture);
    if (!result) {
        engine::Log::Warning("Try to scale texture to 50%: " + result.error);
        // The halves are whole-number divisions: a 1024 x 767 picture is tried again at 512 x 383.
        result =
            engine::QrDecoder::Decode(Resize(texture, texture.Width() / 2, texture.Height() / 2));
    }
    if (!result) {
        engine::Log::Warning(std::string(kReadFailed) + " " + path.string());
        if (auto* root = Root(); root && root->uiToast)
            root->uiToast->Show("Error", kReadFailed, UINotice::TypeNotice::Error);
        return;
    }
    // The code is a login token, so the log is told to treat it as a secret before it is passed
    // on.
    engine::Log::RegisterSecret(result.text);
    UserModel::Instance().Refresh_Token = result.text;
    if (auto* root = Root()) root->LoginCallBack(result.text);
}

engine::Image UIScreenLogin::Resize(const engine::Image& texture, int targetX, int targetY) {
    // Halving a picture one pixel wide gives 0, which is raised to 1 here so that no side is
    // empty.
    return texture.Resized(std::max(1, targetX), std::max(1, targetY));
}

bool UIScreenLogin::IsWaitingForCode() const {
    auto* root = Root();
    return gameObject().activeInHierarchy() && root && !root->IsLoginUnderWay();
}
