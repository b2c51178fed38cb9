#pragma once
// The one reading of a tool-upgrade answer that both upgrade popups share: status 0 applies the
// answer's stamina and three levels to the player model (each level write announces itself);
// anything else logs "fail", shows the trip toast with the answer's message and changes nothing.
#include <string>

namespace Dravik::Tessel::UpgradeAnswer {

// Logs "success" + the text first. True when the answer was applied.
bool Apply(const std::string& text);

}  // namespace Dravik::Tessel::UpgradeAnswer
