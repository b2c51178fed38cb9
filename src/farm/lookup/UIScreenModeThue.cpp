/*
 * Turns a clicked cell or typed coordinates into a request for one land and passes the reply to
 * the land popup. Both ways check the range and meet in RequestLand. The counter asked_ links
 * requests to replies: each request and each Hide raises it, and a reply counts only while its
 * number is still the latest.
 */
#include "farm/lookup/UIScreenModeThue.h"

#include <charconv>
#include <limits>

#include "core/net/Config.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/startup/UIMain.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "farm/board/BoardToast.h"
#include "farm/board/UIScreenFarm.h"
#include "farm/lookup/UIItemLandVisit.h"

void UIScreenModeThue::Awake() {
    engine::Wiring(*this)
        .Need("inputX", inputX)
        .Need("inputY", inputY)
        .Need("uiItemlandVisit", uiItemlandVisit)
        .Need("prefabItem", prefabItem)
        .Need("prefabItemEnter", prefabItemEnter)
        .Need("contentList", contentList);
}

void UIScreenModeThue::Show() {
    // The bottom bar folds here once it joins the root.
    if (!isFirstShow) {
        // The flag reads the other way round from its name: it is false until the first showing
        // and true from then on. Without it each showing would add a second full set of cells.
        CreateMap();
        isFirstShow = true;
    }
    UIBaseScreen::Show();
}

void UIScreenModeThue::Hide() {
    // Raising the counter makes a reply still on its way outdated, so it cannot open the land
    // popup after the screen has closed.
    ++asked_;
    UIBaseScreen::Hide();
}

void UIScreenModeThue::CreateMap() {
    if (!prefabItem || !prefabItemEnter || !contentList) return;
    // For the range -16 to 16 this makes 33 * 33 = 1089 cells. The grid fills column by column
    // from the lower left, so x must stay the outer loop and y the inner one.
    for (int x = -Config::MAP; x <= Config::MAP; ++x) {
        for (int y = -Config::MAP; y <= Config::MAP; ++y) {
            const auto& prefab = x == 0 && y == 0 ? *prefabItemEnter : *prefabItem;
            engine::GameObject& cell = engine::Instantiate(prefab, &contentList->gameObject());
            cell.SetActive(true);
            cell.transform().setLocalScale({1, 1, 1});
            // The name is the cell's only record of its coordinates: OnBtnSelect splits it at the
            // comma, so another format here would break selection.
            cell.setName(std::to_string(x) + "," + std::to_string(y));
            if (auto* button = cell.GetComponent<engine::ui::Button>()) {
                // The listener keeps a Ref and tests it on the click, where a captured raw pointer
                // could outlive the button.
                button->onClick.AddListener(
                    *this, [ref = engine::Ref<engine::ui::Button>(button)](UIScreenModeThue& self) {
                        if (ref) self.OnBtnSelect(*ref);
                    });
            }
        }
    }
}

long long UIScreenModeThue::ReadWhole(const std::string& text) {
    if (text.empty() || text == "-") return 0;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Saturating keeps a huge number off the map, where the range checks catch it; returning 0
    // would quietly pick the centre.
    if (error == std::errc::result_out_of_range) {
        return text[0] == '-' ? std::numeric_limits<long long>::min()
                              : std::numeric_limits<long long>::max();
    }
    // The whole text must be a number: "12" gives 12, while "12a", "+5" and " 7" give 0, because
    // from_chars accepts neither a plus sign nor leading spaces.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void UIScreenModeThue::OnBtnSelect(engine::ui::Button& button) {
    const std::string& name = button.gameObject().name();
    const auto comma = name.find(',');
    if (comma == std::string::npos) return;
    const long long x = ReadWhole(name.substr(0, comma));
    const long long y = ReadWhole(name.substr(comma + 1));
    if (x < -Config::MAP || x > Config::MAP || y < -Config::MAP || y > Config::MAP) return;
    RequestLand(x, y);
}

void UIScreenModeThue::OnBtnApply() {
    const long long x = inputX ? ReadWhole(inputX->text()) : 0;
    const long long y = inputY ? ReadWhole(inputY->text()) : 0;
    // Clamping happens only on change events, so the range is checked again before a request goes
    // out.
    if (x < -Config::MAP || x > Config::MAP || y < -Config::MAP || y > Config::MAP) {
        BoardToast::Show(ReplyEnvelope::kErrorTitle, kInputInvalid, UINotice::TypeNotice::Error);
        return;
    }
    RequestLand(x, y);
}

void UIScreenModeThue::Clamp(engine::ui::InputField* field, const char* logName,
                             const std::string& text) {
    const long long value = ReadWhole(text);
    engine::Log::Info(std::string(logName) + std::to_string(value));
    if (!field) return;
    // Setting the text without notifying keeps the correction from calling this handler again.
    // Typing 1 and then 7 makes 17, which becomes 16. Text within range is left alone, so a lone
    // "-" survives until its digits follow.
    if (value < -Config::MAP) field->SetTextWithoutNotify(std::to_string(-Config::MAP));
    if (value > Config::MAP) field->SetTextWithoutNotify(std::to_string(Config::MAP));
}

void UIScreenModeThue::OnChangeX(const std::string& text) {
    Clamp(inputX.get(), "OnChangeX:", text);
}

void UIScreenModeThue::OnChangeY(const std::string& text) {
    Clamp(inputY.get(), "OnChangeY:", text);
}

void UIScreenModeThue::RequestLand(long long x, long long y) {
    // The ticket is captured by value. If cell A takes 4 and cell B then takes 5, a late reply for
    // A finds asked_ at 5 and is dropped, whatever order the replies arrive in.
    const int ticket = ++asked_;
    ResClient::Instance().GetRequest(
        Config::LINK_API + Config::LAND + "/" + std::to_string(x) + "/" + std::to_string(y),
        nullptr,
        engine::WhileAlive(*this, [ticket](UIScreenModeThue& self, const std::string& reply) {
            if (ticket == self.asked_) self.GetLandSuccess(reply);
        }));
}

void UIScreenModeThue::GetLandSuccess(const std::string& reply) {
    const auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    // A reply that does not open leaves the popup as it was.
    if (!opened || !uiItemlandVisit) return;
    uiItemlandVisit->Init(opened->data(), this);
}

void UIScreenModeThue::OnBtnBack() {
    Hide();
    if (UIMain::Instance && UIMain::Instance->uiScreenFarm) UIMain::Instance->uiScreenFarm->Show();
}
