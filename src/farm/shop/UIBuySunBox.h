#pragma once
// The sun box opening: the closed box plays its opening, and 2.2 s (game time) later the box
// opens and the gifts it holds grow in one by one (scale and opacity 0 -> 1, 0.5 s, circular
// ease-out). A gift slot's object name is the content's key of its kind; slots whose key the
// content lacks (or holds false) stay hidden. Claim closes it and runs the after-closing action.
// The shop opens it for a bought box, the world tree's reward popups for the boxes of a reward.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ui/UIBasePopup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/shop/UIFrameAnimation.h"

class UIBuySunBox : public UIBasePopup {
public:
    static constexpr float kOpenSeconds = 2.2f;
    static constexpr float kGiftSeconds = 0.5f;
    static constexpr const char* kOpenAnimation = "animation";

    engine::Ref<UIFrameAnimation> skeGift;
    engine::Ref<engine::ui::RectTransform> rectGift;
    engine::Ref<engine::ui::RectTransform> rectOpen;
    std::vector<engine::Ref<engine::GameObject>> giftList;
    std::vector<engine::Ref<engine::ui::RectTransform>> rectGiftList;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> cvGroupGiftList;
    std::vector<engine::Ref<engine::ui::Text>> txtGiftList;
    nlohmann::ordered_json data;
    std::function<void()> callbackComplete;

    void Show(const nlohmann::ordered_json& content, std::function<void()> afterClosing);
    void OnBtnClaim();

    // A gift's value counts when it is the word true or any other non-empty value but false.
    static bool GiftShown(const nlohmann::ordered_json& content, const std::string& key);

    std::string typeName() const override { return "UIBuySunBox"; }

protected:
    void Awake() override;

private:
    using UIBasePopup::Show;
    engine::Routine Opening();
    engine::RoutineHandle opening_;
};
