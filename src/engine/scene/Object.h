#pragma once
// Base of everything that lives in a scene (objects and components): a unique id and a liveness
// record that weak handles (Ref<T>) read, so a destroyed object reads as null instead of dangling.
// A copy gets a fresh identity. Kept small: components are walked every frame.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; `object` turns null when the object is freed.
struct ObjectControl {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t instanceId() const { return id_; }
    // True once Destroy was called (the object is freed at the end of the frame).
    bool isDestroying() const { return destroying_; }

    const std::shared_ptr<ObjectControl>& control() const { return control_; }

protected:
    void markDestroying() { destroying_ = true; }
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Engine;

private:
    std::shared_ptr<ObjectControl> control_;
    uint32_t id_;
    bool destroying_ = false;
};

}  // namespace engine
