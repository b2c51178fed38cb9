/*
 * Shows a settings map and keeps a copy of it, so that the play button can store the same settings
 * later. The labels print the setting texts as they are; only the first game is parsed for
 * display, and the rates become integers when OnBtnPlay stores them.
 */
#include "gathering/trip/launcher/UIPopupInfoMiniGame.h"

#include "engine/core/Engine.h"
#include "engine/scene/Wiring.h"
#include "gathering/trip/launcher/MiniGameController.h"

namespace {

std::string Value(const MiniGameData::Settings& settings, const char* key) {
    auto it = settings.find(key);
    return it == settings.end() ? std::string() : it->second;
}

}  // namespace

void UIPopupInfoMiniGame::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("txtMiniGameFirst", txtMiniGameFirst)
        .Need("txtMiniGameDropRate", txtMiniGameDropRate);
    for (const auto& text : txtDropRateArr)
        engine::Wiring(*this).Need("txtDropRateArr", text);
}

void UIPopupInfoMiniGame::Show(const MiniGameData::Settings& settings) {
    data = settings;
    UIBasePopup::Show();
    std::int32_t first = -1;
    // A text that is no integer, or a number outside 0 to 2, leaves the label's text as it was.
    if (MiniGameData::ParseInt(Value(data, "minigameFirst"), first)) SetGameGirst(first);
    SetListGameDropRate();
    SetDropRate(data);
}

void UIPopupInfoMiniGame::SetGameGirst(int indexGame) {
    if (!txtMiniGameFirst) return;
    switch (indexGame) {
        case 0:
            txtMiniGameFirst->setText(kFishing);
            break;
        case 1:
            txtMiniGameFirst->setText(kChopping);
            break;
        case 2:
            txtMiniGameFirst->setText(kMining);
            break;
        default:
            break;
    }
}

void UIPopupInfoMiniGame::SetListGameDropRate() {
    if (txtMiniGameDropRate) txtMiniGameDropRate->setText(kDropRateList);
}

void UIPopupInfoMiniGame::SetDropRate(const MiniGameData::Settings& settings) {
    // Row i fills txtDropRateArr[i], so this order must match the labels'. A "ratioGathering" of
    // 40 makes the second row "- Chặt cây : 40%"; a missing key leaves just the prefix and the
    // percent sign.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kRates = {{
        {"- Câu cá : ", "ratioFishing"},
        {"- Chặt cây : ", "ratioGathering"},
        {"- Đào vàng : ", "ratioMining"},
        {"- Event Monster : ", "ratioEventMonster"},
        {"- Event Xấu : ", "ratioEventBad"},
    }};
    for (std::size_t i = 0; i < kRates.size(); ++i) {
        if (txtDropRateArr[i])
            txtDropRateArr[i]->setText(kRates[i].first + Value(settings, kRates[i].second) + "%");
    }
}

void UIPopupInfoMiniGame::OnBtnPlay() {
    // Stored first, because the launcher's controller reads MiniGame when it starts.
    MiniGameData::InitData(data);
    engine::Engine::Current().scenes().LoadScene(MiniGameController::kSceneName);
}
