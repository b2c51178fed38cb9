/*
 * Builds the mining scene in code: camera, backdrop, swinging hook and rope, item templates,
 * height bands and interface, joined in one MiningMiniGame. BuildMiningScene keeps the root
 * inactive while it works and switches it on last, so the game wakes with its references set. The
 * helpers above it each make one piece, and the interface ones store what they make in the game's
 * fields. Item templates have to exist before the ready-made field, which copies them. Without a
 * sprite cache the world objects are still made, just without pictures.
 */
#include "minigames/mining/MiningScene.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/trip/views/GatheringLook.h"
#include "minigames/frame/MiniGameSceneParts.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MinerControl.h"
#include "minigames/mining/MiningController.h"
#include "minigames/mining/MiningDataServer.h"
#include "minigames/mining/MiningMiniGame.h"

namespace Dravik::Tessel {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace AppViews;

constexpr engine::Color kWarning = engine::Color::FromBytes(0xe5, 0x39, 0x35);
constexpr engine::Color kCard = engine::Color::FromBytes(0x2b, 0x1d, 0x12);

// World drawing order: the earth, the items, the miner, the rope (9), the hook.
constexpr int kEarthOrder = -10;
constexpr int kMinerOrder = 5;
constexpr int kHookOrder = 10;
// Above the hook, so the puff of a blown-up stone is not hidden behind it.
constexpr int kEffectOrder = 12;

// The data of one item template, which MakeItem turns into an object. The collider is in local
// units and grows with the scale: the big stone's 0.95 by 0.7 at scale 2 by 1 covers 1.9 by 0.7 in
// the world.
struct ItemLook {
    const char* name;
    const char* sprite;
    Vec2 scale;
    MiningItemType type;
    // Ends up in GoldControl's `streng`.
    float weight;
    float score;
    Vec2 collider;  // local units
    Vec2 randomScale;
};

// Has the same type as the small stone, so the boom works on both; weight, score and size are what
// set them apart.
constexpr ItemLook kBigStone{"BigStone", "mining/big_stone", {2, 1}, MiningItemType::Stone, 3,
                             10,         {0.95f, 0.7f},      {1, 1}};
constexpr ItemLook kStone{"Stone", "mining/stone", {0.8f, 0.8f},  MiningItemType::Stone, 2,
                          5,       {0.8f, 0.7f},   {0.75f, 0.95f}};
constexpr ItemLook kGold{"Gold", "mining/gold", {0.7f, 0.7f}, MiningItemType::Gold, 1,
                         50,     {0.8f, 0.6f},  {1, 1}};
constexpr ItemLook kDiamond{"Diamond", "mining/diamond", {0.6f, 0.6f}, MiningItemType::Diamond, 1,
                            100,       {0.7f, 0.7f},     {1, 1}};
constexpr ItemLook kMetal{
    "MetalBarrel", "mining/metal_barrel", {1, 1}, MiningItemType::Metal, 2, 30, {0.6f, 0.75f},
    {1, 1}};

// Makes a template under `holder`. The tag, collider and GoldControl are set here once, and copies
// made with Instantiate start from them.
engine::Ref<GoldControl> MakeItem(GameObject& holder, const ItemLook& look,
                                  engine::SpriteCache* sprites) {
    GameObject& o = GameObject::Create(look.name, &holder);
    o.tag = GoldControl::kTag;
    o.transform().setLocalScale({look.scale.x, look.scale.y, 1});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    if (sprites) renderer.sprite = sprites->Get(look.sprite);
    o.AddComponent<engine::BoxCollider>().size = look.collider;
    auto& gold = o.AddComponent<GoldControl>();
    gold.type = look.type;
    gold.streng = look.weight;
    gold.score = look.score;
    // Derived from the type, so the two agree in every template: true for both stones, false for
    // gold, diamond and metal.
    gold._isStone = look.type == MiningItemType::Stone;
    gold.randomScale = look.randomScale;
    return engine::Ref<GoldControl>(&gold);
}

GameObject& WorldSprite(GameObject& parent, const std::string& name, const char* sprite,
                        engine::Vec3 at, int order, engine::SpriteCache* sprites) {
    GameObject& o = GameObject::Create(name, &parent);
    // This is a world position. A child that has to sit relative to a moved parent gets its local
    // position afterwards, as the hook and the pulley do.
    o.transform().setPosition(at);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    if (sprites) renderer.sprite = sprites->Get(sprite);
    renderer.sortingOrder = order;
    return o;
}

// An empty object that marks a height; its x stays 0 because a band needs just its top and bottom.
engine::Ref<engine::Transform> Marker(GameObject& parent, const std::string& name, float y) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform().setPosition({0, y, 0});
    return engine::Ref<engine::Transform>(&o.transform());
}

