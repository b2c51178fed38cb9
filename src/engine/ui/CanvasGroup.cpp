/*
 * Works in two directions: a change of interactability, parent handling or enabled state is pushed
 * down to the UI components below, while the combined effect is computed on demand by climbing the
 * parents. EffectOn caches nothing, so a new alpha or raycast setting shows in its next call
 * without a notification.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

void CanvasGroup::NotifySubtree(GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* ui = dynamic_cast<UiBehaviour*>(c.get())) {
            Engine::SafeCall([&] { ui->OnCanvasGroupChanged(); },
                             ui->typeName() + ".OnCanvasGroupChanged");
        }
    }
    for (int i = 0; i < object.childCount(); ++i)
        NotifySubtree(object.child(i));
}

void CanvasGroup::setAlpha(float a) {
    a = std::clamp(a, 0.f, 1.f);
    if (a == alpha_) return;
    alpha_ = a;
}

void CanvasGroup::setInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    Changed();
}

void CanvasGroup::setBlocksRaycasts(bool v) {
    blocksRaycasts_ = v;
}

void CanvasGroup::setIgnoreParentGroups(bool v) {
    if (v == ignoreParentGroups_) return;
    ignoreParentGroups_ = v;
    Changed();
}

void CanvasGroup::Changed() {
    NotifySubtree(gameObject());
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect e;
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->isDestroying()) continue;
            // Groups of alpha 0.5 and 0.4 combine to 0.2, while one false flag anywhere on the way
            // decides for the whole chain.
            e.alpha *= g->alpha_;
            e.interactable = e.interactable && g->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
            stop = stop || g->ignoreParentGroups_;
        }
        // Tested after the whole component list, so the group that ignores its parents still
        // contributes its own values.
        if (stop) break;
    }
    return e;
}

}  // namespace engine::ui
