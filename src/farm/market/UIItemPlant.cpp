/*
 * Fills one row from a plant or mother-tree offer. Init copies the offer, picks the picture's
 * source by tab, hides the stats that tab does not use, then writes the texts and starts the price
 * and grow routines. The box opens at once for a built-in picture and from the download's callback
 * for any other. Stat values and labels are matched by position alone, so StatTexts and UpdateAtk
 * must keep the same order.
 */
#include "farm/market/UIItemPlant.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/foundation/Helper.h"
#include "core/net/ReplyEnvelope.h"
#include "core/resources/ResourcesController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/market/OfferRow.h"

namespace {

// Hides the label's parent instead of the label, so whatever else sits under that parent
// disappears with the text.
void HideParent(const engine::Ref<engine::ui::Text>& label) {
    if (!label) return;
    if (auto* parent = label->gameObject().transform().parent())
        parent->gameObject().SetActive(false);
}

}  // namespace

void UIItemPlant::Awake() {
    rect = gameObject().GetComponent<engine::ui::RectTransform>();
    engine::Wiring(*this)
        .Need("cvGroupPlant", cvGroupPlant)
        .Need("boxPlant", boxPlant)
        .Need("contentAtk", contentAtk)
        .Need("txtAtk", txtAtk)
        .Need("txtAtk_Hp", txtAtk_Hp)
        .Need("txtMagic", txtMagic)
        .Need("txtPure", txtPure)
        .Need("txtDef", txtDef)
        .Need("txtHp", txtHp)
        .Need("txtId", txtId)
        .Need("txtLe", txtLe)
        .Need("txtPrice", txtPrice)
        .Need("txtTime", txtTime)
        .Need("imgType", imgType)
        .Need("imgPlant", imgPlant)
        .Need("imgRarity", imgRarity);
}

std::string UIItemPlant::PictureName(const std::string& iconUrl) {
    const auto slash = iconUrl.rfind('/');
    std::string name = slash == std::string::npos ? iconUrl : iconUrl.substr(slash + 1);
    // With no dot, find gives npos and substr keeps the whole name. "x/oak.v2.png" gives "oak",
    // cut at the first dot and not the last.
    return name.substr(0, name.find('.'));
}

// Both tweens start together and last equally long; each target is tested alone, so one still runs
// when the other is missing.
void UIItemPlant::OpenBox() {
    if (cvGroupPlant)
        engine::Tweens::Fade(*cvGroupPlant, 1, kOpenTime).SetEase(engine::Ease::OutCirc);
    if (boxPlant) engine::Tweens::ScaleY(*boxPlant, 1, kOpenTime).SetEase(engine::Ease::OutBack);
}

// The callback goes through WhileAlive because a tab change destroys the rows while a download may
// still be running. Without imgPlant nothing is requested, and the box is not opened from here.
void UIItemPlant::Download(const std::string& url) {
    if (!imgPlant) return;
    StartRoutine(ResourcesController::Instance().DownloadImage(
        url, imgPlant, engine::WhileAlive(*this, &UIItemPlant::OpenBox)));
}

void UIItemPlant::Init(int rowIndex, int tab, const nlohmann::ordered_json& offer) {
    data = offer.is_object() ? offer : nlohmann::ordered_json::object();
    index = rowIndex;
    auto& registry = ResourcesController::Instance();
    const std::string iconUrl = ReplyEnvelope::Text(data, "iconUrl");
    if (tab == 2) {
        auto picture = registry.GetMotherTree(PictureName(iconUrl));
        if (picture && imgPlant) {
            imgPlant->setSprite(picture);
            imgPlant->transform().setLocalScale({1, 1, 1});
            // Comes after setSprite, because the native size is that of the sprite in place.
            imgPlant->SetNativeSize();
            OpenBox();
        } else if (imgPlant) {
            // A mother tree without a built-in picture is the one case that shrinks the image: its
            // download shows at a fifth of the scale, while a plant's download shows at full
            // scale.
            imgPlant->transform().setLocalScale(
                {kUnknownPictureScale, kUnknownPictureScale, kUnknownPictureScale});
            Download(iconUrl);
        }
        // This tab keeps atk, def and hp; the other branch keeps atk and the three damage labels
        // hidden here. Nothing in this class shows a parent again, so a row serves one kind of
        // offer.
        HideParent(txtAtk_Hp);
        HideParent(txtMagic);
        HideParent(txtPure);
    } else {
        if (imgPlant) imgPlant->transform().setLocalScale({1, 1, 1});
        Download(iconUrl);
        HideParent(txtDef);
        HideParent(txtHp);
    }
    // Both references point into data or at the shared empty object, so data must not be replaced
    // while they are in use. A missing config simply leads to empty stats.
    const auto& config = OfferRow::Object(data, "config");
    const auto& stats = OfferRow::Object(config, "stats");
    if (imgType) imgType->setSprite(registry.GetSpriteType(ReplyEnvelope::Text(stats, "type")));
    if (imgRarity) imgRarity->setSprite(registry.GetSpriteRarity(OfferRow::Number(data, "id")));
    if (txtId) txtId->setText(ReplyEnvelope::Text(data, "id"));
    if (txtLe) txtLe->setText(LeText(data));
    if (txtTime) txtTime->setText(Helper::FormatTime(OfferRow::Number(data, "timeSell")));
    UpdateAtk(data);
    StartRoutine(OfferRow::ShowNextFrame(txtPrice, OfferRow::PriceText(data)));
    StartRoutine(OfferRow::Grow(rect, index));
}

std::string UIItemPlant::LeText(const nlohmann::ordered_json& offer) {
    const auto& farm = OfferRow::Object(OfferRow::Object(offer, "config"), "farm");
    // The slash is only text, nothing is divided: le 250 and hours 48 read "250/48 Hour".
    return ReplyEnvelope::Text(farm, "le") + "/" + ReplyEnvelope::Text(farm, "hours") + " Hour";
}

std::array<std::string, 6> UIItemPlant::StatTexts(const nlohmann::ordered_json& offer) {
    const auto& stats = OfferRow::Object(OfferRow::Object(offer, "config"), "stats");
    // The order must match the labels array in UpdateAtk; a key moved here alone would put its
    // value under another stat's label.
    static constexpr std::array kKeys = {"damagePhysics", "damageHpLoss", "damageMagic",
                                         "damagePure",    "defPhysics",   "hp"};
    std::array<std::string, 6> values;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        values[i] = ReplyEnvelope::Text(stats, kKeys[i]);
    return values;
}

float UIItemPlant::StatsX(const std::array<std::string, 6>& stats) {
    std::size_t longest = 0;
    for (const auto& text : stats)
        longest = std::max(longest, text.size());
    // Longer texts push the row further left: a longest text of three characters gives 328 - 25 *
    // 3 = 253. All six texts count, also those whose label Init has hidden.
    return kStatsRight - kStatsPerChar * static_cast<float>(longest);
}

void UIItemPlant::UpdateAtk(const nlohmann::ordered_json& offer) {
    const auto values = StatTexts(offer);
    if (contentAtk) {
        const auto at = contentAtk->anchoredPosition();
        // Only x depends on the stats; y is written back as it was read.
        contentAtk->setAnchoredPosition({StatsX(values), at.y});
    }
    const std::array labels = {txtAtk, txtAtk_Hp, txtMagic, txtPure, txtDef, txtHp};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) labels[i]->setText(values[i]);
    }
}
