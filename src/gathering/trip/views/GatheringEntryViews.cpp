/*
 * Builds the farm side's entry views as object trees: parts are laid out first, then component
 * fields are pointed at them and button handlers attached. The launcher popup has to be built
 * before the entry screen and the farm board's button, since both builders take it by reference.
 */
#include "gathering/trip/views/GatheringEntryViews.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/CanvasGroup.h"
#include "gathering/trip/launcher/MiniGameController.h"
#include "gathering/trip/launcher/UIButtonGatheringfake.h"
#include "gathering/trip/launcher/UIPopupInfoMiniGame.h"
#include "gathering/trip/launcher/UIScreenGathering.h"
#include "gathering/trip/views/GatheringLook.h"

namespace GatheringEntryViews {

using namespace AppViews;
using namespace engine::ui;
using engine::GameObject;

namespace {

Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            const std::string& text, float size, engine::Color color, TextAnchor anchor,
            bool bold = false) {
    auto& label = AddLabel(Place(parent, name, x, y, w, h), text, size, color, anchor, bold);
    // Captions take no clicks, so they cannot cover a control beneath them.
    label.raycastTarget = false;
    return label;
}

}  // namespace

UIScreenGathering& BuildScreenGathering(GameObject& canvas, UIPopupInfoMiniGame& launcher) {
    GameObject& root = Stretch(canvas, "UIScreenGathering");
    // The tree stays hidden until something shows the screen, so the fields below are set by the
    // time the entrance in OnEnable needs them.
    root.SetActive(false);
    AddColor(Stretch(root, "Bg"), engine::Color::FromBytes(0xd7, 0xef, 0xe8));

    // The header hangs from the top edge so that its anchored y 0 is its place.
    GameObject& header = CreateUiObject("Header", &root);
    RectTransform& headerRt = Rt(header);
    // Anchor and pivot both sit at the top centre. UIScreenGathering::OnEnable starts the header
    // at y 300, more than its height of 200, so it begins wholly above the edge and slides down to
    // 0.
    headerRt.SetAnchors({0.5f, 1}, {0.5f, 1});
    headerRt.setPivot({0.5f, 1});
    headerRt.setSizeDelta({1040, 200});
    headerRt.setAnchoredPosition({0, 0});
    auto& cvHeader = header.AddComponent<CanvasGroup>();
    GameObject& bar = Place(header, "Bar", 0, 30, 1040, 170);
    AddSprite(bar, GatheringLook::kHeader);
    auto& back = MakeIconButton(bar, "BtnBack", 30, 35, 100, AppLook::kArrowBack);
    GameObject& le = Place(bar, "BoxLe", 160, 40, 420, 90);
    AddSprite(le, GatheringLook::kPill);
    AddSprite(Place(le, "Icon", 10, 5, 80, 80), GatheringLook::kIconLE).preserveAspect = true;
    auto& txtLe =
        Label(le, "Text", 100, 0, 310, 90, "0", 42, AppLook::kWhite, TextAnchor::MiddleLeft, true);
    auto& setting = MakeIconButton(bar, "BtnSetting", 910, 35, 100, AppLook::kIconGear);

    // The offset is zero because the entrance ends at anchored y 0; another offset here would be
    // lost on the first enable.
    GameObject& panel = Centered(root, "ComingSoon", 900, 1100, {0, 0});
    // One group on the panel lets the entrance fade the card and everything on it together.
    auto& cvPanel = panel.AddComponent<CanvasGroup>();
    GameObject& card = Stretch(panel, "Card");
    AddSprite(card, AppLook::kRowCard);
    Label(card, "Title", 0, 40, 900, 90, "Gathering Adventure", AppLook::kTitleSize, AppLook::kInk,
          TextAnchor::MiddleCenter, true);
    AddSprite(Place(card, "Picture", 150, 150, 600, 420), GatheringLook::kComingSoon)
        .preserveAspect = true;
    Label(card, "Soon", 0, 590, 900, 70, "More lands are coming soon", AppLook::kBodySize,
          AppLook::kInkSoft, TextAnchor::MiddleCenter);
    // Both buttons are 480 wide at x 210, which centres them on the 900-wide card: 210 + 480 +
    // 210.
    auto& trip = MakeButton(card, "BtnTrip", 210, 720, 480, 140, ButtonStyle::Green, "Start Trip");
    auto& games =
        MakeButton(card, "BtnMiniGames", 210, 900, 480, 130, ButtonStyle::Orange, "Mini Games");

    auto& screen = root.AddComponent<UIScreenGathering>();
    screen.txtLe = &txtLe;
    screen.rectComingSoon = &Rt(panel);
    screen.cvComingSoon = &cvPanel;
    screen.rectHeader = &headerRt;
    screen.cvGroupHeader = &cvHeader;
    screen.uiPopupInfo = &launcher;
    // Back only hides the screen; Hide itself brings the farm board back.
    back.onClick.AddListener(screen, [](UIScreenGathering& self) { self.Hide(); });
    setting.onClick.AddListener(screen, &UIScreenGathering::OnBtnSetting);
    trip.onClick.AddListener(screen, &UIScreenGathering::OnBtnTrip);
    games.onClick.AddListener(screen, &UIScreenGathering::OnBtnMiniGames);
    return screen;
}

