/*
 * Lays out a page selector in a 600 by 110 strip: back arrow, editable page number, total and next
 * arrow. The objects are made first, then the page component is attached while the strip is
 * inactive and gets its four references before activation.
 */
#include "core/ui/UIPage.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"

namespace AppViews {

using namespace engine::ui;

UIPage& BuildPager(GameObject& parent, float x, float y) {
    GameObject& pager = Place(parent, "UIPage", x, y, 600, 110);

    GameObject& back = Place(pager, "Back", 0, 0, 110, 110);
    auto& backImage = AddSprite(back, AppLook::kArrowBack);
    auto& backButton = back.AddComponent<Button>();
    backButton.setTargetGraphic(&backImage);
    // Moves the pivot from the top-left corner to the centre, so the anchored position goes from
    // (0, 0) to (55, -55) while the arrow stays in place.
    AddPressFeedback(backButton);

    GameObject& field = Place(pager, "NumPage", 150, 0, 170, 110);
    AddSprite(field, AppLook::kPageField);
    GameObject& fieldText = Stretch(field, "Text", 16, 8, 16, 8);
    auto& numText =
        AddLabel(fieldText, "1", 48, AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    auto& input = field.AddComponent<InputField>();
    input.setTextComponent(&numText);
    input.setContentType(ContentType::IntegerNumber);
    // Four characters allow page numbers up to 9999.
    input.setCharacterLimit(4);

    GameObject& total = Place(pager, "TotalPage", 330, 0, 130, 110);
    auto& totalText = AddLabel(total, "/1", 48, AppLook::kInk, TextAnchor::MiddleLeft, true);

    GameObject& next = Place(pager, "Next", 490, 0, 110, 110);
    auto& nextImage = AddSprite(next, AppLook::kArrowNext);
    auto& nextButton = next.AddComponent<Button>();
    nextButton.setTargetGraphic(&nextImage);
    AddPressFeedback(nextButton);

    // Wired before it wakes, which checks the wiring.
    pager.SetActive(false);
    auto& page = pager.AddComponent<UIPage>();
    page.txtNumPage = &input;
    page.txtTotalPage = &totalText;
    page.imgBack = &backImage;
    page.imgNext = &nextImage;
    pager.SetActive(true);
    return page;
}

}  // namespace AppViews
