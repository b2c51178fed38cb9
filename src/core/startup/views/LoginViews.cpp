/*
 * Builds the object trees of the login views and wires them to their components. Each builder lays
 * out the children first, then adds the view's component, points its fields at the parts it will
 * change and binds the buttons. Where Place is used, x and y count from the parent's top left
 * corner, on a canvas 1080 units wide. Nothing is shown from here: the views start switched off,
 * and the components or UIMain decide when they appear.
 */
#include "core/startup/views/LoginViews.h"

#include <string>

#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIPopupPictures.h"
#include "core/startup/UIScreenLoading.h"
#include "core/startup/UIScreenLogin.h"
#include "core/startup/views/LoginLook.h"
#include "core/startup/views/ScanLineMotion.h"
#include "core/ui/UIPopupSetting.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

namespace LoginViews {

using namespace AppViews;
using namespace engine::ui;

namespace {

// A button with an icon on the left of its caption.
Button& MakeIconCaptionButton(GameObject& parent, const std::string& name, float x, float y,
                              float w, float h, ButtonStyle style, const char* icon,
                              const std::string& caption) {
    // Sizes follow the height. For h = 130 the icon is 80.6 wide and spans x 28 to 108.6, while
    // the caption's left inset is 110.5, so the two don't overlap.
    Button& button = MakeButton(parent, name, x, y, w, h, style, caption);
    GameObject& object = button.gameObject();
    if (GameObject* text = object.Find("Text")) Rt(*text).StretchToParent(h * 0.85f, 10, 24, 2);
    const float side = h * 0.62f;
    // The extra 4 lifts the icon above the exact middle: for h = 130 its top is at 20.7 instead of
    // 24.7.
    GameObject& image = Place(object, "Icon", 28, (h - side) / 2 - 4, side, side);
    // The icon takes no pointer hits, so a press on it is left to the button beneath.
    AddSprite(image, icon).raycastTarget = false;
    return button;
}

// Centred text that may carry markup and breaks into lines, for labels whose content is longer or
// changes while running.
Text& AddRichLabel(GameObject& object, const std::string& text, float size, engine::Color color) {
    Text& label = AddLabel(object, text, size, color, TextAnchor::MiddleCenter);
    label.setRichText(true);
    label.setWrap(true);
    return label;
}

}  // namespace

UIScreenLogin& BuildScreenLogin(GameObject& canvas) {
    GameObject& screen = Stretch(canvas, "UIScreenLogin");
    screen.SetActive(false);

    // Equal margins centre it: 390 + 300 + 390 = 1080.
    GameObject& logo = Place(screen, "Logo", 390, 150, 300, 300);
    AddSprite(logo, AppLook::kLogo).raycastTarget = false;
    GameObject& name = Place(screen, "Name", 0, 460, 1080, 140);
    AddLabel(name, "Tessel", 110, AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    GameObject& motto = Place(screen, "Motto", 60, 590, 960, 70);
    AddLabel(motto, "Grow your farm, one season at a time", AppLook::kBodySize, AppLook::kInk,
             TextAnchor::MiddleCenter);

    // The box animates around its anchor's centre.
    GameObject& anchor = Place(screen, "BoxAnchor", 90, 700, 900, 680);
    // The box is as large as its anchor and centred in it, so the anchored position {0, 0} that
    // ShowBox sets is its resting place, and scaling leaves its centre where it is.
    GameObject& box = Centered(anchor, "Box", 900, 680);
    AddSprite(box, AppLook::kPopupPanel);
    // One alpha for the whole box: ShowBox fades this group instead of each picture and label.
    auto& boxGroup = box.AddComponent<CanvasGroup>();
    GameObject& badge = Place(box, "Badge", 350, 36, 200, 200);
    AddSprite(badge, LoginLook::kQrBadge).raycastTarget = false;
    GameObject& title = Place(box, "Title", 40, 246, 820, 70);
    AddLabel(title, "Log in with your QR code", 46, AppLook::kInk, TextAnchor::MiddleCenter, true);
    // The two buttons fill the 900 wide box evenly: 56 margin, 380, a gap of 28, 380 and 56 again.
    Button& scan = MakeIconCaptionButton(box, "BtnScan", 56, 350, 380, 130, ButtonStyle::Green,
                                         LoginLook::kIconScan, "Scan");
    Button& chose = MakeIconCaptionButton(box, "BtnChose", 464, 350, 380, 130, ButtonStyle::Orange,
                                          LoginLook::kIconPicture, "Picture");
    GameObject& hint = Place(box, "Hint", 40, 500, 820, 60);
    AddLabel(hint, "or drop the QR picture on this window", AppLook::kSmallSize, AppLook::kMuted,
             TextAnchor::MiddleCenter);
    // Kept off and empty until ShowInfoNextSeason turns it on and the countdown writes its text.
    // It ends at 566 + 90 = 656, inside the box's 680.
    GameObject& season = Place(box, "Season", 40, 566, 820, 90);
    Text& seasonText = AddRichLabel(season, "", 40, AppLook::kLeafDark);
    seasonText.setBold(true);
    season.SetActive(false);

    GameObject& version = Place(screen, "Version", 0, 1836, 1050, 60);
    Text& versionText =
        AddLabel(version, "", AppLook::kSmallSize, AppLook::kWhite, TextAnchor::MiddleRight);
    Button& gear = MakeIconButton(screen, "BtnSetting", 920, 60, 120, AppLook::kIconGear);

    auto& login = screen.AddComponent<UIScreenLogin>();
    // Awake writes the version only if this label is already set, so the fields are assigned while
    // the screen is still off.
    login.txtVersion = &versionText;
    login.cvGroupBox = &boxGroup;
    login.rectBox = &Rt(box);
    login.txtSeason = &seasonText;
    scan.onClick.AddListener(login, &UIScreenLogin::OnBtnScan);
    chose.onClick.AddListener(login, &UIScreenLogin::OnBtnChose);
    // UIMain and its popup are looked up at the press, not now, so the settings popup may be built
    // after this screen.
    gear.onClick.AddListener([] {
        if (auto* root = UIMain::Instance.get(); root && root->uiPopupSetting)
            root->uiPopupSetting->Show();
    });
    return login;
}

// Two layers: the holder carries the component and isn't switched off here, while the overlay
// beneath it holds all that is visible and starts hidden. The component can thus be reached while
// nothing shows.
QRDecodeTest& BuildQrOverlay(GameObject& canvas) {
    GameObject& holder = Stretch(canvas, "QRDecode");
    GameObject& overlay = Stretch(holder, "Overlay");
    overlay.SetActive(false);
    AddColor(overlay, LoginLook::kNight);

    GameObject& title = Place(overlay, "Title", 0, 230, 1080, 90);
    AddLabel(title, "Scan your QR code", 56, AppLook::kWhite, TextAnchor::MiddleCenter, true);
    GameObject& sub = Place(overlay, "Subtitle", 0, 320, 1080, 60);
    AddLabel(sub, "Hold the code inside the frame", AppLook::kSmallSize, AppLook::kMint,
             TextAnchor::MiddleCenter);

    GameObject& camera = Centered(overlay, "Camera", 800, 800, {0, 40});
    AddSprite(camera, LoginLook::kOverlayCard);
    // An inset of 40 on each side of the 800 card leaves a picture of 720 x 720, the width the
    // scan line also has.
    GameObject& pictureObj = Stretch(camera, "Picture", 40, 40, 40, 40);
    auto& picture = pictureObj.AddComponent<RawImage>();
    // Transparent from the start, so no blank square covers the card before there is a camera
    // image.
    picture.setColor(engine::Color::Clear());
    picture.raycastTarget = false;
    GameObject& frame = Stretch(camera, "Frame");
    AddSprite(frame, LoginLook::kQrFrame).raycastTarget = false;
    // The height given here is only a starting value: ScanLineMotion sets y to its topY, 340, when
    // enabled. The line is 40 high, so its upper edge then reaches 340 + 20 = 360, the picture's
    // edge.
    GameObject& line = Centered(camera, "ScanLine", 720, 40, {0, 300});
    AddSprite(line, LoginLook::kScanLine).raycastTarget = false;
    line.AddComponent<ScanLineMotion>();
    // The message is filled in beforehand but hidden; QRDecodeTest gets the label through
    // txtStatus.
    GameObject& status = Centered(camera, "Status", 680, 240);
    Text& statusText =
        AddRichLabel(status, QRDecodeTest::kNoCamera, AppLook::kBodySize, AppLook::kWhite);
    status.SetActive(false);

    Button& close = MakeIconButton(overlay, "BtnClose", 924, 60, 116, AppLook::kCloseButton);
    Button& torch = MakeIconButton(overlay, "BtnTorch", 480, 1500, 120, LoginLook::kIconTorch);
    GameObject& torchHint = Place(overlay, "TorchHint", 0, 1630, 1080, 60);
    AddLabel(torchHint, "Torch", AppLook::kSmallSize, AppLook::kMint, TextAnchor::MiddleCenter);

    auto& qr = holder.AddComponent<QRDecodeTest>();
    // canvasObj is the overlay and not the holder, which carries this component: switching the
    // holder off would take the component with it.
    qr.canvasObj = &overlay;
    qr.deviceObj = &camera;
    qr.scanLineObj = &line;
    qr.imgCamera = &picture;
    qr.txtStatus = &statusText;
    close.onClick.AddListener(qr, &QRDecodeTest::Stop);
    torch.onClick.AddListener(qr, &QRDecodeTest::toggleTorch);
    return qr;
}

namespace {

// Hands the changeable parts of one box back to BuildMaintain. The pointers only refer to objects
// in the scene tree, and all four are set when BuildMaintainBox returns.
struct MaintainBox {
    GameObject* box = nullptr;
    Text* current = nullptr;
    Text* player = nullptr;
    Text* duration = nullptr;
};

// Both boxes share this layout and differ only in object name, title and text. The three group
// labels start empty, to be written through the returned pointers.
MaintainBox BuildMaintainBox(GameObject& root, const std::string& name, const std::string& title,
                             const std::string& text) {
    MaintainBox made;
    made.box = &Centered(root, name, 900, 1040, {0, 40});
    AddSprite(*made.box, AppLook::kPopupPanel);
    GameObject& clock = Place(*made.box, "Clock", 320, 50, 260, 260);
    AddSprite(clock, LoginLook::kMaintainClock).raycastTarget = false;
    GameObject& titleObj = Place(*made.box, "Title", 40, 330, 820, 80);
    AddLabel(titleObj, title, AppLook::kTitleSize, AppLook::kLeafDark, TextAnchor::MiddleCenter,
             true);
    GameObject& textObj = Place(*made.box, "Text", 70, 420, 760, 120);
    AddRichLabel(textObj, text, AppLook::kSmallSize, AppLook::kMuted);
    GameObject& current = Place(*made.box, "CurrentGroup", 60, 580, 780, 90);
    made.current = &AddRichLabel(current, "", AppLook::kBodySize, AppLook::kInk);
    GameObject& player = Place(*made.box, "YourGroup", 60, 680, 780, 90);
    made.player = &AddRichLabel(player, "", AppLook::kBodySize, AppLook::kInk);
    GameObject& duration = Place(*made.box, "Duration", 60, 800, 780, 110);
    made.duration = &AddRichLabel(duration, "", 48, AppLook::kInk);
    made.duration->setBold(true);
    return made;
}

}  // namespace

UIMaintain& BuildMaintain(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "UIMaintain");
    root.SetActive(false);
    GameObject& bg = Stretch(root, "Bg");
    AddColor(bg, AppLook::kDim);

    // The two boxes lie on the same spot, so just one may be on at a time; the named one is the
    // default.
    MaintainBox named = BuildMaintainBox(root, "Box", "Your farm is almost ready!",
                                         "Farmers join group by group. Your turn comes soon.");
    MaintainBox unnamed = BuildMaintainBox(root, "Box1", "The farm opens soon!",
                                           "Farmers join group by group. Please check back soon.");
    unnamed.box->SetActive(false);

    auto& maintain = root.AddComponent<UIMaintain>();
    // Fields without a digit belong to the first box and those ending in 1 to the second. Keep
    // each set whole, or a text would land in the box that is hidden.
    maintain.txtBaoTriCurrentGroup = named.current;
    maintain.txtBaoTriNextGroup = named.player;
    maintain.txtBaoTriDurationGroup = named.duration;
    maintain.txtBaoTriCurrentGroup1 = unnamed.current;
    maintain.txtBaoTriNextGroup1 = unnamed.player;
    maintain.txtBaoTriDurationGroup1 = unnamed.duration;
    maintain.box = named.box;
    maintain.box1 = unnamed.box;
    return maintain;
}

UIScreenLoading& BuildScreenLoading(GameObject& canvas) {
    GameObject& screen = Stretch(canvas, "UIScreenLoading");
    screen.SetActive(false);
    AddColor(screen, AppLook::kMint);

    GameObject& logo = Centered(screen, "Logo", 420, 420, {0, 220});
    AddSprite(logo, AppLook::kLogo).raycastTarget = false;
    GameObject& name = Centered(screen, "Name", 1000, 140, {0, -80});
    AddLabel(name, "Tessel", 110, AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    GameObject& motto = Centered(screen, "Motto", 1000, 70, {0, -180});
    AddLabel(motto, "Your fields are waking up", AppLook::kBodySize, AppLook::kInk,
             TextAnchor::MiddleCenter);

    // Anchored at the bottom centre: it rises from below the screen.
    GameObject& panel = CreateUiObject("Progress", &screen);
    RectTransform& panelRect = Rt(panel);
    panelRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot on its lower edge too, the anchored y is the height of the panel's bottom
    // above the screen's bottom; a negative value puts it below.
    panelRect.setPivot({0.5f, 0});
    panelRect.setSizeDelta({900, 200});
    panelRect.setAnchoredPosition({0, UIScreenLoading::kPanelStartY});
    GameObject& caption = Place(panel, "Caption", 0, 0, 900, 70);
    AddLabel(caption, "Loading your farm...", AppLook::kBodySize, AppLook::kInk,
             TextAnchor::MiddleCenter, true);
    GameObject& barObj = Place(panel, "Bar", 50, 96, 800, 72);
    AddSprite(barObj, LoginLook::kProgressTrack);
    // The inset keeps the fill off the track's border: 800 x 72 becomes 780 x 52.
    GameObject& fillArea = Stretch(barObj, "FillArea", 10, 10, 10, 10);
    GameObject& fill = Stretch(fillArea, "Fill");
    AddSprite(fill, LoginLook::kProgressFill).raycastTarget = false;
    auto& bar = barObj.AddComponent<Slider>();
    bar.setFillRect(&Rt(fill));
    // The range is set before the value, and the value without notifying, so building the bar
    // doesn't look like progress to a listener.
    bar.setMinValue(0);
    bar.setMaxValue(1);
    bar.SetValueWithoutNotify(0);
    // The bar only displays progress; the player can't drag it.
    bar.setInteractable(false);

    auto& loading = screen.AddComponent<UIScreenLoading>();
    loading.logo = &Rt(logo);
    loading.rectProgress = &panelRect;
    loading.progress = &bar;
    return loading;
}

// A fixed set of rows is made once, for the popup to fill through rows and rowLabels.
UIPopupPictures& BuildPopupPictures(GameObject& canvas) {
    PopupFrame frame;
    auto& popup =
        MakePopup<UIPopupPictures>(canvas, "UIPopupPictures", 900, 1100, "Pictures", frame);
    constexpr int kRows = 6;
    // Rows are 116 high and 136 apart, leaving gaps of 20. The last one starts at 40 + 5 * 136 =
    // 720 and ends at 836.
    for (int i = 0; i < kRows; ++i) {
        Button& row = MakeButton(*frame.content, "Row" + std::to_string(i), 0, 40 + i * 136.f, 788,
                                 116, ButtonStyle::Grey, "");
        popup.rows.emplace_back(&row);
        GameObject* text = row.gameObject().Find("Text");
        Text* label = text ? text->GetComponent<Text>() : nullptr;
        if (label) {
            label->setFontSize(AppLook::kSmallSize);
            // A caption too long for its row is cut with an ellipsis instead of running over the
            // edge.
            label->setOverflow(engine::TextOverflow::Ellipsis);
        }
        // Added even when null, so that rowLabels[i] always belongs to rows[i].
        popup.rowLabels.emplace_back(label);
        // The index is captured by value, so each button keeps its own number after the loop; it
        // counts rows, not pictures.
        row.onClick.AddListener(popup,
                                [i](UIPopupPictures& p) { p.OnRow(static_cast<size_t>(i)); });
    }
    GameObject& empty = Stretch(*frame.content, "Empty", 20, 200, 20, 200);
    popup.txtEmpty =
        &AddRichLabel(empty, UIPopupPictures::kEmpty, AppLook::kBodySize, AppLook::kInk);
    frame.close->onClick.AddListener(popup, [](UIPopupPictures& p) { p.Hide(); });
    return popup;
}

}  // namespace LoginViews
