#pragma once
// The mini-games' reward popup: a gift box plays its opening, and 2.2 s of real time later the
// box gives way to one line per reward kind with its amount; the claim button closes the popup
// and calls the game back.
//
// Rewards are never lost or mixed: a Show while the popup is open adds its amounts to the lines
// (at once when they are out, else with the others when they come out) and queues its action
// behind the earlier ones; the claim runs every queued action in order. A Show on a closed popup
// starts afresh, and the pending reveal of an earlier show never fills it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/foundation/Async.h"
#include "core/ui/UIBasePopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gathering/trip/UIGiftAnimation.h"
#include "gathering/trip/UIRewardItem.h"

namespace Dravik::Tessel {

class UIRewardPopup : public UIBasePopup {
public:
    static constexpr float kRevealDelay = 2.2f;  // seconds of real time

    using Action = std::function<void()>;

    engine::Ref<UIGiftAnimation> skeGift;
    // One line per reward kind, named after its key.
    std::vector<engine::Ref<UIRewardItem>> views;
    engine::Ref<engine::GameObject> rectGift;
    engine::Ref<engine::GameObject> rectOpen;
    std::map<std::string, engine::Ref<UIRewardItem>> dictViews;
    Action callbackComplete;

    using UIBasePopup::Show;
    // A reward reply {"status": 0, "reward": {"reward": [...]}}: shows its inner array.
    void Show(const std::string& reward, Action callback);
    // An array of reward objects, each a set of key: amount members.
    void Show(const nlohmann::ordered_json& rewardArray, Action callback);
    void OnBtnClaim();
    void InitIfNeeded();

    // The amount a line shows now (0 when hidden or unknown); for tests and tools.
    std::int32_t Shown(const std::string& key) const;
    bool Revealed() const { return revealed_; }

    std::string typeName() const override { return "UIRewardPopup"; }

protected:
    void Awake() override;

private:
    void Open(const nlohmann::ordered_json& rewardArray);
    void Reveal(std::uint64_t session);
    void AddLines(const nlohmann::ordered_json& rewardArray);

    std::uint64_t session_ = 0;
    bool revealed_ = false;
    zq::Async::Handle pendingReveal_;
    std::vector<nlohmann::ordered_json> waiting_;
    std::vector<Action> queued_;
    std::map<std::string, std::int32_t> totals_;
    bool dictMade_ = false;
};

}  // namespace Dravik::Tessel
