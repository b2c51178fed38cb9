#pragma once
// Base of everything that lives in a scene (objects and components): a name, a unique id and a
// liveness record that weak handles (Ref<T>) read, so a destroyed object reads as null instead of
// dangling. Copying an Object copies its name only; the copy gets a fresh identity.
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
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    uint64_t instanceId() const { return id_; }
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
    std::string name_;
    uint64_t id_;
    bool destroying_ = false;
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace engine
