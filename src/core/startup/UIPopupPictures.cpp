/*
 * Offers a list of picture files and hands the chosen path, or none, to the caller's callback.
 * Show, Hide and OnRow all reply through Answer, which uses the callback up.
 */
#include "core/startup/UIPopupPictures.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"

void UIPopupPictures::Show(std::vector<std::filesystem::path> pictures, Choose choose) {
    // A list still open from an earlier pick is answered first.
    Answer(std::nullopt);
    pictures_ = std::move(pictures);
    choose_ = std::move(choose);
    for (size_t i = 0; i < rows.size(); ++i) {
        // With 3 pictures and 5 rows, rows 0 to 2 get file names and rows 3 and 4 are hidden;
        // pictures beyond the last row are not listed.
        const bool used = i < pictures_.size();
        if (rows[i]) rows[i]->gameObject().SetActive(used);
        if (used && i < rowLabels.size() && rowLabels[i])
            rowLabels[i]->setText(pictures_[i].filename().string());
    }
    if (txtEmpty) txtEmpty->gameObject().SetActive(pictures_.empty());
    UIBasePopup::Show();
}

void UIPopupPictures::Hide() {
    Answer(std::nullopt);
    UIBasePopup::Hide();
}

void UIPopupPictures::OnRow(size_t index) {
    if (index >= pictures_.size() || index >= rows.size()) return;
    Answer(pictures_[index]);
    UIBasePopup::Hide();
}

void UIPopupPictures::Answer(std::optional<std::filesystem::path> picture) {
    if (!choose_) return;
    // Emptied before the call, so a callback that closes this list again is not answered a second
    // time.
    auto choose = std::move(choose_);
    choose_ = nullptr;
    choose(std::move(picture));
}

UIPopupPictures* UIPopupPictures::Find() {
    return engine::FindObjectOfType<UIPopupPictures>(true);
}

void UIPopupPictures::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("rows", !rows.empty()).Need("txtEmpty", txtEmpty);
}
