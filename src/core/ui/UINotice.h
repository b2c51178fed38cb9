#pragma once
// The toast: a panel that slides in from the right with a title, a message and a kind icon, and
// hides itself 5 s of game time after the last message. One message shows at a time: a new one
// replaces the texts and restarts the 5 s. Motion follows the game's time scale.
//   Show  panel from anchored x 1500 to -450 and opacity 0 -> 1, 0.4 s, circular ease-out
//   Hide  panel to x 500 and opacity -> 0, 0.4 s, circular ease-out; then the object goes
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

class UINotice : public engine::Component {
public:
    enum class TypeNotice { Error = 0, Success = 1, Info = 2 };

    static constexpr float kDuration = 0.4f;
    static constexpr float kStartX = 1500;
    static constexpr float kShownX = -450;
    static constexpr float kHiddenX = 500;
    static constexpr float kAutoHide = 5.f;

    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    engine::Ref<engine::ui::CanvasGroup> csGroup;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtDes;
    engine::Ref<engine::ui::Image> imgIcon;
    SpritePtr spriteError, spriteInfo, spriteSuccess;
    engine::Ref<engine::ui::RectTransform> box;
    engine::Ref<engine::ui::VerticalLayoutGroup> layoutGroup;

    void Show(const std::string& title, const std::string& description, TypeNotice typeNotice);
    void Hide();

    std::string typeName() const override { return "UINotice"; }

protected:
    void Awake() override;

private:
    engine::Routine AutoHide();
};
