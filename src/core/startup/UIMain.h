#pragma once
// The UI root of the start scene "Login": publishes itself as Instance when it wakes, holds the
// scene's screens and popups, the toast and the loading overlay, and runs delayed callbacks that
// screens use to refresh their layout. The scene builder assigns every reference. Screens that
// come with later parts of the app join it as they are built.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/RequestFeedback.h"
#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIScreenFarmFrame.h"
#include "core/startup/UIScreenLoading.h"
#include "core/ui/UIBaseScreen.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotify.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/UIPopupSetting.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "farm/board/UIScreenFarm.h"

class UIMain : public engine::Component, public RequestFeedback {
public:
    // Seconds of real time after which the loading overlay hides itself.
    static constexpr float kLoadingSafetyHide = 10.f;
    static constexpr int kTargetFrameRate = 60;

    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    engine::Ref<engine::ui::Image> bgSeason;
    SpritePtr bgSummer, bgSpring, bgAutun, bgWinter;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<UINotice> uiToast;
    // The screen shown when the root starts and after a failed token refresh.
    engine::Ref<UIBaseScreen> uiScreenLogin;
    engine::Ref<UINotifyConfirm> uiNotifyConfirm;
    engine::Ref<UINotify> uiNotify;
    engine::Ref<UIPopupSetting> uiPopupSetting;
    // Kept by the screen base.
    engine::Ref<UIBaseScreen> uiScreenCurrent;

    // The root of the loaded "Login" scene; reads null once that root is gone.
    inline static engine::Ref<UIMain> Instance;
    // The season of the season pictures; set by the login.
    inline static std::string NameSeason;

    // Shows the overlay and (re-)arms its safety hide, kLoadingSafetyHide s of real time from
    // now, replacing the one armed before. The tween id of the safety hide is this root.
    void ShowLoading();
    // Hides the overlay; a pending safety hide stays armed.
    void HideLoading();
    bool IsLoading() const;
    // Back to the login screen.
    void ShowScreenLogin();

    // Asks the backend for a captcha registration; the REST client takes the reply. Nothing
    // calls it today.
    void ShowCaptcha();
    // The root's own handler of that reply does nothing.
    void RegisterCaptchaSuccess(const std::string& body);

    // Runs `callback` on the next frame (time -1) or after `time` seconds of game time, as a
    // routine of this root.
    void UpdateCanvas(std::function<void()> callback, float time);
    engine::Routine DelayUpdateCanvas(std::function<void()> callback, float time);

    // ---- The login road (UIMainLoginRoad.cpp) --------------------------------------------
    engine::Ref<UIMaintain> uiMaintain;
    engine::Ref<QRDecodeTest> qrDecode;
    engine::Ref<UIScreenLoading> uiScreenLoading;
    // The farm board's frame, which the loading screen reveals.
    engine::Ref<UIScreenFarmFrame> uiScreenFarm;

    // Trades the refresh token for an access token, then asks farm-status and the weather and
    // decides: the update dialog, the loading screen, the waiting panel or the login countdown.
    // Ignored while a login is under way.
    void LoginCallBack(const std::string& token);
    // Weather reply: status 0 shows the season background (always "winter").
    void LoadBgSeason(const std::string& data);
    // Farm-status reply: sets the server clock and decides (also the waiting panel's reply).
    void LoadFarmStatus(const std::string& data);
    // Admitted: keeps the refresh token and opens the loading screen.
    void LoginSuccess(const std::string& json);
    void ShowGroupMaintain(const nlohmann::ordered_json& data);
    // From the refresh request until the road ends (in any of its states, or a failure).
    bool IsLoginUnderWay() const { return loginUnderWay_; }
    void EndLogin() { loginUnderWay_ = false; }
    // ---------------------------------------------------------------------------------------

    // ---- The farm board (farm/board) -----------------------------------------------------
    // The player's home screen, when the scene holds one.
    engine::Ref<UIScreenFarm> uiScreenFarmBoard;
    // Shows the farm board; with `fadeIn` its content fades in as at the end of start-up.
    // False when the scene holds no board.
    bool ShowFarmBoard(bool fadeIn);
    // ---------------------------------------------------------------------------------------

    // Request feedback: the overlay, the "Error" toast and the login screen of this root.
    void ShowRequestOverlay() override { ShowLoading(); }
    void HideRequestOverlay() override { HideLoading(); }
    void ShowRequestError(const std::string& title, const std::string& message) override;
    void SessionEnded() override { ShowScreenLogin(); }

    std::string typeName() const override { return "UIMain"; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool loginUnderWay_ = false;
};
