/*
 * Logs each missing reference as its own error and returns the checker, so a chain of checks
 * continues past the first gap.
 */
#include "engine/scene/Wiring.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

Wiring& Wiring::Need(std::string_view field, bool present) {
    if (present) return *this;
    complete_ = false;
    Log::Error(component_.typeName() + " on \"" + component_.name() + "\": " + std::string(field) +
               " " + std::string(kNotWired));
    return *this;
}

}  // namespace engine