// A small field for a game without a checkpoint row.
GameObject& ReadyMadeField(GameObject& templates, MiningMiniGame& game) {
    // Made under the switched-off templates, so this field stays hidden and GenerateMap shows a
    // copy of it.
    GameObject& field = GameObject::Create("Map0", &templates);
    struct Spot {
        // Refers to the game's own template entry, so those lists must not change while the spots
        // are in use.
        const engine::Ref<GoldControl>& item;
        Vec2 at;
    };
    // Needs one big stone, two entries in stonePrefabs and one diamond to exist already. The
    // second of stonePrefabs is gold, so the field holds one big stone, two stones, two pieces of
    // gold and a diamond.
    const Spot spots[] = {
        {game.bigStonePrefabs[0], {-1.2f, 0}},  {game.stonePrefabs[0], {1.3f, 0.3f}},
        {game.stonePrefabs[1], {0.4f, -1.6f}},  {game.diamondPrefabs[0], {-1.2f, -1}},
        {game.stonePrefabs[0], {-0.6f, -3.2f}}, {game.stonePrefabs[1], {1.6f, -2.6f}}};
    for (const Spot& spot : spots) {
        GameObject& copy = engine::Instantiate(spot.item->gameObject(), &field);
        copy.transform().setPosition({spot.at.x, spot.at.y, 0});
    }
    return field;
}

// The template for the boom's effect: 16 puffs in one burst. BoomTheStone copies it, places the
// copy at the pointer and switches it on.
GameObject& BoomEffect(GameObject& templates, engine::SpriteCache* sprites) {
    GameObject& o = GameObject::Create("DestroyStoneEff", &templates);
    auto& emitter = o.AddComponent<engine::ParticleEmitter>();
    emitter.sortingOrder = kEffectOrder;
    auto& s = emitter.settings;
    if (sprites) s.sprite = sprites->Get("vfx/puff");
    s.duration = 0.5f;
    s.burstCount = 16;
    s.lifetime = {0.4f, 0.8f};
    s.speed = {1.5f, 3.f};
    s.startSize = 0.45f;
    s.endSize = 0.1f;
    s.startColor = engine::Color::FromBytes(0xc8, 0xb8, 0xa6);
    // Zero alpha at the end lets the puffs fade out while they shrink, instead of vanishing at
    // once.
    s.endColor = engine::Color::FromBytes(0x8d, 0x6e, 0x55).WithAlpha(0);
    s.gravity = {0, -4};
    return o;
}

// The timer: a clock and the seconds on a pill that turns red in the last 15 s.
void BuildTimer(GameObject& canvas, MiningMiniGame& game) {
    GameObject& timer = Place(canvas, "Timer", 40, 400, 230, 96);
    GameObject& normal = Stretch(timer, "Normal");
    AddSprite(normal, GatheringLook::kPill).raycastTarget = false;
    GameObject& warning = Stretch(timer, "Warning");
    AddSprite(warning, "ui/button", kWarning).raycastTarget = false;
    warning.SetActive(false);
    // The order is the meaning: index 0 is the normal pill and 1 the warning, matching the values
    // MiningMiniGame::TimeCount writes.
    game.timeState = &GatheringLook::OnePerState(timer, {&normal, &warning});
    // The clock and the text are added after both pills, so they are drawn over whichever one is
    // showing.
    AddSprite(Place(timer, "Icon", 10, 8, 80, 80), "mining/clock").preserveAspect = true;
    auto& text = AddLabel(Place(timer, "TxtTimeCoundowm", 96, 0, 124, 96), "00", 48,
                          AppLook::kWhite, engine::ui::TextAnchor::MiddleCenter, true);
    game.txtTimeCoundowm = &text;
}

