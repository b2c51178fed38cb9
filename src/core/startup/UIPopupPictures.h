#pragma once
// The in-app gallery of a desktop without a file chooser: the newest pictures from the player's
// Pictures, Downloads and home folders, one row each; a tap picks one, closing cancels.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UIBasePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UIPopupPictures : public UIBasePopup {
public:
    using Choose = std::function<void(std::optional<std::filesystem::path> picture)>;
    static constexpr const char* kEmpty =
        "No pictures found in your Pictures, Downloads or home folder.\n"
        "Drop the QR picture on this window instead.";

    // Built by the view, one per row shown.
    std::vector<engine::Ref<engine::ui::Button>> rows;
    std::vector<engine::Ref<engine::ui::Text>> rowLabels;
    engine::Ref<engine::ui::Text> txtEmpty;

    // Lists the first pictures (as many as there are rows); `choose` is answered exactly once.
    void Show(std::vector<std::filesystem::path> pictures, Choose choose);
    // Closing without a pick answers "none".
    void Hide() override;
    void OnRow(size_t index);

    // The list of the loaded "Login" scene, or null.
    static UIPopupPictures* Find();

    std::string typeName() const override { return "UIPopupPictures"; }

protected:
    void Awake() override;

private:
    using UIBasePopup::Show;
    void Answer(std::optional<std::filesystem::path> picture);

    std::vector<std::filesystem::path> pictures_;
    Choose choose_;
};
