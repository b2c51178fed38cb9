/*
 * Loads the shared sprites and error tables when the registry wakes, then answers sprite lookups
 * and downloads pictures on demand. Awake registers the object in `instance`, hands the tables to
 * ErrorTables and fills the sprite vectors from the UI's sprite cache. The getters turn a word,
 * plant id or rarity into an index, and At() checks its bounds. DownloadImage keeps its results in
 * cacheSpriteLoaded, apart from the built-in sprites.
 */
#include "core/resources/ResourcesController.h"

#include <array>
#include <span>

#include "core/foundation/ErrorTables.h"
#include "core/foundation/Helper.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace {

// Element words in element-number order (as Helper::GetIntType numbers them).
constexpr std::array<std::string_view, 9> kElements = {
    "dark", "electro", "fire", "ice", "light", "parasite", "metal", "water", "wind"};
// The position is the rarity class that GetSpriteRarityLand takes: 0 is common and 3 is mythic.
// Reordering the words would show the wrong frames.
constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "mythic"};
constexpr std::array<std::string_view, 3> kMotherTrees = {"MotherTree_Oak", "MotherTree_Pine",
                                                          "MotherTree_Sakura"};

// Returns an object in every case, so the caller never has to handle a failed load: a missing
// asset and bad JSON both log and give an empty table.
nlohmann::ordered_json ReadTable(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("ResourcesController: the error table \"" + path +
                           "\" is missing; status messages read \"Unknow\"");
        return nlohmann::ordered_json::object();
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing. The
    // check below also rejects valid JSON of another kind, such as an array.
    auto table = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        engine::Log::Error("ResourcesController: the error table \"" + path +
                           "\" is not a JSON object; it is ignored");
        return nlohmann::ordered_json::object();
    }
    return table;
}

}  // namespace

// `instance` is set only in Awake, so the scene search finds a registry that exists but has not
// registered itself yet. Without it, a second one would be created here.
ResourcesController& ResourcesController::Instance() {
    if (auto* registered = instance.get()) return *registered;
    if (auto* found = engine::FindObjectOfType<ResourcesController>()) return *found;
    auto& object = engine::GameObject::Create("ResourcesController");
    return object.AddComponent<ResourcesController>();
}

void ResourcesController::Awake() {
    // The start scene was loaded again: the first registry keeps serving.
    if (auto* registered = instance.get(); registered && registered != this) {
        engine::Destroy(&gameObject());
        return;
    }
    // Registered before the loading below, and a duplicate has already returned by now, so it
    // neither replaces the first registry nor loads the tables again.
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    LoadErrorTables();
    LoadDefaultSprites();
}

// Both tables are read before the hand-over, so the lookup gets a matching pair. Calling this
// again replaces both.
void ResourcesController::LoadErrorTables() {
    errorCode = ReadTable(txtErrorCode);
    errorMessage = ReadTable(txtErrorMessage);
    ErrorTables::Set(errorCode, errorMessage);
}

void ResourcesController::LoadDefaultSprites() {
    auto* ui = engine::ui::UiSystem::Find();
    engine::SpriteCache* cache = ui ? ui->sprites() : nullptr;
    // Without a UI or a sprite cache nothing is filled. The tables stay empty, so a later call can
    // still fill them.
    if (!cache) return;
    auto get = [cache](const std::string& path) { return cache->Get(path); };
    // Only an empty table is filled. Sprites set beforehand are kept, and a repeated call does not
    // append the words twice, which would leave extra entries behind the valid indexes.
    if (spriteTypeArr.empty()) {
        for (auto word : kElements)
            spriteTypeArr.push_back(get("ui/app/elements/" + std::string(word)));
    }
    if (spriteTypeSynergyArr.empty()) {
        for (auto word : kElements)
            spriteTypeSynergyArr.push_back(
                get("ui/app/elements/" + std::string(word) + "_synergy"));
    }
    if (spriteRarityArr.empty()) {
        for (auto word : kRarities)
            spriteRarityArr.push_back(get("ui/app/rarity/" + std::string(word)));
    }
    if (spriteMotherTreeArr.empty()) {
        for (auto name : kMotherTrees)
            spriteMotherTreeArr.push_back(get("ui/app/mother_tree/" + std::string(name)));
    }
    // The single sprites follow the same rule as the tables: a slot that already holds a sprite is
    // left alone.
    auto fill = [&](SpritePtr& slot, const char* path) {
        if (!slot) slot = get(path);
    };
    fill(spriteSunflowerSapling, "ui/app/farm/sunflower_sapling");
    fill(spriteSunflowerMama, "ui/app/farm/sunflower_mama");
    fill(spriteLandGreen, "ui/app/farm/land_green");
    fill(spriteLandYellow, "ui/app/farm/land_yellow");
    fill(spriteCrowDuc, "ui/app/farm/crow_duc");
    fill(spriteCrowCai, "ui/app/farm/crow_cai");
}