// A round skill button with its picture and its selection ring.
engine::ui::Button& SkillButton(GameObject& canvas, const std::string& name, float x,
                                const char* picture, GameObject*& selected) {
    // Position across is the one thing that varies; height and size are shared, so the buttons
    // line up.
    GameObject& holder = Place(canvas, name, x, 390, 120, 120);
    AddSprite(holder, GatheringLook::kPill);
    auto& button = GatheringLook::ButtonOn(holder);
    AddPressFeedback(button);
    // Negative insets push the ring 10 units out on each side, making it 140 wide around a button
    // of 120.
    GameObject& ring = Stretch(holder, "Selected", -10, -10, -10, -10);
    // Takes no pointer hits, so the part outside the button does not widen the area that can be
    // pressed.
    AddSprite(ring, "ui/ring", GatheringLook::kBarGold).raycastTarget = false;
    ring.SetActive(false);
    // Handed back through the parameter, since the button is the return value.
    selected = &ring;
    AddSprite(Stretch(holder, "Icon", 18, 18, 18, 18), picture).preserveAspect = true;
    return button;
}

void BuildSkills(GameObject& canvas, MiningMiniGame& game) {
    GameObject* boomSelected = nullptr;
    auto& boom = SkillButton(canvas, "BtnBoom", 770, "mining/bomb", boomSelected);
    boom.onClick.AddListener(game, &MiningMiniGame::SelectBoom);
    game.boomSkillSelected = boomSelected;
    GameObject& pill = Place(boom.gameObject(), "CountPill", 15, 112, 90, 50);
    // The pill runs from 112 to 162 on a holder 120 high, so it hangs over the edge; with pointer
    // hits off it adds nothing to the button's area.
    AddSprite(pill, GatheringLook::kPill).raycastTarget = false;
    // A placeholder until RedrawBoomCount writes the count; it stays when there is no row.
    auto& count = AddLabel(Stretch(pill, "TxtBoomCount"), "X0", 32, AppLook::kWhite,
                           engine::ui::TextAnchor::MiddleCenter, true);
    count.raycastTarget = false;
    game.txtBoomCount = &count;

    GameObject* directionSelected = nullptr;
    auto& direction = SkillButton(canvas, "BtnDirection", 920, "mining/arrow", directionSelected);
    direction.onClick.AddListener(game, &MiningMiniGame::SelectDirectionSkill);
    // Off: the arrow greyed; on: the arrow lit and ringed.
    GameObject& lit = Stretch(direction.gameObject(), "DirectionSkill", 18, 18, 18, 18);
    AddSprite(lit, "mining/arrow", GatheringLook::kBarGold).preserveAspect = true;
    // Starts off like the ring, in step with activeDirectionSkill being false; GenerateMap sets
    // both from the row.
    lit.SetActive(false);
    game.directionSkill = &lit;
    game.directionSkillSelected = directionSelected;
}

void BuildStartPanel(GameObject& canvas, MiningMiniGame& game) {
    GameObject& panel = Centered(canvas, "StartPanel", 800, 560, {0, -80});
    AddSprite(panel, "ui/panel", kCard.WithAlpha(0.92f));
    // The group lets SceneStart and StartGame fade the panel with its title, hint and button as
    // one.
    game.startPanel = &panel.AddComponent<engine::ui::CanvasGroup>();
    AddLabel(Place(panel, "Title", 0, 40, 800, 90), "Mining", 64, AppLook::kWhite,
             engine::ui::TextAnchor::MiddleCenter, true);
    AddLabel(Place(panel, "Hint", 60, 150, 680, 170),
             "Tap or press the down arrow to drop the hook.\nBring up gold and diamonds "
             "before the time runs out.",
             34, AppLook::kWhite, engine::ui::TextAnchor::MiddleCenter);
    auto& start = MakeButton(panel, "BtnStart", 230, 370, 340, 130, ButtonStyle::Green, "Start");
    // A second press while the panel is fading out has no effect, because StartGame returns when
    // play is already on.
    start.onClick.AddListener(game, &MiningMiniGame::StartGame);
}

