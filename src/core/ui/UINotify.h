#pragma once
// A message popup with a success or error icon; it stays until its close control hides it. A
// close callback given to Show runs once, when the popup is next hidden.
#include <functional>
#include <memory>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UINotify : public UIBasePopup {
public:
    enum class UINotifyType { Success = 0, Error = 1 };

    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // The icon takes its picture's own size.
    bool ReSetIconSize = true;
    engine::Ref<engine::ui::Image> imgIcon;
    SpritePtr spriteError, spriteSuccess;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtDes;

    using UIBasePopup::Show;
    // Replaces a pending close callback (which then never runs) with `onClose`.
    void Show(const std::string& title, const std::string& des, UINotifyType type,
              std::function<void()> onClose = {});
    void Hide() override;

    std::string typeName() const override { return "UINotify"; }

protected:
    void Awake() override;

private:
    // The message label comes back a frame later, sized from its new text.
    engine::Routine ShowMessageNextFrame();

    std::function<void()> closeCallback_;
};
