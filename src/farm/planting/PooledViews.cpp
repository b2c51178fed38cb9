/*
 * Keeps a list of the views taken per template, keyed by the template's address, so that one kind
 * of card can be returned without touching the others.
 */
#include "farm/planting/PooledViews.h"

#include "core/effects/SmartPool.h"

using Module::Vrk::Pattern::SmartPool;

engine::GameObject* PooledViews::Take(engine::GameObject& prefab, engine::GameObject& parent) {
    engine::GameObject* view = SmartPool::Spawn(prefab, {});
    // Nothing is recorded when the pool gives no view, so CountOut does not rise.
    if (!view) return nullptr;
    view->SetParent(&parent, false);
    view->SetAsLastSibling();
    view->transform().setLocalScale({1, 1, 1});
    out_[&prefab].emplace_back(*view);
    return view;
}

void PooledViews::ReturnAll(const engine::GameObject& prefab) {
    auto found = out_.find(&prefab);
    if (found == out_.end()) return;
    // Views destroyed in the meantime are skipped.
    for (auto& view : found->second)
        if (view && !view->isDestroying()) SmartPool::Despawn(*view);
    found->second.clear();
}

int PooledViews::CountOut(const engine::GameObject& prefab) const {
    auto found = out_.find(&prefab);
    return found == out_.end() ? 0 : static_cast<int>(found->second.size());
}
