#pragma once
// Settings for a whole subtree: its alpha (multiplied into every graphic below, and with the
// groups above), whether its selectables are interactable and whether its graphics take
// pointer events. ignoreParentGroups stops the walk up at this group.
#include "engine/ui/UiBehaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public UiBehaviour {
public:
    CanvasGroup() : UiBehaviour(Kind::CanvasGroup) {}

    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool v);

    // The combined effect of the enabled groups on `object` and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);

    std::string typeName() const override { return "CanvasGroup"; }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();
    static void NotifySubtree(GameObject& object);

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
