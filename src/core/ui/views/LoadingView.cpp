#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/Spinner.h"
#include "core/ui/views/UiParts.h"

namespace AppViews {

using namespace engine::ui;

// Over everything: a dim layer that takes every tap while a request runs, and a small card
// with a turning ring of leaves.
GameObject& BuildLoadingOverlay(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "Loading");
    root.SetActive(false);
    AddColor(root, AppLook::kDim.WithAlpha(0.35f));
    GameObject& card = Centered(root, "Card", 300, 300);
    AddSprite(card, AppLook::kLoadingCard);
    GameObject& spinner = Centered(card, "Spinner", 200, 200, {0, 4});
    AddSprite(spinner, AppLook::kLoadingSpinner).raycastTarget = false;
    spinner.AddComponent<Spinner>();
    return root;
}

}  // namespace AppViews
