#pragma once
// The app's look in one place: the canvas the views are laid out on, the palette, the type sizes
// and the sprites. Canvas units: the reference screen is 1080 x 1920, so a 540 x 960 window shows
// them at half size.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace AppLook {

inline constexpr engine::Vec2 kReferenceResolution{1080, 1920};
// The canvas scaler matches width and height equally, so wide and tall windows both fit.
inline constexpr float kCanvasMatch = 0.5f;

// Palette: fresh greens, warm sun, soft neutrals.
inline constexpr engine::Color kLeaf = engine::Color::FromBytes(0x43, 0xa0, 0x47);
inline constexpr engine::Color kLeafDark = engine::Color::FromBytes(0x2e, 0x7d, 0x32);
inline constexpr engine::Color kMint = engine::Color::FromBytes(0xe8, 0xf5, 0xe9);
inline constexpr engine::Color kSun = engine::Color::FromBytes(0xff, 0xb3, 0x00);
inline constexpr engine::Color kInk = engine::Color::FromBytes(0x37, 0x47, 0x4f);
inline constexpr engine::Color kInkSoft = engine::Color::FromBytes(0x54, 0x6e, 0x7a);
inline constexpr engine::Color kMuted = engine::Color::FromBytes(0x78, 0x90, 0x9c);
inline constexpr engine::Color kWhite = engine::Color::White();
inline constexpr engine::Color kDim = engine::Color::FromBytes(0x10, 0x24, 0x1a, 0x8c);

// Type sizes in canvas units.
inline constexpr float kTitleSize = 50;
inline constexpr float kBodySize = 40;
inline constexpr float kButtonSize = 42;
inline constexpr float kSmallSize = 34;

// Sprites (paths under assets/, without extension).
inline constexpr const char* kPopupPanel = "ui/app/popup_panel";
inline constexpr const char* kPopupHeader = "ui/app/popup_header";
inline constexpr const char* kCloseButton = "ui/app/button_close";
inline constexpr const char* kButtonGreen = "ui/app/button_green";
inline constexpr const char* kButtonOrange = "ui/app/button_orange";
inline constexpr const char* kButtonGrey = "ui/app/button_grey";
inline constexpr const char* kToastPanel = "ui/app/toast_panel";
inline constexpr const char* kToastError = "ui/app/toast_error";
inline constexpr const char* kToastSuccess = "ui/app/toast_success";
inline constexpr const char* kToastInfo = "ui/app/toast_info";
inline constexpr const char* kNotifySuccess = "ui/app/notify_success";
inline constexpr const char* kNotifyError = "ui/app/notify_error";
inline constexpr const char* kSwitchOff = "ui/app/switch_off";
inline constexpr const char* kSwitchOn = "ui/app/switch_on";
inline constexpr const char* kIconMusic = "ui/app/icon_music";
inline constexpr const char* kIconSound = "ui/app/icon_sound";
inline constexpr const char* kIconGear = "ui/app/icon_gear";
inline constexpr const char* kLoadingCard = "ui/app/loading_card";
inline constexpr const char* kLoadingSpinner = "ui/app/loading_spinner";
inline constexpr const char* kArrowBack = "ui/app/arrow_back";
inline constexpr const char* kArrowNext = "ui/app/arrow_next";
inline constexpr const char* kPageField = "ui/app/page_field";
inline constexpr const char* kTabsBar = "ui/app/tabs_bar";
inline constexpr const char* kTabHighlight = "ui/app/tab_highlight";
inline constexpr const char* kRowCard = "ui/app/row_card";
inline constexpr const char* kBackground = "ui/app/background";
inline constexpr const char* kCloud = "ui/app/cloud";
inline constexpr const char* kLogo = "ui/app/logo";

}  // namespace AppLook
