#include "engine/world/WorldSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawable.h"

namespace engine {
namespace {

// Sibling indices from the scene root down to the object, prefixed by the scene's place among
// the loaded ones: comparing two such paths gives hierarchy order.
void HierarchyPath(const GameObject& object, const std::vector<Scene*>& scenes,
                   std::vector<int>& path) {
    path.clear();
    for (const GameObject* o = &object; o; o = o->parent())
        path.push_back(o->siblingIndex());
    int sceneIndex = -1;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i] == object.scene()) sceneIndex = static_cast<int>(i);
    }
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
}

}  // namespace

WorldSystem::WorldSystem(Engine& engine) : engine_(engine) {
    hooks_.push_back(engine_.AddHook(
        FramePhase::Render, [this] { Draw(SortingLayer::Default); }, kDrawOrder));
    hooks_.push_back(engine_.AddHook(
        FramePhase::Render, [this] { Draw(SortingLayer::AboveUi); }, kAboveUiDrawOrder));
}

WorldSystem::~WorldSystem() {
    for (int id : hooks_)
        engine_.RemoveHook(id);
}

WorldSystem& WorldSystem::Current() {
    return Engine::Current().service<WorldSystem>();
}

WorldSystem* WorldSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findService<WorldSystem>() : nullptr;
}

Vec2 WorldSystem::screenSize() const {
    if (screenSize_) return *screenSize_;
    if (renderer_) return renderer_->LogicalSize();
    return {float(Screen::width()), float(Screen::height())};
}

Camera* WorldSystem::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->gameObject().tag == "MainCamera") return camera;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

void WorldSystem::Register(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void WorldSystem::Unregister(Camera& camera) {
    std::erase(cameras_, &camera);
}

void WorldSystem::Register(WorldDrawable& drawable) {
    if (std::find(drawables_.begin(), drawables_.end(), &drawable) == drawables_.end())
        drawables_.push_back(&drawable);
}

void WorldSystem::Unregister(WorldDrawable& drawable) {
    std::erase(drawables_, &drawable);
}

void WorldSystem::Draw(SortingLayer layer) {
    if (layer == SortingLayer::Default) lastDrawn_ = 0;
    Camera* camera = mainCamera();
    if (!renderer_ || !camera) return;

    // The entries and their paths are kept from frame to frame, so drawing allocates nothing
    // once the scene has settled.
    size_t count = 0;
    for (WorldDrawable* d : drawables_) {
        if (d->sortingLayer != layer || d->isDestroying() || d->gameObject().isDestroying())
            continue;
        if (count == entries_.size()) entries_.emplace_back();
        DrawEntry& e = entries_[count++];
        e.drawable = d;
        e.z = d->transform().WorldZ();
    }
    if (count == 0) return;
    if (count > 1) {
        scenes_.clear();
        scenes_.push_back(&engine_.scenes().persistentScene());
        for (Scene* scene : engine_.scenes().loadedScenes())
            scenes_.push_back(scene);
        for (size_t i = 0; i < count; ++i)
            HierarchyPath(entries_[i].drawable->gameObject(), scenes_, entries_[i].path);
    }
    std::sort(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(count),
              [](const DrawEntry& a, const DrawEntry& b) {
                  if (a.drawable->sortingOrder != b.drawable->sortingOrder)
                      return a.drawable->sortingOrder < b.drawable->sortingOrder;
                  if (a.z != b.z) return a.z > b.z;
                  return a.path < b.path;
              });

    WorldDrawContext context{*renderer_, *camera, camera->WorldToRendererMatrix(),
                             camera->pixelsPerUnit()};
    for (size_t i = 0; i < count; ++i) {
        WorldDrawable* d = entries_[i].drawable;
        try {
            d->Draw(context);
        } catch (const std::exception& error) {
            Log::Error("Exception in " + d->typeName() + ".Draw of '" + d->gameObject().name() +
                       "': " + error.what());
        }
        ++lastDrawn_;
    }
}

}  // namespace engine
