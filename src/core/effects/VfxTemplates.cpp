/*
 * Builds the effect templates in code and wires them to a new VFXSpawner. BuildVfxSpawner loads
 * the sprites and calls Build, which prepares the world, makes an inactive spawner, fills its
 * template slots and then wakes it. A template is a root with a VFXBase or a subclass, which times
 * it, over children that hold the visuals: sprites animated by Pop, particle emitters, a spinning
 * orb or a label. These animators and emitters run in real time, like the timers that end the
 * effects.
 */
#include "core/effects/VfxTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/effects/VFXBase.h"
#include "core/effects/VFXLeFly.h"
#include "core/effects/VFXWater.h"
#include "engine/base/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"

namespace vfx_templates {
namespace {

using engine::Color;
using engine::GameObject;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// The sprites shared by the builders. All of them are null when there is no sprite cache.
struct Art {
    SpritePtr spark, ring, glow, orb, drop, feather, puff;
};

// The values fill Art by position, so their order must follow its declaration: spark, ring, glow,
// orb, drop, feather, puff. All have the same type, so the compiler would accept a swapped pair.
Art LoadArt(engine::SpriteCache* sprites) {
    if (!sprites) return {};
    return {sprites->Get("vfx/spark"),  sprites->Get("vfx/ring"), sprites->Get("vfx/glow"),
            sprites->Get("vfx/le_orb"), sprites->Get("vfx/drop"), sprites->Get("vfx/feather"),
            sprites->Get("vfx/puff")};
}

constexpr Color kGold = Color::FromBytes(255, 214, 64);
constexpr Color kLeaf = Color::FromBytes(156, 204, 60);
constexpr Color kWaterBlue = Color::FromBytes(79, 195, 247);
constexpr Color kNumberBlue = Color::FromBytes(13, 71, 161);

// The root of an effect that needs no more than the plain timer. `seconds` runs from Show to Hide
// and must cover the longest visual, since hiding cuts off whatever still plays.
GameObject& Root(GameObject& holder, const char* name, float seconds) {
    GameObject& root = GameObject::Create(name, &holder);
    auto& effect = root.AddComponent<VFXBase>();
    effect.duration = seconds;
    return root;
}

// Set the scale here and not later: Pop reads it once, when it is called, as the size it
// multiplies.
GameObject& Visual(GameObject& parent, const char* name, float scale = kNative) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform().setLocalScale({scale, scale, 1});
    return o;
}

// The order decides which piece is drawn over another. Each effect keeps to its own ten: the tap
// 10 and 11, the LE start 20 and 21, the flight 30 and 31, the LE receive 40 to 42, the chase 50
// and 51, the watering 60 and 61.
engine::SpriteRenderer& Sprite(GameObject& o, const SpritePtr& sprite, Color color, int order) {
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.color = color;
    r.sortingLayer = engine::SortingLayer::AboveUi;
    r.sortingOrder = order;
    return r;
}

// A sprite that grows from `fromScale` to `toScale` times its size and fades out, once, on
// every show (real time, so it plays while the game is paused).
void Pop(GameObject& o, float seconds, float fromScale, float toScale, float startAlpha = 1) {
    auto& animator = o.AddComponent<engine::Animator>();
    animator.timeMode = engine::Animator::TimeMode::Real;
    // Captured by value with the other settings, because the state's function runs long after this
    // call. It keeps repeated shows from growing the sprite further, as each frame's scale is
    // worked out from this base and not from the current scale.
    const float base = o.transform().localScale().x;
    animator.AddState({
        .name = "pop",
        .loop = false,
        .procedural =
            [=](engine::Animator& a, float t) {
                // Halfway through (k = 0.5) OutCubic gives 0.875 and InQuad 0.25. A ring going
                // from 0.5 to 1.8 is then at 0.5 + 1.3 * 0.875, about 1.64 times its size, with
                // 75% of its starting opacity: it grows fast and fades late.
                float k = std::clamp(t / seconds, 0.f, 1.f);
                float s = base * (fromScale + (toScale - fromScale) *
                                                  engine::EaseValue(engine::Ease::OutCubic, k));
                a.transform().setLocalScale({s, s, 1});
                // The sprite is reached through the animator that plays the state, not through
                // `o`: the state is set up on the template but plays on its copies.
                if (auto* r = a.GetComponent<engine::SpriteRenderer>())
                    r->color.a = startAlpha * (1 - engine::EaseValue(engine::Ease::InQuad, k));
            },
        .length = seconds,
    });
    animator.defaultState = "pop";
}

engine::ParticleEmitter& Particles(GameObject& o, const engine::ParticleSettings& settings,
                                   int order) {
    auto& e = o.AddComponent<engine::ParticleEmitter>();
    e.settings = settings;
    // Set after the copy, so it holds whatever the caller's settings say.
    e.settings.realTime = true;
    e.sortingLayer = engine::SortingLayer::AboveUi;
    e.sortingOrder = order;
    return e;
}

// The common start of the particle settings: one burst whose particles go from one colour to the
// other. Callers fill in speed, lifetime and size, and pass an end colour of alpha 0 to make the
// particles fade out.
engine::ParticleSettings Burst(const SpritePtr& sprite, int count, Color from, Color to) {
    engine::ParticleSettings s;
    s.sprite = sprite;
    s.burstCount = count;
    s.duration = 0.1f;
    s.startColor = from;
    s.endColor = to;
    return s;
}

// A ring that pops for 0.35 s under nine sparks that live up to 0.45 s, so kTapSeconds has to
// cover the sparks.
GameObject& BuildTap(GameObject& holder, const Art& art) {
    GameObject& root = Root(holder, kTap, kTapSeconds);
    GameObject& ring = Visual(root, "Ring");
    Sprite(ring, art.ring, Color::FromBytes(255, 241, 118), 10);
    Pop(ring, 0.35f, 0.5f, 1.8f);
    engine::ParticleSettings s = Burst(art.spark, 9, Color::White(), kGold.WithAlpha(0));
    s.speed = {3.0f, 4.5f};
    s.drag = 2;
    s.lifetime = {0.3f, 0.45f};
    s.startSize = 0.34f;
    s.endSize = 0.08f;
    s.startRotation = {0, 90};
    Particles(Visual(root, "Sparks"), s, 11);
    return root;
}

// A glow that swells for 0.5 s under sparks that outlast it, living up to 0.7 s while gravity
// pulls them down.
GameObject& BuildLeStart(GameObject& holder, const Art& art) {
    GameObject& root = Root(holder, kLeStart, kLeStartSeconds);
    GameObject& glow = Visual(root, "Glow");
    Sprite(glow, art.glow, kGold, 20);
    Pop(glow, 0.5f, 0.8f, 2.6f, 0.9f);
    engine::ParticleSettings s = Burst(art.spark, 14, kGold, kLeaf.WithAlpha(0));
    s.speed = {2.0f, 3.6f};
    s.drag = 1.5f;
    s.lifetime = {0.45f, 0.7f};
    s.gravity = {0, -3};
    s.startSize = 0.36f;
    s.endSize = 0.1f;
    s.startRotation = {0, 90};
    s.angularVelocity = {-180, 180};
    Particles(Visual(root, "Burst"), s, 21);
    return root;
}

GameObject& BuildLeFly(GameObject& holder, const Art& art) {
    GameObject& root = GameObject::Create(kLeFly, &holder);
    // Root is not used here, because it would add a plain VFXBase; VFXLeFly brings the timer
    // itself.
    auto& fly = root.AddComponent<VFXLeFly>();
    // This timer runs beside the 0.5 s flight. A shorter value would hide the particle on its way,
    // though its callback would still come on time.
    fly.duration = kLeFlySeconds;
    fly.unitSize = kNative;
    // A fly copy is scaled 112.5 under the spawner: its visuals sit at scale 1.
    engine::ParticleSettings trail = Burst(art.spark, 0, kGold.WithAlpha(0.9f), kLeaf.WithAlpha(0));
    // Undoes the one-shot defaults of Burst, which was given a count of 0: the trail is emitted
    // steadily for as long as the copy is active.
    trail.duration = 1;
    trail.loop = true;
    trail.rate = 90;
    trail.speed = {0, 0.15f};
    trail.lifetime = {0.3f, 0.45f};
    trail.startSize = 0.42f;
    trail.endSize = 0.05f;
    trail.startRotation = {0, 90};
    // In world space the particles stay where they were emitted, so they form a trail behind the
    // orb instead of moving along with it.
    trail.space = engine::SimulationSpace::World;
    Particles(Visual(root, "Trail", 1), trail, 30);
    // Under the spawner this comes to 1.5 * 112.5 = 168.75 of its units.
    GameObject& orb = Visual(root, "Orb", 1.5f);
    Sprite(orb, art.orb, Color::White(), 31);
    auto& spin = orb.AddComponent<engine::Animator>();
    spin.timeMode = engine::Animator::TimeMode::Real;
    spin.AddState({
        .name = "spin",
        .procedural =
            [](engine::Animator& a, float t) {
                // One turn a second, worked out from the state's time and not added up: after the
                // 0.5 s flight the orb stands at -180 degrees.
                a.transform().setLocalEulerAngles({0, 0, -360 * t});
            },
    });
    spin.defaultState = "spin";
    return root;
}

// Three layers, drawn in the order flash, ring, sparkles. The ring ends 0.05 s after the flash,
// and the sparkles live up to 0.5 s.
GameObject& BuildLeReceive(GameObject& holder, const Art& art) {
    GameObject& root = Root(holder, kLeReceive, kLeReceiveSeconds);
    GameObject& flash = Visual(root, "Flash");
    Sprite(flash, art.glow, Color::FromBytes(255, 246, 180), 40);
    Pop(flash, 0.4f, 0.8f, 2.4f);
    GameObject& ring = Visual(root, "Ring");
    Sprite(ring, art.ring, kGold, 41);
    Pop(ring, 0.45f, 0.5f, 2.0f);
    engine::ParticleSettings s = Burst(art.spark, 10, Color::White(), kGold.WithAlpha(0));
    s.speed = {2.5f, 4.0f};
    s.drag = 2;
    s.lifetime = {0.3f, 0.5f};
    s.startSize = 0.3f;
    s.endSize = 0.06f;
    s.startRotation = {0, 90};
    Particles(Visual(root, "Sparkles"), s, 42);
    return root;
}

// A grey puff that starts at 1.2 times its size and 80% opacity, with feathers flying out of it.
// The feathers set the length: they live up to 1.1 s against the puff's 0.6 s.
GameObject& BuildChase(GameObject& holder, const Art& art) {
    GameObject& root = Root(holder, kChaseWater, kChaseSeconds);
    GameObject& puff = Visual(root, "Puff");
    Sprite(puff, art.puff, Color::FromBytes(176, 190, 197), 50);
    Pop(puff, 0.6f, 1.2f, 3.2f, 0.8f);
    engine::ParticleSettings s =
        Burst(art.feather, 10, Color::White(), Color::White().WithAlpha(0));
    s.speed = {3.5f, 5.5f};
    s.lifetime = {0.8f, 1.1f};
    s.gravity = {0, -4};
    s.drag = 1.2f;
    s.startSize = 0.6f;
    s.endSize = 0.5f;
    s.startRotation = {0, 360};
    s.angularVelocity = {-240, 240};
    Particles(Visual(root, "Feathers"), s, 51);
    return root;
}

// The "+N" label rises over a splash of drops. The label is a UI text: it is drawn with the
// card it sits on.
GameObject& BuildWater(GameObject& holder, const Art& art, const char* name, float size,
                       const char* numberState) {
    GameObject& root = GameObject::Create(name, &holder);
    // VFXWater takes the place of the plain VFXBase that Root would add, as it also writes the
    // amount on the label.
    auto& water = root.AddComponent<VFXWater>();
    water.duration = kWaterSeconds;

    GameObject& number = engine::ui::CreateUiObject("Number", &root);
    engine::ui::Rt(number).setSizeDelta({240, 80});
    auto& text = number.AddComponent<engine::ui::Text>();
    // `size` scales the whole effect: the font is 64 at size 1 and 89.6 at 1.4.
    text.setFontSize(64 * size);
    text.setBold(true);
    text.setRichText(true);
    text.setAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.setColor(kNumberBlue);
    text.raycastTarget = false;
    // VFXWater::Show writes the amount through this reference and skips the text when it is null.
    water.txtWater = &text;
    auto& rise = number.AddComponent<engine::Animator>();
    rise.timeMode = engine::Animator::TimeMode::Real;
    rise.AddState({
        .name = numberState,
        .loop = false,
        .procedural =
            [size](engine::Animator& a, float t) {
                // Progress of the rise and the fade over the state's 1.3 s; the pop below works on
                // plain seconds instead.
                float k = std::clamp(t / 1.3f, 0.f, 1.f);
                // The scale goes from 0.6 at the start to 1.2 at 0.2 s, passing it briefly on the
                // way because OutBack overshoots, then settles evenly to 1 at 0.4 s. The two
                // branches meet at 1.2, so there is no jump.
                float pop = t < 0.2f
                                ? 0.6f + 0.6f * engine::EaseValue(engine::Ease::OutBack, t / 0.2f)
                                : 1.2f - 0.2f * std::min(1.f, (t - 0.2f) / 0.2f);
                a.transform().setLocalScale({pop, pop, 1});
                // The label climbs from 40 to 130 at size 1, and from 56 to 182 at size 1.4, fast
                // at first and slowing towards the top.
                a.transform().setLocalPosition(
                    {0, 40 * size + 90 * size * engine::EaseValue(engine::Ease::OutCubic, k), 0});
                // Opaque until k reaches 0.6, which is 0.78 s, then fading evenly: half gone at k
                // = 0.8 and fully gone at 1.3 s.
                if (auto* label = a.GetComponent<engine::ui::Text>())
                    label->setAlpha(k < 0.6f ? 1 : 1 - (k - 0.6f) / 0.4f);
            },
        .length = 1.3f,
    });
    // Played without being asked for, so the tree's label rises although SpawnWaterWT plays no
    // state by name.
    rise.defaultState = numberState;

    GameObject& splash = Visual(root, "Splash", kNative * size);
    Sprite(splash, art.ring, kWaterBlue, 60);
    Pop(splash, 0.5f, 0.8f, 2.6f);
    // The count is cut to a whole number: 14 drops at size 1 and 19 (from 19.6) at size 1.4.
    engine::ParticleSettings s = Burst(art.drop, int(14 * size), Color::White(), Color::White());
    // Both colours are white, so the drops keep their tint and only lose opacity.
    s.endColor.a = 0;
    s.speed = {3.5f, 5.5f};
    // The drops leave in a fan of 120 degrees around this direction, and the strong gravity below
    // then pulls them down.
    s.directionDegrees = 90;
    s.spreadDegrees = 120;
    s.lifetime = {0.7f, 1.0f};
    s.gravity = {0, -14};
    s.startSize = 0.4f;
    s.endSize = 0.3f;
    Particles(Visual(root, "Drops", kNative * size), s, 61);
    return root;
}

VFXSpawner& Build(GameObject* parent, const Art& art) {
    // Comes first so that a renderer and a main camera are in place, where they can be had, before
    // the spawner wakes.
    PrepareWorldForEffects();
    GameObject& object = GameObject::Create("VFXSpawner", parent);
    object.SetActive(false);  // the templates must be set before it wakes
    auto& spawner = object.AddComponent<VFXSpawner>();
    GameObject& holder = GameObject::Create("Templates", &object);
    // An inactive holder keeps the templates from showing or running themselves, while each
    // template's own active flag stays untouched. The pools put their copies under holders of
    // their own.
    holder.SetActive(false);
    spawner.vfxTap = &BuildTap(holder, art);
    spawner.vfxLeStart = &BuildLeStart(holder, art);
    spawner.vfxLeFly = &BuildLeFly(holder, art);
    spawner.vfxLeReceive = &BuildLeReceive(holder, art);
    spawner.vfxChaseWater = &BuildChase(holder, art);
    // The state name must stay the one that VFXSpawner::SpawnWater plays.
    spawner.vfxWater = &BuildWater(holder, art, kWater, 1, "give_water_number");
    spawner.vfxWaterWT = &BuildWater(holder, art, kWaterWT, 1.4f, "give_water_tree");
    // Wakes the spawner: its Awake publishes it and preloads the three LE templates, so a slot
    // filled after this line would miss the preload.
    object.SetActive(true);
    return spawner;
}

}  // namespace