// Kept for a summary screen; nothing shows it yet.
void BuildEndPanel(GameObject& canvas, MiningMiniGame& game) {
    GameObject& panel = Centered(canvas, "EndPanel", 700, 400);
    AddSprite(panel, "ui/panel", kCard);
    game.EndPanel = &panel.AddComponent<engine::ui::CanvasGroup>();
    // Captures the panel by reference, which is fine because it is called only inside this
    // function.
    auto label = [&](const char* name, float y) -> engine::ui::Text& {
        return AddLabel(Place(panel, name, 40, y, 620, 90), "0", 40, AppLook::kWhite,
                        engine::ui::TextAnchor::MiddleCenter, true);
    };
    // The rows start 110 apart and are 90 high, leaving gaps of 20; the last ends at 350 in a
    // panel 400 high.
    game.rewardGold = &label("RewardGold", 40);
    game.txtGold = &label("TxtGold", 150);
    game.txtLE = &label("TxtLE", 260);
    // The targets are the labels' own transforms, so moving a label moves its target too.
    game.targetGold = &game.txtGold->transform();
    game.targetLE = &game.txtLE->transform();
    game.rewardContent = &panel.transform();
    panel.SetActive(false);
}

// The rock that flies from the miner to the trip's bag.
void BuildBagEffect(GameObject& canvas, MiningMiniGame& game) {
    // The first leg of the flight runs between these two markers, 140 units apart.
    game.beginPos = &Place(canvas, "BeginPos", 500, 560, 80, 80).transform();
    game.target1 = &Place(canvas, "Target1", 500, 420, 80, 80).transform();
    GameObject& rock = Place(canvas, "StoneEff", 500, 560, 90, 90);
    // The rock crosses the area where the player taps. If it took pointer hits, CheckFire could
    // see the pointer as being over the interface and refuse the shot.
    AddSprite(rock, "mining/stone").raycastTarget = false;
    // Hidden between flights: TweenEff places it and switches it on, EffectArrived switches it
    // off.
    rock.SetActive(false);
    game.stoneEff = &rock.transform();
}

}  // namespace