UIPopupInfoMiniGame& BuildPopupInfoMiniGame(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIPopupInfoMiniGame>(canvas, "UIPopupInfoMiniGame", 900, 1200,
                                                 "Mini Games", frame);
    GameObject& content = *frame.content;
    // The texts start empty; UIPopupInfoMiniGame::Show fills them.
    popup.txtMiniGameFirst = &Label(content, "First", 20, 20, 748, 70, "", AppLook::kBodySize,
                                    AppLook::kInk, TextAnchor::MiddleLeft, true);
    popup.txtMiniGameDropRate =
        &Label(content, "DropRate", 20, 110, 748, 70, "", AppLook::kSmallSize, AppLook::kInkSoft,
               TextAnchor::MiddleLeft);
    // Rows are 90 apart and 80 high: y runs 210, 300, 390, 480, 570, so the last ends at 650,
    // above the play button at 720. Their order must match the rates in
    // UIPopupInfoMiniGame::SetDropRate.
    for (std::size_t i = 0; i < popup.txtDropRateArr.size(); ++i) {
        popup.txtDropRateArr[i] =
            &Label(content, "Rate" + std::to_string(i), 20, 210.f + 90.f * static_cast<float>(i),
                   748, 80, "", AppLook::kBodySize, AppLook::kInk, TextAnchor::MiddleLeft);
    }
    auto& play = MakeButton(content, "BtnPlay", 234, 720, 320, 120, ButtonStyle::Green, "Play");
    play.onClick.AddListener(popup, &UIPopupInfoMiniGame::OnBtnPlay);
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](UIPopupInfoMiniGame& self) { self.Hide(); }));
    return popup;
}

UIButtonGatheringfake& BuildGatheringButton(GameObject& board, UIPopupInfoMiniGame& launcher) {
    auto& button =
        MakeButton(board, "BtnGathering", 240, 1330, 600, 120, ButtonStyle::Orange, "Gathering");
    // The component sits on the button's own object, so the handler's target goes away with the
    // button.
    auto& fake = button.gameObject().AddComponent<UIButtonGatheringfake>();
    fake.uiPopupInfo = &launcher;
    button.onClick.AddListener(fake, &UIButtonGatheringfake::OnBtnClick);
    return fake;
}

void BuildLauncherCanvas(GameObject& canvas, MiniGameController& controller) {
    GameObject& bar = Place(canvas, "Bar", 20, 30, 1040, 170);
    AddSprite(bar, GatheringLook::kHeader);
    Label(bar, "Title", 160, 0, 720, 170, "Mini Games", AppLook::kTitleSize, AppLook::kWhite,
          TextAnchor::MiddleCenter, true);
    // Centred under the bar: 340 + 200 and 20 + 520 both give x 540.
    auto& home =
        MakeButton(canvas, "BtnExitHome", 340, 1740, 400, 130, ButtonStyle::Orange, "Home");
    home.onClick.AddListener(controller, &MiniGameController::ExitHome);
}

}  // namespace GatheringEntryViews
