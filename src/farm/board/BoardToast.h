#pragma once
// The toast of the UI root for the board's own texts ("Success", "Infomation", "Farm is
// Canceled"); a reply's status errors go through the reply gate instead.
#include <string>

#include "core/ui/UINotice.h"

namespace BoardToast {

void Show(const std::string& title, const std::string& text, UINotice::TypeNotice kind);

}  // namespace BoardToast
