#pragma once
// The login road's pictures (paths under assets/, without extension) and its own colours; the
// rest of its look is the app's (AppLook).
#include "engine/math/Color.h"

namespace LoginLook {

// The season background; the season's name is appended ("winter").
inline constexpr const char* kSeasonBackground = "season/Bg_";

inline constexpr const char* kQrBadge = "ui/login/qr_badge";
inline constexpr const char* kIconScan = "ui/login/icon_scan";
inline constexpr const char* kIconPicture = "ui/login/icon_picture";
inline constexpr const char* kQrFrame = "ui/login/qr_frame";
inline constexpr const char* kScanLine = "ui/login/scan_line";
inline constexpr const char* kIconTorch = "ui/login/icon_torch";
inline constexpr const char* kOverlayCard = "ui/login/overlay_card";
inline constexpr const char* kMaintainClock = "ui/login/maintain_clock";
inline constexpr const char* kGroupPill = "ui/login/group_pill";
inline constexpr const char* kProgressTrack = "ui/login/progress_track";
inline constexpr const char* kProgressFill = "ui/login/progress_fill";

inline constexpr engine::Color kNight = engine::Color::FromBytes(0x0e, 0x1a, 0x14, 0xe6);
inline constexpr engine::Color kBark = engine::Color::FromBytes(0x4e, 0x34, 0x2e);

}  // namespace LoginLook
