#include "engine/scene/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextObjectId{1};
}

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextObjectId++), control_(std::make_shared<ObjectControl>()) {
    control_->object = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    control_->object = nullptr;
}

}  // namespace engine
