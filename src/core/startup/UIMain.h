#pragma once
// The UI root of the start scene "Login": publishes itself as Instance when it wakes, holds the
// scene's screens and popups, the toast and the loading overlay, and runs delayed callbacks that
// screens use to refresh their layout. It names the screens only by declaration: each subsystem
// installs its own onto the root (the farm board through FarmBoardInstaller), and the scene
// builder calls that installer in one line. The screen bases and the toast do not use the root:
// the current screen is kept through CurrentScreen, layouts are re-laid through
// NextFrameLayout, and requests report through RequestFeedback, all three of which the root
// installs when it wakes.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/RequestFeedback.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class QRDecodeTest;
class UIBaseScreen;
class UIBottoms;
class UIBuySunBox;
class UIMaintain;
class UINotice;
class UINotify;
class UINotifyConfirm;
class UIPopupSetting;
class UIScreenChoseLand;
class UIScreenCreateFarm;
class UIScreenFarm;
class UIScreenGathering;
class UIScreenLoading;
namespace Dravik::Tessel {
class UIFilterPopup;
}
class UIScreenShopTools;
class UIScreenWorldTree;
class UIWeather;

class UIMain : public engine::Component, public RequestFeedback {
public:
    // Seconds of real time after which the loading overlay hides itself.
    static constexpr float kLoadingSafetyHide = 10.f;
    static constexpr int kTargetFrameRate = 60;

    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    engine::Ref<engine::ui::Image> bgSeason;
    SpritePtr bgSummer, bgSpring, bgAutun, bgWinter;
    engine::Ref<UIMaintain> uiMaintain;
    engine::Ref<QRDecodeTest> qrDecode;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<UIScreenLoading> uiScreenLoading;
    engine::Ref<UINotice> uiToast;
    // The screen shown when the root starts and after a failed token refresh.
    engine::Ref<UIBaseScreen> uiScreenLogin;
    // The player's home screen, which the loading screen reveals; installed by the farm board.
    engine::Ref<UIScreenFarm> uiScreenFarm;
    // The three copies of the planting and assets screen and the slot chooser; installed by the
    // planting installer.
    engine::Ref<UIScreenCreateFarm> uiScreenCreateFarm, uiScreenAssets, uiScreenAddPlant;
    engine::Ref<UIScreenChoseLand> uiScreenChoseLand;
    // The gathering entry screen; installed by the gathering adventure.
    engine::Ref<UIScreenGathering> uiScreenGathering;
    engine::Ref<UINotifyConfirm> uiNotifyConfirm;
    engine::Ref<UINotify> uiNotify;
    engine::Ref<UIPopupSetting> uiPopupSetting;
    // The farm board's plant filter; installed with the farm's market screens.
    engine::Ref<Dravik::Tessel::UIFilterPopup> uiPopupFilter;
    // The farm's day, installed by its own installer: the weather popup, the bottom bar, the
    // shop, the world tree and the sun box popup they share.
    engine::Ref<UIWeather> uiWeather;
    engine::Ref<UIBottoms> uiBottoms;
    engine::Ref<UIScreenShopTools> uiScreenShopTools;
    engine::Ref<UIScreenWorldTree> uiScreenWorldTree;
    engine::Ref<UIBuySunBox> uiBuySunBox;
    // The screen shown now; kept by the screen base.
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
    // Back to the login screen; the bottom bar folds and goes until the farm board shows.
    void ShowScreenLogin();
    // Opens the tool shop (nothing when none is installed).
    void ShowShopTool();
    // Shows the farm board; with `fadeIn` its content fades in as at the end of start-up.
    // False when no board is installed.
    bool ShowFarmBoard(bool fadeIn);
    // The slot chooser.
    void ShowChoseLand();
    // The add-plant screen for a place the chooser picked (a farm when isAddPlant).
    void ShowAddPlant(bool isAddPlant, const std::string& landIdChosing,
                      const std::string& farmIdChosing);
    // The create-farm screen, the land `landIdChosing` chosen as soon as it is listed. Only the
    // developer entry (the "dev-tools" setting) and tests open it.
    void ShowCreateFarm(const std::string& landIdChosing);
    // Shows the gathering entry screen (when installed).
    void ShowGathering();

    // Asks the backend for a captcha registration; the REST client takes the reply. Nothing
    // calls it today.
    void ShowCaptcha();
    // The root's own handler of that reply does nothing.
    void RegisterCaptchaSuccess(const std::string& body);

    // Runs `callback` on the next frame (time -1) or after `time` seconds of game time, as a
    // routine of this root. Screens that only re-lay a layout use NextFrameLayout instead.
    void UpdateCanvas(std::function<void()> callback, float time);
    engine::Routine DelayUpdateCanvas(std::function<void()> callback, float time);

    // ---- The login road (UIMainLoginRoad.cpp) --------------------------------------------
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
