/*
 * Builds the fishing scene's objects in code: the confirm and pull popups, the screen with its
 * texts, the tuning panel and the rod template. Each maker creates the objects, adds the
 * components and then fills in the references those components work through. The confirm popup,
 * the toast and the pull popup must exist before the fishing screen, which takes them as
 * arguments. The rod's animation states find their sprite by the child name Sprite, so that name
 * ties the template to its bobbing.
 */
#include "minigames/fishing/views/FishingViews.h"

#include <cmath>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Settings.h"
#include "engine/ui/input_field/InputField.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Isometric.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/fishing/FishingPullBox.h"
#include "minigames/fishing/FishingRod.h"
#include "minigames/fishing/UIFishing.h"
#include "minigames/fishing/UIModifyFishing.h"
#include "minigames/fishing/UIPopupConfirmFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"
#include "minigames/fishing/UIPullButton.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace FishingViews {

using namespace AppViews;
using namespace engine::ui;
using engine::Color;
using engine::GameObject;

namespace {

constexpr const char* kTrack = "fishing/track";
constexpr const char* kFish = "fishing/fish";
constexpr const char* kBox = "fishing/box";
constexpr const char* kBarBack = "fishing/bar_back";
constexpr const char* kBarFill = "fishing/bar_fill";
constexpr const char* kRod = "fishing/rod";

// The bobber lies this far above the rod sprite's bottom; the sprite is lifted so that it floats
// on the cell's top face.
constexpr float kBobberHeight = 0.24f;
// 0.925 is the middle of the water cell's top face, so the lift is 0.925 - 0.24 = 0.685 and the
// bobber rests at 0.685 + 0.24 = 0.925.
constexpr float kSpriteLift = 0.925f - kBobberHeight;

// Makes a state that moves the sprite by code instead of by a clip. Depth and period are captured
// by value, since the function runs long after this call has returned.
engine::AnimationState Bobbing(const char* name, float depth, float period) {
    engine::AnimationState state;
    state.name = name;
    state.procedural = [depth, period](engine::Animator& animator, float seconds) {
        // The child is looked up by name on each run; without one the state does nothing.
        if (auto* sprite = animator.gameObject().Find("Sprite")) {
            float dip = depth * std::sin(seconds * 6.2831853f / period);
            // The absolute value keeps the sprite at or below its rest height and gives two dips
            // per period: with depth 0.02 and period 1.6 it sinks to 0.665 at 0.4 s, is back at
            // 0.685 at 0.8 s and sinks again at 1.2 s.
            sprite->transform().setLocalPosition({0, kSpriteLift - std::abs(dip), 0});
        }
    };
    return state;
}

// These popups have no title.
void HideRibbon(const PopupFrame& frame) {
    if (auto* ribbon = frame.box->Find("Header")) ribbon->SetActive(false);
}

// The label comes first because the input field needs it as its text component. The field is 80
// high whatever the width, so a 90 high row leaves 5 above and below when y is 5.
InputField& MakeField(GameObject& parent, const std::string& name, float x, float y, float w) {
    GameObject& field = Place(parent, name, x, y, w, 80);
    AddColor(field, AppLook::kWhite);
    GameObject& textObject = Stretch(field, "Text", 12, 4, 12, 4);
    auto& text =
        AddLabel(textObject, "", AppLook::kSmallSize, AppLook::kInk, TextAnchor::MiddleLeft);
    auto& input = field.AddComponent<InputField>();
    input.setTextComponent(&text);
    return input;
}

}  // namespace

