#pragma once
// The prototype launcher's information popup: which game comes first and the drop rates of the
// settings it is shown with; its play button stores them and loads the launcher scene alone.
#include <array>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "gathering/trip/launcher/MiniGameData.h"

class UIPopupInfoMiniGame : public UIBasePopup {
public:
    static constexpr const char* kFishing = "- Câu cá";
    static constexpr const char* kChopping = "- Chặt cây";
    static constexpr const char* kMining = "- Đào vàng";
    static constexpr const char* kDropRateList = "- Câu cá , Chặt cây , Đào vàng";

    engine::Ref<engine::ui::Text> txtMiniGameFirst;
    engine::Ref<engine::ui::Text> txtMiniGameDropRate;
    std::array<engine::Ref<engine::ui::Text>, 5> txtDropRateArr;
    MiniGameData::Settings data;

    using UIBasePopup::Show;
    void Show(const MiniGameData::Settings& settings);
    void SetGameGirst(int indexGame);
    void SetListGameDropRate();
    void SetDropRate(const MiniGameData::Settings& settings);
    void OnBtnPlay();

    std::string typeName() const override { return "UIPopupInfoMiniGame"; }

protected:
    void Awake() override;
};