// Gives null for an index outside the table. With nine element icons, -1 and 9 both give null, and
// so does every index while the table is still empty.
ResourcesController::SpritePtr ResourcesController::At(const std::vector<SpritePtr>& sprites,
                                                       std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

ResourcesController::SpritePtr ResourcesController::GetSpriteType(std::string_view element) const {
    return At(spriteTypeArr, Helper::GetIntType(element));
}

ResourcesController::SpritePtr ResourcesController::GetSpriteSynergyType(
    std::string_view element) const {
    return At(spriteTypeSynergyArr, Helper::GetIntType(element));
}

// Reads the same table as GetSpriteRarityLand; only the source of the index differs.
ResourcesController::SpritePtr ResourcesController::GetSpriteRarity(std::int64_t plantId) const {
    return At(spriteRarityArr, Helper::GetRarity(plantId));
}

ResourcesController::SpritePtr ResourcesController::GetSpriteRarityLand(std::int64_t rarity) const {
    return At(spriteRarityArr, rarity);
}

ResourcesController::SpritePtr ResourcesController::GetMotherTree(std::string_view name) const {
    for (const auto& sprite : spriteMotherTreeArr) {
        if (sprite && sprite->name == name) return sprite;
    }
    return nullptr;
}

// A null `img` skips the picture, but `done` still runs. The sprite is set before SetNativeSize
// because the native size comes from the sprite.
void ResourcesController::Show(engine::ui::Image* img, const SpritePtr& sprite,
                               const std::function<void()>& done) {
    if (img) {
        img->setSprite(sprite);
        img->SetNativeSize();
    }
    if (done) done();
}

engine::Routine ResourcesController::DownloadImage(std::string url,
                                                   engine::Ref<engine::ui::Image> img,
                                                   std::function<void()> callback) {
    // Only finished downloads are in the cache. A URL that failed is not remembered, so the next
    // call fetches it again.
    if (auto it = cacheSpriteLoaded.find(url); it != cacheSpriteLoaded.end()) {
        Show(img.get(), it->second, callback);
        co_return;
    }
    // The routine belongs to the caller's object, so this registry can be destroyed while the
    // download is pending. `self` is tested after the wait, before any member is touched.
    engine::Ref<ResourcesController> self(this);
    engine::HttpRequest request;
    // Copied, not moved, because `url` is needed again as the cache key at the end.
    request.url = url;
    auto& http = engine::Engine::Current().service<engine::HttpClient>();
    engine::HttpResponse reply = co_await http.Fetch(std::move(request));
    if (!self) co_return;
    if (!reply.ok()) {
        engine::Log::Error("Error while Receiving: " + reply.error);
        co_return;
    }
    // Only a view into `reply.body`; `reply` has to stay alive until the picture is decoded.
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size());
    auto picture = engine::Image::FromBytes(bytes);
    if (!picture) {
        engine::Log::Error(std::string("Error while Receiving: ") +
                           "the download is not a picture that can be read");
        co_return;
    }
    auto* ui = engine::ui::UiSystem::Find();
    engine::Renderer* renderer = ui ? ui->renderer() : nullptr;
    auto texture = renderer ? renderer->CreateTexture(*picture) : nullptr;
    // With no renderer or no texture the routine ends here: nothing is cached, and `img` and
    // `callback` are left alone.
    if (!texture) co_return;
    SpritePtr sprite = engine::Sprite::FromTexture(texture, {0, 0});
    cacheSpriteLoaded[url] = sprite;
    // `img` is looked up only now, so an image destroyed during the download reads as null and
    // just the callback runs.
    Show(img.get(), sprite, callback);
}
