/*
 * Turns drawing calls in logical pixels into SDL triangles in output pixels, for a window or a
 * memory surface. A stack of frames holds the state: the bottom one is the screen, each pushed
 * target adds one, and each has its own scale, offset, bounds and clips in pixels. Fills, textures
 * and sprites become small meshes that meet in SubmitGeometry, which checks, converts, cuts and
 * submits them using the top frame. Pushes and pops of clips or targets must keep SDL's own target
 * and clip in step with that frame. Open has to succeed before anything else, because it creates
 * the SDL renderer and the bottom frame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GeometryClip.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Rounds the two edges instead of the size, so rectangles that share an edge still share it in
// whole pixels. With x 0.4 and width 10.2 the edges are 0 and 11, giving width 11, where rounding
// the width alone would give 10. A negative size becomes 0.
SDL_Rect RoundRect(const Rect& r) {
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    const int x1 = int(std::lround(r.x + r.width)), y1 = int(std::lround(r.y + r.height));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// SDL's software renderer turns textured quads into rectangle copies and truncates their texel
// edges, so a coordinate a hair below a texel edge (1 - 10/30) would pull in the texel before
// it. Coordinates within 1/256 texel of an edge are put just past it.
float SnapCoordinate(float uv, float size) {
    const float texel = uv * size;
    const float edge = std::round(texel);
    if (std::abs(texel - edge) > 1.f / 256.f) return uv;
    // The outer edges give exactly 0 and 1, so the nudge cannot push a coordinate outside the
    // texture.
    if (edge <= 0) return 0.f;
    if (edge >= size) return 1.f;
    return (edge + 1.f / 1024.f) / size;
}

Vec2 SnapToTexelEdges(Vec2 uv, float width, float height) {
    return {SnapCoordinate(uv.x, width), SnapCoordinate(uv.y, height)};
}

// The window's first size: the logical size, shrunk to fit most of the display.
void InitialWindowSize(const RendererSettings& s, int& w, int& h) {
    w = s.windowWidth > 0 ? s.windowWidth : s.logicalWidth;
    h = s.windowHeight > 0 ? s.windowHeight : s.logicalHeight;
    // With both sizes set, the caller's choice stands, even if it is larger than the display. With
    // one set, both still go through the shared factor below.
    if (s.windowWidth > 0 && s.windowHeight > 0) return;
    SDL_Rect usable;
    // If the display cannot be queried, the size is left unshrunk.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // One factor for both sides keeps the aspect ratio, and the 1 stops a small window from
    // growing. For 540x960 on a usable 1440x800 it is 0.9 * 800 / 960 = 0.75, so the window opens
    // at 405x720.
    const float fit = std::min({1.f, 0.9f * usable.w / w, 0.9f * usable.h / h});
    w = std::max(1, int(w * fit));
    h = std::max(1, int(h * fit));
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererSettings& settings) {
    std::unique_ptr<Renderer> renderer(new Renderer(settings));
    // A failed Open may leave some SDL objects behind; the destructor checks each one and frees
    // what exists.
    if (!renderer->Open()) return nullptr;
    return renderer;
}

// The sizes are divisors in UpdateScreenSpace, so they are kept at 1 or more. The negated
// comparison also catches a NaN scale, which `<= 0` would let through.
Renderer::Renderer(const RendererSettings& settings) : settings_(settings) {
    settings_.logicalWidth = std::max(settings_.logicalWidth, 1);
    settings_.logicalHeight = std::max(settings_.logicalHeight, 1);
    if (!(settings_.headlessPixelScale > 0)) settings_.headlessPixelScale = 1;
}

bool Renderer::Open() {
    if (settings_.headless) {
        const int w =
            std::max(1, int(std::lround(settings_.logicalWidth * settings_.headlessPixelScale)));
        const int h =
            std::max(1, int(std::lround(settings_.logicalHeight * settings_.headlessPixelScale)));
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        // Catches both failures: without a surface no renderer was attempted, so renderer_ is
        // still null.
        if (!renderer_) {
            Log::Error(std::string("Renderer: cannot make the offscreen surface: ") +
                       SDL_GetError());
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Renderer: cannot start SDL video: ") + SDL_GetError());
            return false;
        }
        // Set before anything else can fail, so the destructor pairs the subsystem start with its
        // quit even when the window or renderer cannot be made.
        videoStarted_ = true;
        int w = 0, h = 0;
        InitialWindowSize(settings_, w, h);
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (settings_.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (settings_.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) {
            Log::Error(std::string("Renderer: cannot open the window: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, std::max(1, settings_.logicalWidth / 4),
                                 std::max(1, settings_.logicalHeight / 4));
        // SDL picks an accelerated driver first (or the one SDL_RENDER_DRIVER names).
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            Log::Warning(std::string("Renderer: no accelerated renderer, using software: ") +
                         SDL_GetError());
            // A second try without hardware, so a failed first driver only costs a warning. The
            // error and the false return below come when this fails as well.
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        // Set after creation and with the result ignored, so a driver that cannot change vsync
        // still gives a usable renderer.
        if (renderer_) SDL_RenderSetVSync(renderer_, settings_.vsync ? 1 : 0);
        if (!renderer_) {
            Log::Error(std::string("Renderer: cannot make a renderer: ") + SDL_GetError());
            return false;
        }
    }
    SDL_RendererInfo info;
    // If the query fails the limit stays 0, which CreateTexture takes as no known limit.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    // Untextured geometry blends with the renderer's draw mode, so translucent fills depend on
    // this setting. BeginFrame changes it briefly and puts it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A lifetime token shared with each texture made here. Only its existence matters, not the
    // integer.
    alive_ = std::make_shared<int>(0);
    UpdateScreenSpace();
    // The bottom frame needs screen_, so UpdateScreenSpace runs first. Most methods read
    // frames_.back() unchecked and rely on this entry being there.
    frames_ = {Frame{nullptr, false, screen_, {}}};
    return true;
}

Renderer::~Renderer() {
    alive_.reset();  // textures still held elsewhere now read as dead
    // The renderer goes before the window or surface it draws to, and the video subsystem goes
    // last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::SetLogicalSize(int width, int height) {
    settings_.logicalWidth = std::max(width, 1);
    settings_.logicalHeight = std::max(height, 1);
    UpdateScreenSpace();
    // Only the screen's frame takes the new space; pushed targets keep their own scale and bounds.
    frames_.front().space = screen_;
}

void Renderer::SetWindowSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_, std::max(width, 1), std::max(height, 1));
    UpdateScreenSpace();
    frames_.front().space = screen_;
}

// Recomputes how logical pixels map to the output. For a logical 540x960 in an 800x1440 output the
// scale is min(1.481, 1.5) = 1.481, the used area is 800 by about 1422.2, and the vertical offset
// is floor(8.89) = 8. That leaves bounds of 0, 8, 800, 1422.
void Renderer::UpdateScreenSpace() {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        SDL_GetWindowSize(window_, &w, &h);
    }
    outputSize_ = {float(std::max(w, 1)), float(std::max(h, 1))};
    const Vec2 logical = LogicalSize();
    // The headless scale is fixed by the settings, so a new logical size changes the area covered
    // on the surface, not the scale.
    if (surface_) {
        screen_.scale = settings_.headlessPixelScale;
    } else {
        screen_.scale = std::min(outputSize_.x / logical.x, outputSize_.y / logical.y);
    }
    const Vec2 used = logical * screen_.scale;
    // Whole-pixel offsets keep texels on pixel centres.
    screen_.offset = {std::floor((outputSize_.x - used.x) / 2),
                      std::floor((outputSize_.y - used.y) / 2)};
    // An area larger than the output, possible on the headless surface after SetLogicalSize, would
    // give a negative offset. It is pinned to the top-left corner instead.
    screen_.offset = {std::max(screen_.offset.x, 0.f), std::max(screen_.offset.y, 0.f)};
    screen_.bounds = {screen_.offset.x, screen_.offset.y, std::round(used.x), std::round(used.y)};
}

// Goes from window points to output pixels, then undoes the screen's offset and scale. In a
// 540x960 point window with 1080x1920 pixels and scale 2, point (100, 50) becomes pixel (200, 100)
// and logical (100, 50) again. Points on the bars come out negative or beyond the logical size.
// Without a window the point is taken as pixels already.
Vec2 Renderer::WindowToLogical(Vec2 windowPoint) const {
    Vec2 pixels = windowPoint;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0)
            pixels = {windowPoint.x * outputSize_.x / ww, windowPoint.y * outputSize_.y / wh};
    }
    return (pixels - screen_.offset) / screen_.scale;
}

std::shared_ptr<Texture> Renderer::CreateTexture(const Image& image,
                                                 const TextureOptions& options) {
    if (image.Empty()) {
        Log::Error("Renderer: cannot make a texture of an empty image");
        return nullptr;
    }
    if (maxTextureSize_ > 0 && std::max(image.Width(), image.Height()) > maxTextureSize_) {
        Log::Error("Renderer: image of " + std::to_string(image.Width()) + "x" +
                   std::to_string(image.Height()) + " is larger than the renderer's limit of " +
                   std::to_string(maxTextureSize_));
        return nullptr;
    }
    // RGBA32 means bytes in the order R, G, B, A on any machine, which is why rows are passed as
    // width * 4 bytes.
    SDL_Texture* native = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!native ||
        SDL_UpdateTexture(native, nullptr, image.Bytes().data(), image.Width() * 4) != 0) {
        Log::Error(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
        // No Texture owns the handle yet, so it has to be freed here.
        if (native) SDL_DestroyTexture(native);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(native, image.Width(), image.Height(), alive_);
    texture->SetBlendMode(options.blend);
    texture->SetSmooth(options.smooth);
    if (options.keepPixels) texture->KeepPixels(image);
    return texture;
}

std::shared_ptr<RenderTarget> Renderer::CreateRenderTarget(Vec2 logicalSize, float pixelScale) {
    // Zero, negative and NaN all mean the scale of whatever is being drawn into now.
    if (!(pixelScale > 0)) pixelScale = CurrentPixelScale();
    // Rounds up so the whole logical size is covered, less a thousandth so float noise adds no
    // extra texel: 110.0001 gives 110, while 110.5 gives 111.
    const int w = std::max(1, int(std::ceil(logicalSize.x * pixelScale - 1e-3f)));
    const int h = std::max(1, int(std::ceil(logicalSize.y * pixelScale - 1e-3f)));
    SDL_Texture* native =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!native) {
        Log::Error(std::string("Renderer: cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(native, w, h, alive_);
    auto target = std::make_shared<RenderTarget>(texture, logicalSize, pixelScale);
    // A new target's texels are undefined until cleared.
    SDL_SetRenderTarget(renderer_, native);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Clearing switched SDL to the new texture. This goes back to the frame in use and its clip,
    // so a target can be created in the middle of drawing.
    SelectTarget(frames_.back());
    return target;
}

// The clip is applied after the switch, so that it is set for the target now selected.
void Renderer::SelectTarget(const Frame& frame) {
    SDL_Texture* native = frame.target ? frame.target->Native() : nullptr;
    SDL_SetRenderTarget(renderer_, native);
    ApplyClip();
}

// Clears in two steps: the whole output in the bar colour, then the logical area in `clear`.
// Measuring the output first picks up a window resized since the last frame.
void Renderer::BeginFrame(Color clear) {
    UpdateScreenSpace();
    frames_ = {Frame{nullptr, false, screen_, {}}};
    SDL_SetRenderTarget(renderer_, nullptr);
    // A clip left from the last frame would cut the area fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawCalls_ = 0;
    const SDL_Color bars = ToSdl(settings_.barColor);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer_);
    const SDL_Color c = ToSdl(clear);
    const SDL_Rect area = RoundRect(screen_.bounds);
    // Without blending the clear colour replaces the bar colour; a translucent one would otherwise
    // mix with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

void Renderer::EndFrame() {
    // Targets left pushed are popped first, so the screen is selected when the frame is presented.
    while (frames_.size() > 1)
        PopTarget();
    if (window_) SDL_RenderPresent(renderer_);
}

void Renderer::Clear(Color color) {
    // A dead target leaves SDL pointed at the enclosing one, so clearing here would wipe that
    // instead.
    if (frames_.back().discard) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

Vec2 Renderer::ToPixels(Vec2 logical) const {
    const Space& space = frames_.back().space;
    return space.offset + logical * space.scale;
}

void Renderer::FillRect(const Rect& rect, Color color) {
    FillQuad(Quad::FromRect(rect), color);
}

void Renderer::FillQuad(const Quad& quad, Color color) {
    Mesh mesh;
    mesh.AddQuad({quad.corners[0], color, {}}, {quad.corners[1], color, {}},
                 {quad.corners[2], color, {}}, {quad.corners[3], color, {}});
    DrawMesh(nullptr, mesh);
}

void Renderer::DrawTexelForTexel(const Texture& texture, const Quad& quad, Color tint) {
    // Only an upright quad can line up with the pixel grid, so a rotated one is drawn where it is.
    // The scale is that of the current target, and whole-pixel frame offsets keep the moved corner
    // on a pixel.
    DrawTexture(texture, quad.IsUpright() ? quad.MovedToWholePixels(CurrentPixelScale()) : quad,
                tint);
}

// Divides the source texels by the texture size to get coordinates. On a 64x32 texture the part at
// (16, 8) sized 32x16 runs from (0.25, 0.25) to (0.75, 0.75).
void Renderer::DrawTexture(const Texture& texture, const Quad& quad, Color tint,
                           std::optional<Rect> sourceTexels) {
    Sprite sprite;
    sprite.rect =
        sourceTexels.value_or(Rect{0, 0, float(texture.Width()), float(texture.Height())});
    const float w = float(std::max(texture.Width(), 1)), h = float(std::max(texture.Height(), 1));
    const Vec2 uv0{sprite.rect.x / w, sprite.rect.y / h};
    const Vec2 uv1{(sprite.rect.x + sprite.rect.width) / w,
                   (sprite.rect.y + sprite.rect.height) / h};
    Mesh mesh;
    mesh.AddQuad({quad.corners[0], tint, uv0}, {quad.corners[1], tint, {uv1.x, uv0.y}},
                 {quad.corners[2], tint, uv1}, {quad.corners[3], tint, {uv0.x, uv1.y}});
    DrawMesh(&texture, mesh);
}

void Renderer::DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Flip flip) {
    if (!sprite.texture) return;
    DrawMesh(sprite.texture.get(), SpriteQuadMesh(sprite, quad, tint, flip));
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Flip flip) {
    DrawSprite(sprite, Quad::FromRect(rect), tint, flip);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& local, const Affine2D& transform,
                          Color tint, Flip flip) {
    DrawSprite(sprite, Quad::FromRect(local, transform), tint, flip);
}

void Renderer::DrawSlicedSprite(const Sprite& sprite, const Quad& quad, Color tint,
                                const SliceOptions& options) {
    if (!sprite.texture) return;
    // An upright sliced sprite is drawn as nine rectangle copies, whose edges the backend rounds
    // one by one: at a fractional place or size (a popup scaling in) neighbours would leave a
    // one-pixel seam between them. Its grid lines go to whole device pixels so they meet.
    const Mesh mesh = SlicedSpriteMesh(sprite, quad, tint, options);
    // Calls SubmitGeometry directly because DrawGeometry does not offer whole-pixel rounding. A
    // rotated quad keeps the finer rounding, since moving its vertices to whole pixels would bend
    // its edges.
    SubmitGeometry(sprite.texture.get(), mesh.vertices, mesh.indices, quad.IsUpright());
}

void Renderer::DrawSlicedSprite(const Sprite& sprite, const Rect& local, const Affine2D& transform,
                                Color tint, const SliceOptions& options) {
    DrawSlicedSprite(sprite, Quad::FromRect(local, transform), tint, options);
}

void Renderer::DrawFilledSprite(const Sprite& sprite, const Quad& quad, const FillSettings& fill,
                                Color tint) {
    if (!sprite.texture) return;
    DrawMesh(sprite.texture.get(), FilledSpriteMesh(sprite, quad, fill, tint));
}

void Renderer::DrawFilledSprite(const Sprite& sprite, const Rect& local, const Affine2D& transform,
                                const FillSettings& fill, Color tint) {
    DrawFilledSprite(sprite, Quad::FromRect(local, transform), fill, tint);
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    SubmitGeometry(texture, vertices, indices, false);
}

// Takes triangles from logical positions to one SDL call: check, convert to pixels, cut to the
// drawing area, convert to SDL's vertex type, submit. Empty input, an empty clip or a dead texture
// returns silently, while malformed indices log one error. Nothing is drawn unless the whole list
// is valid.
void Renderer::SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, bool wholePixels) {
    if (indices.empty() || vertices.empty() || ClipIsEmpty()) return;
    if (texture && !texture->Alive()) return;
    if (indices.size() % 3 != 0) {
        Log::Error("Renderer: geometry index count " + std::to_string(indices.size()) +
                   " is not a multiple of three");
        return;
    }
    // Checked in full before use, because the later steps use these values to look up vertices.
    for (int i : indices) {
        if (i < 0 || size_t(i) >= vertices.size()) {
            Log::Error("Renderer: geometry index " + std::to_string(i) + " outside " +
                       std::to_string(vertices.size()) + " vertices");
            return;
        }
    }
    const float texW = texture ? float(texture->Width()) : 1.f;
    const float texH = texture ? float(texture->Height()) : 1.f;
    // Reused between calls: a frame draws hundreds of meshes.
    static thread_local std::vector<Vertex> pixels, clipped;
    // These buffers keep their capacity between calls, one set per thread. Their contents are
    // replaced each time, so nothing may hold on to them after the call.
    static thread_local std::vector<int> order, clippedOrder;
    static thread_local std::vector<SDL_Vertex> native;
    pixels.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Snapping to 1/64 px drops float noise (85.00001), so pieces that meet on a pixel
        // edge neither overlap nor leave a seam.
        Vec2 p = ToPixels(vertices[i].position);
        // On the fine grid 85.00001 becomes 5440 / 64 = 85, and 85.01 becomes 5441 / 64 =
        // 85.015625.
        p = wholePixels ? Vec2{std::round(p.x), std::round(p.y)}
                        : Vec2{std::round(p.x * 64.f) / 64.f, std::round(p.y * 64.f) / 64.f};
        const Vec2 uv = texture ? SnapToTexelEdges(vertices[i].uv, texW, texH) : Vec2{};
        pixels[i] = {p, vertices[i].color, uv};
    }
    order.assign(indices.begin(), indices.end());
    // What reaches past the drawing area is cut to it (a pixel beyond, so edges stay whole).
    const Frame& frame = frames_.back();
    Rect area = frame.clips.empty() ? frame.space.bounds : frame.clips.back();
    // A clip from 10 to 50 is widened to 9 to 51 here; SDL's clip rectangle, set by ApplyClip,
    // makes the exact cut.
    area = Rect::FromMinMax(area.Min() - Vec2{1, 1}, area.Max() + Vec2{1, 1});
    const bool cut = ClipTriangles(pixels, order, area, clipped, clippedOrder);
    // The clipped buffers count only when ClipTriangles reports a cut; otherwise the converted
    // originals are drawn.
    const std::vector<Vertex>& drawn = cut ? clipped : pixels;
    const std::vector<int>& drawnOrder = cut ? clippedOrder : order;
    if (drawnOrder.empty()) return;
    native.resize(drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Vertex& v = drawn[i];
        native[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* sdlTexture = texture ? texture->Native() : nullptr;
    if (SDL_RenderGeometry(renderer_, sdlTexture, native.data(), int(native.size()),
                           drawnOrder.data(), int(drawnOrder.size())) != 0) {
        Log::Error(std::string("Renderer: geometry failed: ") + SDL_GetError());
        return;
    }
    // Counts only submissions SDL accepted, so geometry that was dropped or cut away entirely does
    // not show up in FrameDrawCalls.
    ++drawCalls_;
}

void Renderer::PushClip(const Rect& rect) {
    Frame& frame = frames_.back();
    const Vec2 a = ToPixels(rect.Min()), b = ToPixels(rect.Max());
    // Sorting the corners lets a rectangle with a negative width or height still give a proper
    // clip.
    Rect pixels = Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                   {std::max(a.x, b.x), std::max(a.y, b.y)});
    const Rect outer = frame.clips.empty() ? frame.space.bounds : frame.clips.back();
    // Each entry is already intersected with the one below, so the top alone describes the whole
    // clip. Inside 0 to 100, pushing 50 to 150 stores 50 to 100, and a pop needs no recalculation.
    frame.clips.push_back(Rect::Intersect(pixels, outer));
    ApplyClip();
}

void Renderer::PopClip() {
    Frame& frame = frames_.back();
    // Looks only at the current frame's clips, so code drawing into a target cannot pop a clip
    // that belongs to the screen.
    if (frame.clips.empty()) {
        Log::Warning("Renderer: PopClip without a clip");
        return;
    }
    frame.clips.pop_back();
    ApplyClip();
}

// Reverses ToPixels on the top entry, so the result is the intersection in force and can be
// smaller than the rectangle last pushed. With scale 2 and offset 10, a pixel clip at 30 of width
// 40 gives 10 and 20.
std::optional<Rect> Renderer::CurrentClip() const {
    const Frame& frame = frames_.back();
    if (frame.clips.empty()) return std::nullopt;
    const Rect& p = frame.clips.back();
    const float s = frame.space.scale;
    return Rect{(p.x - frame.space.offset.x) / s, (p.y - frame.space.offset.y) / s, p.width / s,
                p.height / s};
}

bool Renderer::ClipIsEmpty() const {
    const Frame& frame = frames_.back();
    if (frame.discard) return true;
    if (frame.clips.empty()) return false;
    const SDL_Rect r = RoundRect(frame.clips.back());
    return r.w <= 0 || r.h <= 0;
}

void Renderer::ApplyClip() {
    const Frame& frame = frames_.back();
    // The screen always clips to its logical area, so nothing lands on the bars.
    const Rect pixels = frame.clips.empty() ? frame.space.bounds : frame.clips.back();
    const SDL_Rect r = RoundRect(pixels);
    // An empty clip is not handed to SDL, so SDL's previous one stays set. SubmitGeometry must
    // therefore ask ClipIsEmpty before drawing.
    if (r.w > 0 && r.h > 0) SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::PushTarget(RenderTarget& target) {
    Frame frame;
    frame.target = target.GetTexture();
    frame.space.scale = target.PixelScale();
    if (!frame.target || !frame.target->Alive()) {
        Log::Error("Renderer: PushTarget with a dead target");
        // The frame is pushed anyway so that the caller's PopTarget stays balanced. It copies the
        // enclosing target and space, so scale queries keep working and selecting this frame again
        // leads to the same place.
        frame.discard = true;
        frame.target = frames_.back().target;
        frame.space = frames_.back().space;
        frames_.push_back(frame);
        return;
    }
    // Bounds are the texture's real texel size, and the offset stays zero because a target has no
    // bars. The clip list starts empty, so clips of the enclosing frame do not apply inside.
    frame.space.bounds = {0, 0, float(frame.target->Width()), float(frame.target->Height())};
    frames_.push_back(frame);
    SelectTarget(frames_.back());
}

void Renderer::PopTarget() {
    // The bottom frame is the screen and has to stay, as the other methods read frames_.back()
    // without a check.
    if (frames_.size() <= 1) {
        Log::Warning("Renderer: PopTarget without a target");
        return;
    }
    frames_.pop_back();
    SelectTarget(frames_.back());
}

// Reads whatever the top frame points at, regardless of its clips. For a window, read before
// EndFrame: SDL does not guarantee the back buffer's contents after presenting.
Image Renderer::ReadPixels() {
    const Frame& frame = frames_.back();
    const SDL_Rect area = RoundRect(frame.space.bounds);
    Image image(area.w, area.h);
    if (area.w <= 0 || area.h <= 0) return image;
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(),
                             area.w * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return Image();
    }
    return image;
}

Image Renderer::ReadPixels(const Rect& logical) {
    const Frame& frame = frames_.back();
    const Vec2 a = ToPixels(logical.Min()), b = ToPixels(logical.Max());
    // The part outside the target is cut off, so the image can be smaller than asked. At scale 1
    // on a 540 pixel wide target, asking for 500 to 600 returns 40 columns.
    const SDL_Rect area = RoundRect(Rect::Intersect(Rect::FromMinMax(a, b), frame.space.bounds));
    if (area.w <= 0 || area.h <= 0) return Image();
    Image image(area.w, area.h);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(),
                             area.w * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return Image();
    }
    return image;
}

// Saves the current target, which is the screen only when no target is pushed. A failed read gives
// an empty image, so false is returned without touching the path.
bool Renderer::SaveFrame(const std::filesystem::path& path) {
    Image image = ReadPixels();
    return !image.Empty() && image.SavePng(path);
}

}  // namespace engine