UIPopupConfirmFishing& BuildConfirmPopup(GameObject& canvas) {
    PopupFrame frame;
    auto& popup =
        MakePopup<UIPopupConfirmFishing>(canvas, "UIPopupConfirmFishing", 860, 640, "", frame);
    HideRibbon(frame);
    GameObject& content = *frame.content;
    GameObject& notify = Place(content, "TxtNotify", 0, 20, 748, 280);
    auto& text = AddLabel(notify, "", AppLook::kBodySize, AppLook::kInk, TextAnchor::MiddleCenter);
    text.setWrap(true);
    Button& accept = MakeButton(content, "BtnAccept", 214, 324, 320, 120, ButtonStyle::Green, "OK");
    popup.txtNotify = &text;
    // Accepting goes through the popup, which holds the action given to Show; closing just hides
    // it.
    accept.onClick.AddListener(popup, &UIPopupConfirmFishing::OnBtnAccept);
    frame.close->onClick.AddListener(popup, [](UIPopupConfirmFishing& p) { p.Hide(); });
    return popup;
}

UIPopupPullFishingRod& BuildPullPopup(GameObject& canvas) {
    PopupFrame frame;
    auto& popup =
        MakePopup<UIPopupPullFishingRod>(canvas, "UIPopupPullFishingRod", 640, 1400, "", frame);
    // The frame's close button is hidden and gets no listener, so the frame offers no way to
    // dismiss a running pull.
    frame.close->gameObject().SetActive(false);
    HideRibbon(frame);
    GameObject& content = *frame.content;

    GameObject& track = Centered(content, "Track", 180, kTrackHeight, {-90, 90});
    AddSprite(track, kTrack);
    // Box is the rectangle the inside test uses; its image is a child, so it travels with the box
    // yet can have another height. Both start at 150 and are resized for the pull.
    GameObject& box = Centered(track, "Box", 140, 150);
    GameObject& boxImage = Centered(box, "ImgPush", 140, 150);
    auto& pushImage = AddSprite(boxImage, kBox, UIPopupPullFishingRod::kOutside);
    pushImage.raycastTarget = false;
    GameObject& fish = Centered(track, "Fish", 96, kFishHeight);
    AddSprite(fish, kFish).raycastTarget = false;

    GameObject& bar = Centered(content, "Bar", 64, kTrackHeight, {110, 90});
    AddSprite(bar, kBarBack);
    // Inset by 11 on each side, so the fill covers 42 by 878 of the 64 by 900 bar.
    GameObject& fillObject = Stretch(bar, "Fill", 11, 11, 11, 11);
    auto& fill = AddSprite(fillObject, kBarFill);
    fill.type = ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Vertical;
    // Filling from the bottom makes the bar rise as the progress grows.
    fill.fillOrigin = int(engine::OriginVertical::Bottom);
    fill.setFillAmount(0.5f);

    Button& pull = MakeButton(content, "BtnPull", 120, 1080, 300, 120, ButtonStyle::Orange, "PULL");
    // The pull needs press and release separately, which a click listener cannot give, so
    // UIPullButton is added beside the Button.
    pull.gameObject().AddComponent<UIPullButton>().popup = &popup;

    // The physics body sits on the popup's root, not on the box it stands for; the popup reaches
    // it through push and the drawn parts through the rectangles set below.
    auto& body = frame.root->AddComponent<FishingPullBox>();
    popup.imgProcess = &fill;
    popup.imgPush = &pushImage;
    popup.rectFish = &Rt(fish);
    popup.rectPull = &Rt(box);
    popup.rectParentPull = &Rt(track);
    popup.push = &body;
    return popup;
}

UIFishing& BuildFishingScreen(GameObject& canvas, UIPopupConfirmFishing& confirm,
                              UIToastFishing& toast, UIPopupPullFishingRod& pull) {
    GameObject& screen = Stretch(canvas, "UIFishing");
    // Inactive while it is put together, so that UIFishing first runs with its references set; it
    // is switched on at the end.
    screen.SetActive(false);
    GameObject& bar = Place(screen, "TopBar", 40, 40, 1000, 130);
    // The backing image takes no raycasts, because WaterFishing::Chose ignores a tap while the
    // pointer is over the UI.
    AddColor(bar, Color::FromBytes(0x10, 0x24, 0x1a, 0x8c)).raycastTarget = false;
    auto& count = AddLabel(Place(bar, "TxtNumberFishing", 30, 0, 400, 130), "", AppLook::kBodySize,
                           AppLook::kWhite, TextAnchor::MiddleLeft, true);
    auto& size = AddLabel(Place(bar, "TxtSizeMap", 430, 0, 330, 130), "", AppLook::kBodySize,
                          AppLook::kWhite, TextAnchor::MiddleCenter);
    auto& le = AddLabel(Place(bar, "TxtLE", 770, 0, 200, 130), "", AppLook::kTitleSize,
                        AppLook::kSun, TextAnchor::MiddleRight, true);
    auto& ui = screen.AddComponent<UIFishing>();
    ui.txtNumberFishing = &count;
    ui.txtSizeMap = &size;
    ui.txtLE = &le;
    ui.uiPopupConfirmFishing = &confirm;
    ui.uiToastFishing = &toast;
    ui.uiPopupPullFishingRod = &pull;
    screen.SetActive(true);
    return ui;
}