MiningMiniGame& BuildMiningScene() {
    // May be null, which is why the helpers test it before asking for a picture.
    engine::SpriteCache* sprites = engine::ui::UiSystem::Current().sprites();
    GameObject& root = GameObject::Create("MiningMiniGame");
    // Switched off before anything is added, so that MiningMiniGame::Awake does not run until the
    // controller, miner and texts it checks are in place.
    root.SetActive(false);

    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.tag = "MainCamera";
    // Set back from depth 0, where the sprites and items are placed, so they lie in front of the
    // camera.
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = MiningLook::kCameraSize;

    WorldSprite(root, "Earth", "mining/earth", {0, MiningLook::kSurfaceY - 2.5f, 0}, kEarthOrder,
                sprites);
    WorldSprite(root, "MinerBody", "mining/miner", {0, MiningLook::kSurfaceY + 0.5f, 0},
                kMinerOrder, sprites);

    // The pivot swings the hook; the rope is drawn from the hook to the pivot.
    GameObject& pivot = GameObject::Create("Origin", &root);
    pivot.transform().setPosition({0, MiningLook::kPivotY, 0});
    GameObject& hook = WorldSprite(pivot, "Hook", "mining/hook", {}, kHookOrder, sprites);
    // WorldSprite has left the hook at the world origin; this moves it to its rest place relative
    // to the pivot, so turning the pivot swings it.
    hook.transform().setLocalPosition(MinerControl::kRestPosition);
    // Ori and Dir are both children of the hook, so the line between them turns with it: Dir sits
    // 0.35 below Ori in the hook's own space.
    GameObject& ori = GameObject::Create("Ori", &hook);
    GameObject& dir = GameObject::Create("Dir", &hook);
    dir.transform().setLocalPosition({0, -0.35f, 0});
    WorldSprite(pivot, "Pulley", "mining/pulley", {}, kHookOrder, sprites)
        .transform()
        .setLocalPosition({0, 0, 0});
    auto& miner = hook.AddComponent<MinerControl>();
    miner.Ori = &ori.transform();
    miner.Dir = &dir.transform();

    // Hangs from the root, not from the pivot, so the swing does not turn the rope object itself.
    GameObject& ropeObject = GameObject::Create("Rope", &root);
    auto& rope = ropeObject.AddComponent<engine::LineRenderer>();
    rope.widthMultiplier = 0.08f;
    if (sprites) rope.sprite = sprites->Get("mining/rope");
    rope.textureMode = engine::LineTextureMode::Tile;
    auto& controller = ropeObject.AddComponent<MiningController>();
    // The controller and the miner refer to each other. This half is set here, the other in
    // MiningMiniGame::Awake.
    controller.miner = &miner;
    controller._Origin = &pivot.transform();
    controller._Moc = &hook.transform();
    controller._day = &rope;

    // Templates stay off; their copies are switched on.
    GameObject& templates = GameObject::Create("Templates", &root);
    templates.SetActive(false);

    auto& maps = GameObject::Create("MiningDataServer", &root).AddComponent<MiningDataServer>();

    // The bands of the field, from the surface down.
    GameObject& bands = GameObject::Create("Bands", &root);
    // The first height is the upper edge: the diamond band runs from -1.2 down to -2.2.
    auto band = [&](const char* name, float top, float bottom) {
        return RangeItemPos{Marker(bands, std::string(name) + "Top", top),
                            Marker(bands, std::string(name) + "Bottom", bottom)};
    };

    // Added after the camera, hook and controller, because the fields below point to them.
    auto& game = root.AddComponent<MiningMiniGame>();
    game.type = MiniGameType::Mining;
    game.config = GatheringProgressionConfig::Default();
    game.cam = &camera;
    game.controller = &controller;
    game.miner = &miner;
    game.dataServer = &maps;
    game.rangeBigStone = band("BigStone", 0.5f, -0.6f);
    game.rangeDiamond = band("Diamond", -1.2f, -2.2f);
    game.rangeGiftBox = band("GiftBox", -2.8f, -3.8f);
    // Spans 0.6 to -4.2 and so covers the other three bands, which do not overlap one another.
    game.rangeStone = band("Stone", 0.6f, -4.2f);
    game.itemSpawnPos = &GameObject::Create("ItemSpawnPos", &root).transform();
    game.bigStonePrefabs = {MakeItem(templates, kBigStone, sprites)};
    // The order matters: ReadyMadeField takes index 0 as the stone and index 1 as the gold.
    game.stonePrefabs = {MakeItem(templates, kStone, sprites), MakeItem(templates, kGold, sprites)};
    // Shares the gold template already in stonePrefabs instead of making a second one, so a change
    // to it shows in both lists.
    game.goldPrefabs = {game.stonePrefabs[1]};
    game.diamondPrefabs = {MakeItem(templates, kDiamond, sprites)};
    game.metalPrefabs = {MakeItem(templates, kMetal, sprites)};
    // Has to follow the template lists above, since ReadyMadeField indexes into them.
    game.Map = {engine::Ref<GameObject>(&ReadyMadeField(templates, game))};
    game.destroyStoneEff = &BoomEffect(templates, sprites);

    GameObject& canvas = BuildMiniGameCanvas("MiningUI", MiningLook::kCanvasOrder, game);
    // Later children are drawn over earlier ones, so the start panel comes last and covers the
    // rest of the interface.
    BuildTimer(canvas, game);
    BuildSkills(canvas, game);
    BuildBagEffect(canvas, game);
    BuildEndPanel(canvas, game);
    BuildStartPanel(canvas, game);

    canvas.SetActive(true);
    // Comes after all the wiring, because switching the root on lets the game wake and hand its
    // callbacks to the controller and the miner.
    root.SetActive(true);
    return game;
}

}  // namespace Dravik::Tessel
