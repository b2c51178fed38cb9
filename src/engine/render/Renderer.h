#pragma once
// The drawing surface of the game: SDL video, the window and SDL's 2D renderer, behind calls
// in logical pixels (origin top-left, y down).
//
// Two backends share every drawing call:
// - window: a resizable, phone-shaped window. The logical size keeps its aspect ratio and is
//   scaled uniformly to fit the window's output pixels, centred, with bars of `barColor`
//   (letterboxing): a phone UI stretched to a desktop window's aspect would distort every
//   round button and glyph, so it is never stretched. PixelScale() follows the output (2 on a
//   HiDPI screen, fractional after a resize) so text and SVGs are rasterised for it.
// - headless: SDL's software renderer drawing into a memory surface of logical size times
//   `headlessPixelScale`; needs no video driver and gives the same pixels on every machine.
//
// Frames: BeginFrame, draw calls, EndFrame (presents). Clip rectangles and render targets are
// stacks that BeginFrame resets. Nothing here throws; failures log one error line.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct RendererSettings {
    std::string title = "Tessel";
    int logicalWidth = 540;
    int logicalHeight = 960;
    bool headless = false;
    bool resizable = true;
    bool vsync = true;
    bool highDpi = true;
    // Output pixels per logical pixel of the headless surface (2 to test HiDPI output).
    float headlessPixelScale = 1;
    // Window backend: initial window size in screen points; 0 picks the logical size, shrunk
    // to fit the display.
    int windowWidth = 0;
    int windowHeight = 0;
    Color barColor = Color::Black();
};

class Renderer {
public:
    // Null (with an error line) when SDL cannot give a window or renderer.
    static std::unique_ptr<Renderer> Create(const RendererSettings& settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return settings_.headless; }

    // --- Sizes ----------------------------------------------------------------------------
    Vec2 LogicalSize() const {
        return {float(settings_.logicalWidth), float(settings_.logicalHeight)};
    }
    void SetLogicalSize(int width, int height);
    // Output pixels per logical pixel of the screen.
    float PixelScale() const { return screen_.scale; }
    // Pixel scale of whatever is drawn into now (the screen or the pushed target).
    float CurrentPixelScale() const { return frames_.back().space.scale; }
    // Size of the whole output in pixels (bars included).
    Vec2 OutputSize() const { return outputSize_; }
    // The logical area on the output, in pixels.
    Rect LogicalViewport() const { return screen_.bounds; }
    // A point in window coordinates (mouse events) to logical pixels.
    Vec2 WindowToLogical(Vec2 windowPoint) const;
    // Window backend: resizes the window (screen points). Headless: no effect.
    void SetWindowSize(int width, int height);

    // --- Textures -------------------------------------------------------------------------
    // Null (with an error line) when the image is empty or too big for the renderer.
    std::shared_ptr<Texture> CreateTexture(const Image& image, const TextureOptions& options = {});
    // A transparent target of `logicalSize`; its pixel scale defaults to the current one.
    std::shared_ptr<RenderTarget> CreateRenderTarget(Vec2 logicalSize, float pixelScale = 0);

    // --- Frame ----------------------------------------------------------------------------
    // Starts drawing to the screen: clears it, resets the clip and target stacks.
    void BeginFrame(Color clear = Color::Black());
    // Presents the frame (window backend).
    void EndFrame();
    int FrameDrawCalls() const { return drawCalls_; }

    // --- Drawing (logical pixels) ---------------------------------------------------------
    // Clears the whole current target, ignoring clips.
    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    void FillQuad(const Quad& quad, Color color);
    // A texture (or its `sourceTexels` part) over a quad, tinted.
    void DrawTexture(const Texture& texture, const Quad& quad, Color tint = Color::White(),
                     std::optional<Rect> sourceTexels = std::nullopt);
    // A texture made for this scale, texel for texel (rasterised text). An upright quad moves to
    // whole output pixels: between them the filter would smear one-pixel strokes over two rows.
    void DrawTexelForTexel(const Texture& texture, const Quad& quad, Color tint = Color::White());
    void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint = Color::White(),
                    Flip flip = {});
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = Color::White(),
                    Flip flip = {});
    void DrawSprite(const Sprite& sprite, const Rect& local, const Affine2D& transform,
                    Color tint = Color::White(), Flip flip = {});
    void DrawSlicedSprite(const Sprite& sprite, const Quad& quad, Color tint = Color::White(),
                          const SliceOptions& options = {});
    void DrawSlicedSprite(const Sprite& sprite, const Rect& local, const Affine2D& transform,
                          Color tint = Color::White(), const SliceOptions& options = {});
    void DrawFilledSprite(const Sprite& sprite, const Quad& quad, const FillSettings& fill,
                          Color tint = Color::White());
    void DrawFilledSprite(const Sprite& sprite, const Rect& local, const Affine2D& transform,
                          const FillSettings& fill, Color tint = Color::White());
    // Triangles with per-vertex colour and texture coordinates; `texture` may be null.
    // Indices out of range or not a multiple of three: nothing drawn, one error line.
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices);
    void DrawMesh(const Texture* texture, const Mesh& mesh) {
        DrawGeometry(texture, mesh.vertices, mesh.indices);
    }

    // --- Clips (masks) --------------------------------------------------------------------
    // Drawing stays inside the rectangle and every clip pushed before it (they intersect).
    void PushClip(const Rect& rect);
    void PopClip();
    // The current clip in logical pixels, if any.
    std::optional<Rect> CurrentClip() const;

    // --- Render targets -------------------------------------------------------------------
    // Draws go into `target` (its own logical space from its top-left, own clip stack) until
    // PopTarget. Every push needs its pop, also when the target was dead (then draws are
    // dropped).
    void PushTarget(RenderTarget& target);
    void PopTarget();

    // --- Read back ------------------------------------------------------------------------
    // The pixels of the current target: the screen's logical area (no bars) or the target.
    Image ReadPixels();
    // The pixels under a logical rectangle of the current target.
    Image ReadPixels(const Rect& logical);
    bool SaveFrame(const std::filesystem::path& path);

    // Engine use only (developer panels).
    SDL_Renderer* NativeRenderer() const { return renderer_; }
    SDL_Window* NativeWindow() const { return window_; }

private:
    struct Space {
        float scale = 1;
        Vec2 offset;
        Rect bounds;  // pixels
    };
    struct Frame {
        std::shared_ptr<Texture> target;  // null: the screen
        bool discard = false;             // a dead target was pushed: draws go nowhere
        Space space;
        std::vector<Rect> clips;  // pixels, each inside the one before
    };

    explicit Renderer(const RendererSettings& settings);
    bool Open();
    void UpdateScreenSpace();
    void ApplyClip();
    bool ClipIsEmpty() const;
    Vec2 ToPixels(Vec2 logical) const;
    // DrawGeometry's work; `wholePixels` puts every vertex on a whole output pixel.
    void SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, bool wholePixels);
    void SelectTarget(const Frame& frame);

    RendererSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool videoStarted_ = false;
    std::shared_ptr<const void> alive_;
    int maxTextureSize_ = 0;

    Vec2 outputSize_;
    Space screen_;
    std::vector<Frame> frames_;
    int drawCalls_ = 0;
};

}  // namespace engine