// Builds the panel from a table, one line per tunable value, with minus, plus and, where the value
// can be typed, a Set button. The root stays active so that the toggle button shows; the box with
// the lines starts hidden.
UIModifyFishing& BuildModifyPanel(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "UIModifyFishing");
    root.SetActive(false);
    auto& panel = root.AddComponent<UIModifyFishing>();
    Button& toggle = MakeButton(root, "BtnToggle", 860, 190, 180, 90, ButtonStyle::Grey, "Tune");
    toggle.onClick.AddListener(panel, &UIModifyFishing::OnBtnToggle);

    GameObject& box = Place(root, "Box", 40, 300, 1000, 1100);
    AddColor(box, Color::FromBytes(0x26, 0x32, 0x38, 0xe0));
    struct Row {
        const char* name;
        // Pointers to members let one loop fill a different input field and call a different
        // handler for each line.
        UIModifyFishing::Field UIModifyFishing::*field;
        void (UIModifyFishing::*change)();
        // A std::function, because some handlers take a float directly while others need a lambda
        // that converts the step to int.
        std::function<void(UIModifyFishing&, float)> add;
        float step;
    };
    // The steps of the int lines must be whole numbers: int(s) cuts off the fraction, so a step of
    // 0.5 would add nothing. The Fish line has no change handler and so gets no Set button.
    const Row rows[] = {
        {"Mass", &UIModifyFishing::inputMass, &UIModifyFishing::OnBtnChangeMass,
         &UIModifyFishing::OnBtnAddMass, 0.1f},
        {"Gravity", &UIModifyFishing::inputGravity, &UIModifyFishing::OnBtnChangeGravity,
         &UIModifyFishing::OnBtnAddGravity, 0.1f},
        {"Drag", &UIModifyFishing::inputLinearDrag, &UIModifyFishing::OnBtnChangeLinearDrag,
         &UIModifyFishing::OnBtnAddLinearDrag, 0.1f},
        {"Force", &UIModifyFishing::inputAddForce, &UIModifyFishing::OnBtnChangeAddForce,
         &UIModifyFishing::OnBtnAddForce, 1},
        {"Bounce", &UIModifyFishing::inputBounce, &UIModifyFishing::OnBtnChangeBounce,
         &UIModifyFishing::OnBtnAddBounce, 0.1f},
        {"Fish", &UIModifyFishing::inputFishType, nullptr,
         [](UIModifyFishing& p, float s) { p.OnBtnAddFishType(int(s)); }, 1},
        {"Difficult", &UIModifyFishing::inputDifficult, &UIModifyFishing::OnBtnChangeDifficult,
         [](UIModifyFishing& p, float s) { p.OnBtnAddDifficult(int(s)); }, 10},
        {"Box", &UIModifyFishing::inputBoxGreen, &UIModifyFishing::OnBtnChangeBoxGreen,
         [](UIModifyFishing& p, float s) { p.OnBtnAddBoxScreen(int(s)); }, 10},
        {"Progress", &UIModifyFishing::inputProgress, &UIModifyFishing::OnBtnChangeProgress,
         &UIModifyFishing::OnBtnAddProcess, 0.05f},
    };
    float y = 20;
    for (const Row& row : rows) {
        GameObject& line = Place(box, row.name, 20, y, 960, 90);
        AddLabel(Place(line, "Label", 0, 0, 220, 90), row.name, AppLook::kSmallSize,
                 AppLook::kWhite, TextAnchor::MiddleLeft);
        InputField& input = MakeField(line, "Input", 230, 5, 330);
        panel.*row.field = &input;
        // Copied out of the row because the listeners outlive this function, while rows is a local
        // table.
        auto add = row.add;
        float step = row.step;
        MakeButton(line, "BtnMinus", 580, 0, 110, 90, ButtonStyle::Grey, "-")
            .onClick.AddListener(panel, [add, step](UIModifyFishing& p) { add(p, -step); });
        MakeButton(line, "BtnPlus", 700, 0, 110, 90, ButtonStyle::Grey, "+")
            .onClick.AddListener(panel, [add, step](UIModifyFishing& p) { add(p, step); });
        if (row.change) {
            MakeButton(line, "BtnSet", 830, 0, 130, 90, ButtonStyle::Green, "Set")
                .onClick.AddListener(panel, row.change);
        }
        // Nine lines of 105 from 20 leave y at 965 for the check line, which ends at 1055 within
        // the box's 1100. Another line would need a taller box.
        y += 105;
    }
    GameObject& check = Place(box, "CheckResult", 20, y, 960, 90);
    AddLabel(Place(check, "Label", 0, 0, 400, 90), "Check result", AppLook::kSmallSize,
             AppLook::kWhite, TextAnchor::MiddleLeft);
    auto& toggleResult = MakeSwitch(check, "Switch", 430, 5);
    // The switch's new value is not passed on; the handler is called without it.
    toggleResult.onValueChanged.AddListener(panel,
                                            [](UIModifyFishing& p, bool) { p.OnBtnCheckResult(); });
    panel.checkResult = &toggleResult;
    panel.box = &box;
    box.SetActive(false);
    root.SetActive(true);
    return panel;
}

