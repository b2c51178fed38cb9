/*
 * Shows rewards in a popup that first plays a gift box and then reveals one line per reward kind.
 * The text form of Show unwraps the reply and passes the array to the other form, which starts an
 * opening or joins the one on screen. Arrays wait in waiting_ until Reveal, after which AddLines
 * adds them straight to totals_. Callbacks are queued over the whole opening and run when the
 * player claims.
 */
#include "gathering/trip/UIRewardPopup.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "gathering/progression/ProgressionJson.h"

namespace Dravik::Tessel {
namespace {

// tolower needs a value in the range of unsigned char, so the lambda takes the character as one.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A member's amount: an integer, or a number cut to one; anything else counts as none.
std::int32_t Amount(const nlohmann::ordered_json& value) {
    if (!value.is_number()) return 0;
    const double number = value.get<double>();
    // Written as a negation so that NaN fails too. A fraction below 1 passes but is cut to 0,
    // which AddLines ignores.
    if (!(number > 0)) return 0;
    // The limit is tested before the cast, because casting a double too large for the integer is
    // undefined.
    return number >= std::numeric_limits<std::int32_t>::max()
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(number);
}

}  // namespace

void UIRewardPopup::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("rectGift", rectGift).Need("rectOpen", rectOpen);
    InitIfNeeded();
}

// Called from both Awake and Show, so the lines are ready whichever runs first. They are keyed by
// their object's name in lower case; of two equal names, emplace keeps the first.
void UIRewardPopup::InitIfNeeded() {
    if (dictMade_) return;
    dictMade_ = true;
    for (auto& line : views) {
        if (line) dictViews.emplace(Lower(line->gameObject().name()), line);
    }
}

// The array sits two levels deep, as in {"reward": {"reward": [{"gold": 5}]}}. Any other shape
// still opens the popup, with an empty list, so the callback can run on claim.
void UIRewardPopup::Show(const std::string& reward, Action callback) {
    const auto json = progression_json::Parse(reward);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    auto outer = json.is_object() ? json.find("reward") : json.end();
    if (outer != json.end() && outer->is_object()) {
        auto inner = outer->find("reward");
        if (inner != outer->end() && inner->is_array()) list = *inner;
    }
    if (list.empty() && !json.is_object())
        engine::Log::Error("UIRewardPopup: the reward reply is not a JSON object");
    Show(list, std::move(callback));
}

void UIRewardPopup::Show(const nlohmann::ordered_json& rewardArray, Action callback) {
    engine::Log::Info("UIRewardPopup:" + rewardArray.dump());
    // Read before the base Show, so that it tells whether the popup was already open.
    const bool open = isShow;
    UIBasePopup::Show();
    InitIfNeeded();
    // The copy must come before the move on the next line, which empties callback.
    callbackComplete = callback;
    if (callback) queued_.push_back(std::move(callback));
    if (!open) {
        Open(rewardArray);
        return;
    }
    // A reward that arrives while the gift is still closed waits for the reveal, so its line
    // doesn't appear early.
    if (revealed_)
        AddLines(rewardArray);
    else
        waiting_.push_back(rewardArray);
}

// Resets what belongs to one opening: totals, waiting arrays, lines and the pending reveal. The
// queue of callbacks isn't touched, since Show has already put this opening's callback in it.
void UIRewardPopup::Open(const nlohmann::ordered_json& rewardArray) {
    ++session_;
    revealed_ = false;
    if (pendingReveal_) pendingReveal_->Stop();
    totals_.clear();
    waiting_.assign(1, rewardArray);
    if (rectGift) rectGift->SetActive(true);
    if (rectOpen) rectOpen->SetActive(false);
    for (auto& line : views) {
        if (line) line->Hide();
    }
    gameObject().SetActive(true);
    if (skeGift) skeGift->PlayOnce(UIGiftAnimation::kOpen);
    // The delayed call carries the number of its opening, so one left from an earlier opening is
    // recognised in Reveal and dropped.
    const std::uint64_t session = session_;
    pendingReveal_ = zq::Async::Call(
        [self = engine::Ref<UIRewardPopup>(this), session] {
            if (self) self->Reveal(session);
        },
        kRevealDelay);
}

void UIRewardPopup::Reveal(std::uint64_t session) {
    if (session != session_) return;
    pendingReveal_.reset();
    revealed_ = true;
    if (rectGift) rectGift->SetActive(false);
    if (rectOpen) rectOpen->SetActive(true);
    // The list is moved out and cleared first, so no array is added twice.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& list : waiting)
        AddLines(list);
}

void UIRewardPopup::AddLines(const nlohmann::ordered_json& rewardArray) {
    engine::Log::Info("rewardArray" + rewardArray.dump());
    if (!rewardArray.is_array()) return;
    // Within one array a later positive amount of a kind replaces an earlier one; the arrays of
    // one opening add up.
    std::map<std::string, std::int32_t> latest;
    for (const auto& reward : rewardArray) {
        if (!reward.is_object()) continue;
        for (const auto& [key, value] : reward.items()) {
            engine::Log::Info("item: " + value.dump() + "  " + key);
            const std::string name = Lower(key);
            auto line = dictViews.find(name);
            if (line == dictViews.end() || !line->second) {
                engine::Log::Error(key + " --> prefab not found");
                continue;
            }
            // Unknown names were skipped above, so latest holds just names that have a line.
            const std::int32_t amount = Amount(value);
            if (amount > 0) latest[name] = amount;
        }
    }
    for (const auto& [name, amount] : latest) {
        // With {"gold": 5} and {"gold": 7} in one array the total is 7; a second array with 3
        // makes it 10. The sum is taken in 64 bits and capped, so it can't overflow.
        auto& total = totals_[name];
        total = static_cast<std::int32_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(total) + amount, std::numeric_limits<std::int32_t>::max()));
        if (auto& line = dictViews[name]) line->Show(total);
    }
}

// Gives 0 until the reveal, as no line is visible before it; the key may be in any case.
std::int32_t UIRewardPopup::Shown(const std::string& key) const {
    auto it = totals_.find(Lower(key));
    return revealed_ && it != totals_.end() ? it->second : 0;
}

// The popup hides and the queue is emptied before the actions run, so an action may call Show
// again and its new callback waits for the next claim. Callbacks run in the order they were
// queued.
void UIRewardPopup::OnBtnClaim() {
    Hide();
    auto actions = std::move(queued_);
    queued_.clear();
    for (auto& action : actions) {
        if (action) action();
    }
}

}  // namespace Dravik::Tessel