// Fills in only what the world lacks, so calling it again, or in a scene with its own renderer or
// camera, changes nothing there. Without a UI system the renderer stays unset.
void PrepareWorldForEffects() {
    auto& world = engine::WorldSystem::Current();
    if (!world.renderer()) {
        if (auto* ui = engine::ui::UiSystem::Find()) world.SetRenderer(ui->renderer());
    }
    // VFXSpawner::Update ignores presses while there is no main camera, so one is made here.
    if (!engine::Camera::main()) {
        GameObject& object = GameObject::Create("Main Camera");
        object.tag = "MainCamera";
        object.transform().setPosition({0, 0, -10});
        object.AddComponent<engine::Camera>().matchScreenPixels = true;
    }
}

VFXSpawner& BuildVfxSpawner(GameObject* parent, engine::SpriteCache& sprites) {
    return Build(parent, LoadArt(&sprites));
}

VFXSpawner& BuildVfxSpawner(GameObject* parent) {
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Find();
    // Uses the UI's sprite cache when there is one; otherwise the effects are still built, with
    // null sprites, and keep their timing and callbacks.
    if (ui && ui->sprites()) return Build(parent, LoadArt(ui->sprites()));
    engine::Log::Warning("VFXSpawner: no sprite cache; the effects draw plain shapes");
    return Build(parent, LoadArt(nullptr));
}

}  // namespace vfx_templates