// Callers must expect null, as the panel is left unbuilt unless the setting is on.
UIModifyFishing* BuildModifyPanelForDevTools(GameObject& canvas) {
    if (!engine::Settings::Global().GetBool("dev-tools")) return nullptr;
    return &BuildModifyPanel(canvas);
}

FishingRod& BuildRodTemplate(GameObject& parent, engine::SpriteCache* sprites) {
    GameObject& rod = GameObject::Create("FishingRod", &parent);
    // The template itself stays inactive.
    rod.SetActive(false);
    // Raises the rod in the drawing order over the cell it stands on.
    rod.AddComponent<engine::IsoTransform>().sortingOffset = 1;
    GameObject& sprite = GameObject::Create("Sprite", &rod);
    sprite.transform().setLocalPosition({0, kSpriteLift, 0});
    sprite.AddComponent<engine::SpriteRenderer>().sprite = TileCatalogue::TileSprite(sprites, kRod);
    // On the drawn object, so that picking sees the rod's drawing order.
    auto& tap = sprite.AddComponent<engine::BoxCollider>();
    tap.size = {0.9f, 1.5f};
    // Half the height of 1.5, so that the tap area reaches from the sprite's bottom upwards and
    // moves with the bobbing.
    tap.offset = {0, 0.75f};
    auto& animator = rod.AddComponent<engine::Animator>();
    // The states differ in depth and speed: idle is slow and shallow, the fake bite quick but
    // still small, and the real bite the deepest at 0.16.
    animator.AddState(Bobbing(FishingRod::kIdle, 0.02f, 1.6f));
    animator.AddState(Bobbing(FishingRod::kEatFake, 0.06f, 0.25f));
    animator.AddState(Bobbing(FishingRod::kEatReal, 0.16f, 0.5f));
    animator.defaultState = FishingRod::kIdle;
    auto& component = rod.AddComponent<FishingRod>();
    component.animatorRod = &animator;
    return component;
}

}  // namespace FishingViews
