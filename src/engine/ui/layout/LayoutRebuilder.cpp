/*
 * Keeps a queue of layout roots that need rebuilding and works it off in rounds, outermost roots
 * first. MarkDirty climbs from a rect to its root and queues that root once; Run takes the queue
 * over, sorts it by depth and hands each live, active root to Rebuild. Rebuild finishes the
 * horizontal axis, measuring then setting, before it starts the vertical one, with Calculate and
 * Control walking the subtree. The root in work is kept in current_, which MarkDirty reads to drop
 * marks that the rebuild itself causes.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {
namespace {

// Rounds of rebuilds one Run makes for marks that arrive while it runs; what is left waits for
// the next layout point, so a layout that keeps marking itself cannot hang the frame.
constexpr int kMaxRounds = 4;

// Looks at the component alone. Whether its object is active is a separate test, which the subtree
// walks make on each child before they descend.
bool Usable(const Component& c) {
    return c.enabled() && !c.isDestroying();
}

// Decides whether MarkDirty may climb through this object: a disabled group or an inactive object
// ends the climb.
bool HasActiveGroup(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const auto& c : o.components()) {
        if (Usable(*c) && dynamic_cast<const ILayoutGroup*>(c.get())) return true;
    }
    return false;
}

// Wider than HasActiveGroup, since a group is also a controller: a lone size fitter counts here
// too.
bool HasActiveController(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const auto& c : o.components()) {
        if (Usable(*c) && dynamic_cast<const ILayoutController*>(c.get())) return true;
    }
    return false;
}

int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        ++depth;
    return depth;
}

// Children first: a parent's needs are built from its children's.
void Calculate(GameObject& o, Axis axis) {
    bool involved = false;
    for (const auto& c : o.components()) {
        if (!Usable(*c)) continue;
        if (dynamic_cast<ILayoutElement*>(c.get()) || dynamic_cast<ILayoutGroup*>(c.get())) {
            involved = true;
            break;
        }
    }
    // A subtree with nothing to measure here is a layout of its own further down.
    if (!involved) return;
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject& child = o.child(i);
        if (child.activeInHierarchy() && RectTransform::Of(child)) Calculate(child, axis);
    }
    // Indexed, with the size read again at each step, because the calls below run component code
    // that may change the component list; a range-for would hold iterators across them.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!Usable(*c)) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(c)) {
            if (axis == Axis::Horizontal) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    }
}

void Set(ILayoutController& controller, Axis axis) {
    if (axis == Axis::Horizontal) {
        controller.SetLayoutHorizontal();
    } else {
        controller.SetLayoutVertical();
    }
}

// Parents first: children are placed in their parent's final rect. On one object the self
// controllers (size fitters) go before the groups that fill the rect they size.
void Control(GameObject& o, Axis axis) {
    bool any = false;
    // Two sweeps over the same components: selfPass 1 runs the self controllers, selfPass 0 the
    // rest.
    for (int selfPass = 1; selfPass >= 0; --selfPass) {
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            if (!Usable(*c)) continue;
            auto* controller = dynamic_cast<ILayoutController*>(c);
            if (!controller) continue;
            bool isSelf = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            if (isSelf != (selfPass == 1)) continue;
            any = true;
            Set(*controller, axis);
        }
    }
    // An object without a usable controller ends the walk, so a layout below it is not set here
    // and needs a mark of its own.
    if (!any) return;
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject& child = o.child(i);
        if (child.activeInHierarchy() && RectTransform::Of(child)) Control(child, axis);
    }
}

}  // namespace

LayoutRebuilder::LayoutRebuilder(Engine& engine) : engine_(engine) {
    engine_.service<UiSystem>().AddLayoutPass(this);
}

LayoutRebuilder::~LayoutRebuilder() {
    // Uses findService, which can give null, so that teardown does not depend on the UiSystem
    // still being there.
    if (auto* ui = engine_.findService<UiSystem>()) ui->RemoveLayoutPass(this);
}

LayoutRebuilder& LayoutRebuilder::Current() {
    return Engine::Current().service<LayoutRebuilder>();
}

LayoutRebuilder* LayoutRebuilder::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findService<LayoutRebuilder>() : nullptr;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    Current().MarkDirty(rect);
}

// Bypasses the queue: an entry already waiting for this rect stays there and is rebuilt again by
// the next Run.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (rect.isDestroying()) return;
    Current().Rebuild(rect);
}

void LayoutRebuilder::MarkDirty(RectTransform& rect) {
    GameObject& self = rect.gameObject();
    if (rect.isDestroying() || self.isDestroying()) return;
    RectTransform* root = &rect;
    // With a text inside group A, A inside group B and B under a plain object, the climb ends at
    // B, and B is queued.
    for (GameObject* p = self.parent(); p && HasActiveGroup(*p); p = p->parent()) {
        RectTransform* parentRect = RectTransform::Of(*p);
        if (!parentRect) break;
        root = parentRect;
    }
    // Nothing was climbed and the rect controls no layout, so there is nothing to rebuild.
    if (root == &rect && !HasActiveController(self)) return;
    if (root == current_) return;
    for (const Entry& e : queue_) {
        if (e.rect.get() == root) return;
    }
    // The depth is the one at the time of the mark; moving the object afterwards does not update
    // it.
    queue_.push_back({Ref<RectTransform>(root), Depth(root->gameObject())});
}

void LayoutRebuilder::Run() {
    // A Run called from inside a rebuild returns at once; the marks it would have handled stay
    // queued for the outer Run's next round.
    if (running_) return;
    // Must come before the empty test, since it can add the first mark.
    WatchGroups();
    if (queue_.empty()) return;
    running_ = true;
    for (int round = 0; round < kMaxRounds && !queue_.empty(); ++round) {
        // working_ is empty here, so the swap leaves queue_ empty to collect marks made during
        // this round while the loop below walks a list that no longer changes.
        working_.swap(queue_);
        // Outer layouts go first because they can resize the rects that deeper roots are laid out
        // in. Equal depths keep the order of their marks.
        std::stable_sort(working_.begin(), working_.end(),
                         [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
        for (size_t i = 0; i < working_.size(); ++i) {
            RectTransform* rect = working_[i].rect.get();
            // The rect may have gone since it was marked, and the mark of an inactive root is
            // dropped.
            if (rect && rect->gameObject().activeInHierarchy()) Rebuild(*rect);
        }
        working_.clear();
    }
    running_ = false;
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    ++rebuilds_;
    // Saved and restored because ForceRebuildLayoutImmediate can be called during a rebuild. While
    // the inner root is current, a mark on the outer one is queued instead of dropped.
    const RectTransform* outer = current_;
    current_ = &root;
    GameObject& o = root.gameObject();
    Calculate(o, Axis::Horizontal);
    Control(o, Axis::Horizontal);
    Calculate(o, Axis::Vertical);
    Control(o, Axis::Vertical);
    current_ = outer;
}

void LayoutRebuilder::Register(LayoutGroup& group) {
    if (std::find(groups_.begin(), groups_.end(), &group) == groups_.end()) {
        groups_.push_back(&group);
        // Takes the present state as the baseline, so registering alone does not count as a change
        // at the next Run.
        group.watchedKey_.value = group.ActiveChildrenKey();
    }
}

// groups_ holds plain pointers, so a group has to be removed before it is destroyed. Removing one
// that is not listed does nothing.
void LayoutRebuilder::Unregister(LayoutGroup& group) {
    std::erase(groups_, &group);
}

void LayoutRebuilder::WatchGroups() {
    for (size_t i = 0; i < groups_.size(); ++i) {
        LayoutGroup& group = *groups_[i];
        uint64_t key = group.ActiveChildrenKey();
        if (key == group.watchedKey_.value) continue;
        // Stored before the mark, so one change of the active children marks the group once and
        // not on each later Run.
        group.watchedKey_.value = key;
        group.SetDirty();
    }
}

}  // namespace engine::ui
