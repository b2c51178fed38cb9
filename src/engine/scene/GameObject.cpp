/*
 * Builds, rearranges, clones and frees the tree of scene objects. Ownership sits in vectors of
 * unique_ptr, a parent's children_ or a scene's roots_, so a move takes the pointer out with
 * DetachFromParent and puts it into another vector. Parent and scene links are put right before
 * lifecycle calls and notifications run, because those run component code that may look at the
 * tree or change it. components_ and copiers_ are parallel arrays with the transform in slot 0,
 * and cloning depends on both facts.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentLifecycle.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, Copier copier)
    : name_(std::move(name)) {
    // The raw pointer is read before the move empties `transform`. Pushing the transform and its
    // copier first gives both slot 0.
    transform_ = transform.get();
    transform_->owner_ = this;
    components_.push_back(std::move(transform));
    copiers_.push_back(copier);
}

GameObject::~GameObject() {
    // Children first, then components, so that nothing outlives what it points at.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::CreateWithTransform(std::string name, GameObject* parent,
                                            std::unique_ptr<Transform> transform, Copier copier) {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<GameObject> object(
        new GameObject(std::move(name), std::move(transform), copier));
    GameObject& ref = *object;
    if (parent) {
        parent->AdoptChild(std::move(object), parent->childCount());
    } else {
        Scene& scene = Engine::Current().scenes().sceneForNewObjects();
        ref.SetScene(&scene);
        scene.roots_.push_back(std::move(object));
    }
    // A new object starts with activeInHierarchy_ false. Its effective state is worked out only
    // once parent and scene are set, so callbacks find it already in place.
    ComponentLifecycle::RefreshHierarchy(ref);
    if (parent) parent->NotifyChildrenChanged();
    return ref;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ComponentLifecycle::RefreshHierarchy(*this);
}

// Returns a snapshot, so a caller may reparent or reorder children while looping over it. The
// pointers do not own anything.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& child : children_)
        out.push_back(child.get());
    return out;
}

// Each object stores its own scene pointer, so the whole subtree is rewritten. The version rises
// once per object, by 3 for a parent with two leaf children; caches should test for a difference,
// not for a step of one.
void GameObject::SetScene(Scene* scene) {
    ++hierarchyVersion_;
    scene_ = scene;
    for (auto& child : children_)
        child->SetScene(scene);
}

// Hands ownership to the caller: dropping the result frees the object. parent_ and scene_ keep
// their old values, so the caller must set them when it places the object again. An object without
// a parent needs a scene here. The result is null if the owning list does not hold the object.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    ++hierarchyVersion_;
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& o) { return o.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

// Only links the child in; notifying and refreshing activity are left to the caller. The clamp
// allows childCount() itself, which appends: with 3 children, index 7 becomes 3.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->SetScene(scene_);
    index = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + index, std::move(child));
}

// An object does not count as its own child, which is why SetParent tests for that case
// separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (auto* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would leave the objects owning each other, cut off from any scene, and walks up
    // through parent_ would not end.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + name() + "' cannot become a child of itself or its descendant");
        return;
    }
    // World values have to be read while the old parent is still linked, since the move changes
    // what the local values are relative to.
    Vec3 worldPosition = transform_->position();
    Vec3 worldRotation = transform_->eulerAngles();
    Vec3 worldScale = transform_->lossyScale();

    GameObject* oldParent = parent_;
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    if (parent) {
        parent->AdoptChild(std::move(self), parent->childCount());
    } else {
        parent_ = nullptr;
        // Detaching left scene_ untouched, so the object becomes a root of the scene it was
        // already in.
        Scene* scene = scene_ ? scene_ : &Engine::Current().scenes().sceneForNewObjects();
        SetScene(scene);
        scene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_->setPosition(worldPosition);
        transform_->setEulerAngles(worldRotation);
        // Local scale is world scale divided by the new parent's, per axis: 6 under a parent of 2
        // gives 3. On an axis where the parent's scale is 0, the world value is used as the local
        // one.
        Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->setLocalScale({safeDiv(worldScale.x, parentScale.x),
                                   safeDiv(worldScale.y, parentScale.y),
                                   safeDiv(worldScale.z, parentScale.z)});
    }
    // The callbacks below may free this object. The Ref then reads null and the refresh, which
    // would touch freed memory, is skipped.
    Ref<GameObject> alive(this);
    NotifyParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    if (alive) ComponentLifecycle::RefreshHierarchy(*this);
}

// A linear scan of the owning list; -1 means the list does not hold this object.
int GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    if (current < 0) return;
    // The list holds at least this object, so the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    ++hierarchyVersion_;
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    // `index` is the place in the final order, so it needs no correction after the erase. Moving A
    // to 2 in A B C D leaves B C D, then gives B C A D.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    if (parent_) parent_->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// Takes one name per round and goes down into the first match without backtracking: with two
// children "a" where only the second has a "b", "a/b" gives null. A trailing slash changes
// nothing, and an empty path gives null, not this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (auto& child : node->children_) {
            if (child->name() == part && !child->isDestroying()) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
GameObject* GameObject::FindInDescendants(std::string_view name) const {
    for (auto& child : children_) {
        if (child->name() == name && !child->isDestroying()) return child.get();
        if (auto* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, Copier copier) {
    // The component lives on the heap, so this reference stays good after the move and even if
    // callbacks attach more components and the vector grows.
    Component& c = *component;
    // The owner is set and the component stored before Attached runs, so Awake and OnEnable can
    // reach the object and its other components.
    c.owner_ = this;
    components_.push_back(std::move(component));
    copiers_.push_back(copier);
    ComponentLifecycle::Attached(c);
}

void GameObject::RemoveComponent(Component& component) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() != &component) continue;
        // Keeps the component alive until both arrays are shortened at the same index; its
        // destructor then runs on return, against a consistent object. Lifecycle callbacks are not
        // run here, so TearDown must come first.
        auto doomed = std::move(components_[i]);
        components_.erase(components_.begin() + static_cast<long>(i));
        copiers_.erase(copiers_.begin() + static_cast<long>(i));
        return;
    }
}

void GameObject::NotifyChildrenChanged() {
    // Loops by index because a callback may attach components and reallocate the vector. Those
    // added on the way are notified too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        Engine::SafeCallLazy(
            [&] { c.OnChildrenChanged(); },
            [&] { return c.typeName() + ".OnChildrenChanged of '" + name() + "'"; });
    }
}

void GameObject::NotifyParentChanged() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        Engine::SafeCallLazy([&] { c.OnParentChanged(); },
                             [&] { return c.typeName() + ".OnParentChanged of '" + name() + "'"; });
    }
}

void GameObject::Destroy() {
    Engine::Current().QueueDestroy(*this);
}

// --- cloning ---

namespace {

// Collects the address of each Ref made by copy or move during a clone. A Ref that dies meanwhile,
// such as a temporary, takes itself out again, so no dangling address is left for the remapping.
struct CloneContextImpl final : detail::CloneContext {
    std::vector<RefBase*> refs;
    void Register(RefBase* ref) override { refs.push_back(ref); }
    void Unregister(RefBase* ref) override {
        auto it = std::find(refs.rbegin(), refs.rend(), ref);
        // Converts the reverse iterator to a forward one at the same element: in A B C, with `it`
        // at B, next(it) is at A and its base() is B.
        if (it != refs.rend()) refs.erase(std::next(it).base());
    }
};

// An upper bound for the clone map, as cloning may skip some entries. An object with a transform
// and two other components plus a bare child counts 4 + 2 = 6.
size_t CountObjects(const GameObject& object) {
    size_t count = 1 + object.components().size();
    for (int i = 0; i < object.childCount(); ++i)
        count += CountObjects(object.child(i));
    return count;
}

}  // namespace

namespace detail {
// Returns the slot by reference so that Instantiate can swap it. It is null outside a clone, so
// ordinary Ref copies register nowhere, and clones on other threads do not mix.
CloneContext*& CurrentCloneContext() {
    thread_local CloneContext* context = nullptr;
    return context;
}
}  // namespace detail

// Copies the structure only: no scene is set and no lifecycle callback runs. Each copied object
// and component is recorded in `map` as source and copy, which Instantiate needs to remap Refs.
std::unique_ptr<GameObject> GameObject::CloneTree(
    const GameObject& source, std::vector<std::pair<const Object*, Object*>>& map) {
    // This copier was made for the concrete transform type, so a subclass such as a UI transform
    // is copied as itself.
    Copier transformCopier = source.copiers_.front();
    std::unique_ptr<Component> transformCopy =
        transformCopier ? transformCopier(*source.transform_)
                        : std::make_unique<Transform>(*source.transform_);
    std::unique_ptr<Transform> transform(static_cast<Transform*>(transformCopy.release()));
    std::unique_ptr<GameObject> copy(
        new GameObject(source.name(), std::move(transform), transformCopier));
    copy->activeSelf_ = source.activeSelf_;
    copy->tag = source.tag;
    map.emplace_back(&source, copy.get());
    map.emplace_back(source.transform_, copy->transform_);
    copy->components_.reserve(source.components_.size());
    copy->copiers_.reserve(source.copiers_.size());
    copy->children_.reserve(source.children_.size());

    // Starts at 1 because the constructor has already put the copied transform into slot 0.
    for (size_t i = 1; i < source.components_.size(); ++i) {
        const Component& component = *source.components_[i];
        if (component.isDestroying()) continue;
        Copier copier = source.copiers_[i];
        if (!copier) {
            Log::Error("Instantiate: " + component.typeName() + " on '" + source.name() +
                       "' cannot be copied; the copy goes without it");
            continue;
        }
        std::unique_ptr<Component> c = copier(component);
        c->owner_ = copy.get();
        map.emplace_back(&component, c.get());
        copy->components_.push_back(std::move(c));
        copy->copiers_.push_back(copier);
    }
    for (auto& child : source.children_) {
        if (child->isDestroying()) continue;
        auto childCopy = CloneTree(*child, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    CloneContextImpl context;
    // The previous context is kept and put back, also on an exception, so a clone started inside
    // another one leaves the outer collection intact.
    detail::CloneContext* previous = std::exchange(detail::CurrentCloneContext(), &context);
    // One entry per object and component of the tree; sized up front, as maps copy thousands.
    std::vector<std::pair<const Object*, Object*>> map;
    map.reserve(CountObjects(original));
    context.refs.reserve(map.capacity());
    std::unique_ptr<GameObject> copy;
    try {
        copy = GameObject::CloneTree(original, map);
    } catch (...) {
        detail::CurrentCloneContext() = previous;
        throw;
    }
    detail::CurrentCloneContext() = previous;

    // Sorted by source address, so each Ref finds its target by binary search instead of a scan.
    std::sort(map.begin(), map.end());
    for (RefBase* ref : context.refs) {
        const Object* target = ref->object();
        auto it =
            std::lower_bound(map.begin(), map.end(), target,
                             [](const auto& entry, const Object* t) { return entry.first < t; });
        // Null Refs and targets outside the cloned tree have no entry and stay as they were.
        if (it != map.end() && it->first == target) ref->retarget(it->second);
    }

    Vec3 worldPosition = original.transform().position();
    GameObject& ref = *copy;
    if (parent) {
        parent->AdoptChild(std::move(copy), parent->childCount());
    } else {
        Scene& scene = Engine::Current().scenes().sceneForNewObjects();
        ref.SetScene(&scene);
        scene.roots_.push_back(std::move(copy));
    }
    // Only the position is carried over; rotation and scale remain the copied local values, unlike
    // in SetParent.
    if (worldPositionStays) ref.transform().setPosition(worldPosition);
    // Runs after remapping and placement, so Awake in the copy already sees Refs to its own tree.
    ComponentLifecycle::RefreshHierarchy(ref);
    if (parent) parent->NotifyChildrenChanged();
    return ref;
}

// --- destruction ---

void Destroy(GameObject* object) {
    if (object) Engine::Current().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component) return;
    // transform() dereferences its pointer unchecked, so an object may not lose its transform
    // while it lives.
    if (dynamic_cast<Transform*>(component) == &component->gameObject().transform()) {
        Log::Error("Destroy: the transform of '" + component->gameObject().name() +
                   "' cannot be destroyed; destroy the object instead");
        return;
    }
    Engine::Current().QueueDestroy(*component);
}

void Destroy(GameObject* object, double seconds) {
    if (object) Engine::Current().QueueDestroy(*object, seconds);
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    Ref<GameObject> alive(object);
    // Callbacks run while the object is still linked in, and may themselves free it, hence the
    // check after. The parent is read only afterwards, in case they moved the object.
    ComponentLifecycle::TearDown(*object);
    if (!alive) return;
    GameObject* parent = object->parent_;
    bool parentAlive = parent && !parent->isDestroying();
    std::unique_ptr<GameObject> doomed = object->DetachFromParent();
    // Freed before the parent is told, so the parent's callbacks no longer find the child. A
    // parent that is itself being destroyed is not told.
    doomed.reset();
    if (parentAlive) parent->NotifyChildrenChanged();
}

void DestroyImmediate(Component* component) {
    if (!component) return;
    // Unlike the deferred Destroy, which refuses a transform, this takes the whole object with it.
    if (component == &component->gameObject().transform()) {
        DestroyImmediate(&component->gameObject());
        return;
    }
    Ref<Component> alive(component);
    ComponentLifecycle::TearDown(*component);
    if (alive) component->gameObject().RemoveComponent(*component);
}

}  // namespace engine
