/*
 * Gives an object, copies included, a new id and control record, whose pointer the destructor
 * nulls for Refs.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint32_t> nextObjectId{1};
}

Object::Object() : control_(std::make_shared<ObjectControl>()), id_(nextObjectId++) {
    control_->object = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    control_->object = nullptr;
}

}  // namespace engine
