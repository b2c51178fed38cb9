/*
 * Keeps one engine's UI current through three frame hooks: canvases are sized and laid out before
 * pointer events go out, updated again after late updates, then drawn. Drawing and picking walk
 * the object trees with the same matrices, group folding and mask boxes, so both agree on where a
 * graphic is; drawing goes from the lowest canvas up, picking from the highest down. Both walks
 * use renderer space (y down). The renderer, an external text renderer and the layout passes are
 * plain pointers that must outlive their use here.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/base/Paths.h"
#include "engine/input/InputService.h"
#include "engine/input/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Renderer space (y down) from the UI's world space (y up) for a screen `height` tall.
Affine2D FlipY(float height) {
    return {1, 0, 0, -1, 0, height};
}

// Where the canvas object's parent puts it (identity for a scene root).
Affine2D ParentWorld(const GameObject& o) {
    return o.parent() ? o.parent()->transform().LocalToWorld() : Affine2D{};
}

// Returns a reference, so objects without a RectTransform share one static default Rect; a local
// one would dangle.
const Rect& LocalRect(const GameObject& o) {
    static const Rect none{};
    auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    return rt ? rt->rect() : none;
}

// The canvas groups of one object folded into the running alpha and raycast flag.
struct GroupState {
    float alpha = 1;
    bool blocksRaycasts = true;
};

// A group that ignores its parents resets the state before its own values go in, dropping all that
// was folded so far. Otherwise alphas multiply (0.5 inside 0.5 gives 0.25) and one non-blocking
// group turns raycasts off for the subtree. hasMask is never cleared here, so callers start it at
// false.
GroupState ApplyGroups(const GameObject& o, GroupState state, bool& hasMask) {
    for (const auto& c : o.components()) {
        auto* ui = dynamic_cast<const UiBehaviour*>(c.get());
        if (!ui || !ui->enabled()) continue;
        if (ui->uiKind() == UiBehaviour::Kind::CanvasGroup) {
            auto* g = static_cast<const CanvasGroup*>(ui);
            if (g->ignoreParentGroups()) state = {};
            state.alpha *= g->alpha();
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        } else if (ui->uiKind() == UiBehaviour::Kind::RectMask) {
            hasMask = true;
        }
    }
    return state;
}

class DrawWalk {
public:
    DrawWalk(Renderer& renderer, const Sprite* white, TextRenderer* text)
        : renderer_(renderer), white_(white), text_(text) {}

    void Node(const GameObject& o, const Affine2D& parent, GroupState groups) {
        if (!o.activeSelf() || o.isDestroying()) return;
        Affine2D m = parent * o.transform().LocalMatrix();
        bool mask = false;
        groups = ApplyGroups(o, groups, mask);
        for (const auto& c : o.components()) {
            auto* ui = dynamic_cast<const UiBehaviour*>(c.get());
            if (!ui || ui->uiKind() != UiBehaviour::Kind::Graphic || !ui->enabled()) continue;
            auto* graphic = static_cast<const Graphic*>(ui);
            UiDrawContext context{renderer_, m, groups.alpha, m.AxisScale().x, white_, text_};
            Engine::SafeCallLazy(
                [&] { graphic->Draw(context); },
                [&] { return graphic->typeName() + ".Draw of '" + o.name() + "'"; });
            ++drawn;
        }
        // The object's own graphics are already drawn, so the mask clips only its children. A
        // rotated mask clips to the box around its transformed rect. The pop after the children
        // keeps the clip from spilling over to siblings.
        if (mask) renderer_.PushClip(Quad::FromRect(LocalRect(o), m).Bounds());
        for (int i = 0; i < o.childCount(); ++i)
            Node(o.child(i), m, groups);
        if (mask) renderer_.PopClip();
    }

    int drawn = 0;

private:
    Renderer& renderer_;
    const Sprite* white_;
    TextRenderer* text_;
};

// Visits graphics in drawing order and lets each later hit overwrite the earlier one, so the hit
// that remains is the one drawn on top.
class RaycastWalk {
public:
    explicit RaycastWalk(Vec2 point) : point_(point) {}

    void Node(GameObject& o, const Affine2D& parent, GroupState groups) {
        if (!o.activeSelf() || o.isDestroying()) return;
        Affine2D m = parent * o.transform().LocalMatrix();
        bool mask = false;
        groups = ApplyGroups(o, groups, mask);
        for (const auto& c : o.components()) {
            auto* ui = dynamic_cast<UiBehaviour*>(c.get());
            if (!ui || ui->uiKind() != UiBehaviour::Kind::Graphic || !ui->enabled()) continue;
            auto* graphic = static_cast<Graphic*>(ui);
            // Counted before the target checks, so depth is a place among the enabled graphics
            // visited, not among the raycast targets.
            ++depth_;
            if (!graphic->raycastTarget || !groups.blocksRaycasts) continue;
            // A zero determinant, as from a zero scale, leaves no inverse to bring the point into
            // local space.
            if (m.a * m.d - m.b * m.c == 0) continue;
            if (graphic->RaycastLocal(m.Inverse().Apply(point_))) {
                hit.gameObject = o;
                hit.graphic = graphic;
                hit.depth = depth_;
            }
        }
        // Nothing outside a mask can be hit below it.
        if (mask && !Quad::FromRect(LocalRect(o), m).Bounds().Contains(point_)) return;
        for (int i = 0; i < o.childCount(); ++i)
            Node(o.child(i), m, groups);
    }

    RaycastResult hit;

private:
    Vec2 point_;
    int depth_ = 0;
};

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), events_(*this) {
    engine_.service<InputService>();  // its BeginFrame hook runs before ours
    hooks_.push_back(engine_.AddHook(
        FramePhase::BeginFrame, [this] { BeginFrame(); }, -50));
    hooks_.push_back(engine_.AddHook(
        FramePhase::AfterLateUpdate, [this] { AfterLateUpdate(); }, 0));
    hooks_.push_back(engine_.AddHook(
        FramePhase::Render, [this] { Draw(); }, kDrawOrder));
}

// The hooks capture this, so they must be removed before the object goes.
UiSystem::~UiSystem() {
    for (int id : hooks_)
        engine_.RemoveHook(id);
}

UiSystem& UiSystem::Current() {
    return Engine::Current().service<UiSystem>();
}

UiSystem* UiSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findService<UiSystem>() : nullptr;
}

// The white sprite and the UI's own text renderer are tied to the old renderer, so they are
// dropped and made again on demand. A pointer to that text renderer got earlier dangles after
// this.
void UiSystem::SetRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    renderer_ = renderer;
    white_.reset();
    ownText_.reset();
}

void UiSystem::SetTextRenderer(TextRenderer* text) {
    externalText_ = text;
}

TextRenderer* UiSystem::textRenderer() {
    if (externalText_) return externalText_;
    if (!renderer_) return nullptr;
    if (!ownText_) ownText_ = std::make_unique<TextRenderer>(*renderer_, fonts());
    return ownText_.get();
}

FontLibrary& UiSystem::fonts() {
    // fontFolder is read on this first call; changing it later has no effect.
    if (!fonts_) {
        fonts_ = std::make_unique<FontLibrary>(fontFolder.empty() ? Paths::AssetsDir() / "fonts"
                                                                  : fontFolder);
    }
    return *fonts_;
}

Vec2 UiSystem::screenSize() const {
    if (screenSize_) return *screenSize_;
    if (renderer_) return renderer_->LogicalSize();
    return {float(Screen::width()), float(Screen::height())};
}

void UiSystem::SetScreenSize(std::optional<Vec2> size) {
    screenSize_ = size;
    UpdateCanvases();
}

// The result is a member rebuilt on every call, Draw and Raycast included, so don't keep it or
// iterate it across another call.
const std::vector<Canvas*>& UiSystem::rootCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    roots_.clear();
    for (auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
    }
    // Registration order breaks ties, so the order is total and a plain sort keeps it stable.
    std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->registration() < b->registration();
    });
    orderDirty_ = false;
    return roots_;
}

// A canvas already listed keeps its number. One that was unregistered gets a new, higher number,
// so it then draws above others with the same sortingOrder.
void UiSystem::Register(Canvas& canvas) {
    for (auto& c : canvases_) {
        if (c.get() == &canvas) return;
    }
    canvas.registration_ = nextRegistration_++;
    canvases_.emplace_back(canvas);
    orderDirty_ = true;
    canvas.UpdateForScreen(screenSize());
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
    orderDirty_ = true;
}

void UiSystem::UpdateCanvases() {
    Vec2 screen = screenSize();
    for (auto& ref : canvases_) {
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled()) c->UpdateForScreen(screen);
    }
    RunLayout();
}

// Passes run in the order they were added. They are not owned, so a pass must be removed before it
// is destroyed.
void UiSystem::AddLayoutPass(LayoutPass* pass) {
    if (pass && std::find(layoutPasses_.begin(), layoutPasses_.end(), pass) == layoutPasses_.end())
        layoutPasses_.push_back(pass);
}

void UiSystem::RemoveLayoutPass(LayoutPass* pass) {
    std::erase(layoutPasses_, pass);
}

void UiSystem::MarkLayoutDirty(RectTransform& rect) {
    for (LayoutPass* pass : layoutPasses_)
        pass->MarkDirty(rect);
}

void UiSystem::RunLayout() {
    // Indexed against the live size, because a pass that adds another while running may reallocate
    // the vector; the added pass then runs in this same loop.
    for (size_t i = 0; i < layoutPasses_.size(); ++i) {
        LayoutPass* pass = layoutPasses_[i];
        Engine::SafeCall([&] { pass->Run(); }, "UI layout pass");
    }
}

void UiSystem::BeginFrame() {
    // Rects must be current before pointer events are processed, because picking tests against
    // them.
    UpdateCanvases();
    auto& input = engine_.service<InputService>();
    events_.Process(input.pointers());
}

void UiSystem::AfterLateUpdate() {
    const TimeState& t = engine_.time();
    fades_.Advance(t.deltaTime, t.unscaledDeltaTime);
    UpdateCanvases();
}

const Sprite* UiSystem::WhiteSprite() {
    if (!white_ && renderer_) {
        Image pixel(1, 1);
        pixel.Fill({255, 255, 255, 255});
        if (auto texture = renderer_->CreateTexture(pixel)) {
            white_ = Sprite::FromTexture(texture, {0.5f, 0.5f}, 100, 1, "white");
        }
    }
    return white_.get();
}

void UiSystem::Draw() {
    drawnGraphics_ = 0;
    if (!renderer_) return;
    if (sprites_) sprites_->FollowPixelScale();
    // Catches layout marked dirty since AfterLateUpdate, for instance by an earlier Render hook.
    RunLayout();
    float height = screenSize().y;
    DrawWalk walk(*renderer_, WhiteSprite(), textRenderer());
    for (Canvas* canvas : rootCanvases()) {
        GameObject& root = canvas->gameObject();
        // The walk multiplies in the root's own local matrix, so it starts from the parent's;
        // starting from the root's would transform it twice.
        walk.Node(root, FlipY(height) * ParentWorld(root), {});
    }
    drawnGraphics_ = walk.drawn;
}

// The y-up point is flipped once to match the walk: with height 1000, y 300 becomes 700. The first
// canvas from the top with a hit wins; one with raycasts off is passed over, so canvases behind it
// can still be hit. Depth restarts with each canvas and compares only within one.
RaycastResult UiSystem::Raycast(Vec2 screenPoint) {
    float height = screenSize().y;
    Vec2 point{screenPoint.x, height - screenPoint.y};
    const auto& roots = rootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->raycastsEnabled) continue;
        GameObject& root = canvas->gameObject();
        RaycastWalk walk(point);
        walk.Node(root, FlipY(height) * ParentWorld(root), {});
        if (walk.hit.isValid()) {
            walk.hit.screenPosition = screenPoint;
            walk.hit.sortingOrder = canvas->sortingOrder();
            return walk.hit;
        }
    }
    return {};
}

}  // namespace engine::ui
