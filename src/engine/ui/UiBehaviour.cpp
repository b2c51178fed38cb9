/*
 * Finds the object's RectTransform by a checked cast, which gives null for other transforms.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* UiBehaviour::rectTransformOrNull() const {
    return dynamic_cast<RectTransform*>(&transform());
}

}  // namespace engine::ui
