#pragma once
// The UI of one engine: its canvases, their drawing, the event system and the layout passes.
// Created on first use (the first canvas enabled makes it): `engine.service<ui::UiSystem>()`.
//
// Per frame:
//   BeginFrame (after input)  canvases follow the screen size, layout passes run, then pointer
//                             events are sent (before any game Update)
//   AfterLateUpdate           colour fades advance, canvases and layout passes again
//   Render (order kDrawOrder) every root canvas by sortingOrder, each graphic in hierarchy
//                             order, with canvas-group alpha and RectMask clips, skipping
//                             inactive objects and disabled graphics
// Nothing is drawn until SetRenderer gives a renderer; the rest runs without one. The renderer's
// frame (BeginFrame/EndFrame) belongs to the app: the UI draws between them.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiFades.h"

namespace engine {
class FontLibrary;
class Renderer;
class SpriteCache;
class TextRenderer;
struct Sprite;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

class UiSystem final : public EngineService {
public:
    // Render-phase order of the UI's drawing (world drawing goes before it).
    static constexpr int kDrawOrder = 500;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    // The current engine's, made if needed.
    static UiSystem& Current();
    // The current engine's, or null when it has none yet (or there is no current engine).
    static UiSystem* Find();

    Engine& engine() const { return engine_; }
    EventSystem& events() { return events_; }
    UiFades& fades() { return fades_; }

    // --- Output -------------------------------------------------------------------------------
    void SetRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    // Text drawing: the UI makes its own TextRenderer over its fonts unless one is given.
    void SetTextRenderer(TextRenderer* text);
    TextRenderer* textRenderer();
    // The fonts text labels measure and draw with, opened on first use from fontFolder, or when
    // that is empty from the "fonts" folder of the assets folder (Paths::AssetsDir: the
    // "assets" setting, like every other asset).
    FontLibrary& fonts();
    std::filesystem::path fontFolder;
    // Sprites by asset path for UI code that names them (optional).
    void SetSpriteCache(SpriteCache* sprites) { sprites_ = sprites; }
    SpriteCache* sprites() const { return sprites_; }

    // The screen in logical pixels: the set size, else the renderer's logical size, else
    // Screen::width/height.
    Vec2 screenSize() const;
    void SetScreenSize(std::optional<Vec2> size);

    // --- Canvases -----------------------------------------------------------------------------
    // Root canvases in drawing order (lowest sortingOrder first).
    const std::vector<Canvas*>& rootCanvases();
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void CanvasOrderChanged() { orderDirty_ = true; }
    // Sizes every root canvas to the screen and runs the layout passes now.
    void UpdateCanvases();

    // --- Layout -------------------------------------------------------------------------------
    void AddLayoutPass(LayoutPass* pass);
    void RemoveLayoutPass(LayoutPass* pass);
    void MarkLayoutDirty(RectTransform& rect);
    void RunLayout();

    // --- Drawing and picking ------------------------------------------------------------------
    // Draws every canvas now (the Render hook calls it).
    void Draw();
    // The top-most raycast target at a screen point (y up), honouring masks, canvas groups'
    // blocksRaycasts and canvas order; invalid when none.
    RaycastResult Raycast(Vec2 screenPoint);
    // Graphics drawn in the last Draw (for tests and benchmarks).
    int lastDrawnGraphics() const { return drawnGraphics_; }

private:
    void BeginFrame();
    void AfterLateUpdate();
    const Sprite* WhiteSprite();

    Engine& engine_;
    EventSystem events_;
    UiFades fades_;
    std::vector<int> hooks_;
    Renderer* renderer_ = nullptr;
    std::shared_ptr<Sprite> white_;
    TextRenderer* externalText_ = nullptr;
    std::unique_ptr<TextRenderer> ownText_;
    std::unique_ptr<FontLibrary> fonts_;
    SpriteCache* sprites_ = nullptr;
    std::optional<Vec2> screenSize_;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> roots_;
    bool orderDirty_ = true;
    long nextRegistration_ = 1;
    std::vector<LayoutPass*> layoutPasses_;
    int drawnGraphics_ = 0;
};

}  // namespace engine::ui
