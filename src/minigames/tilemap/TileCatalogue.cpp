/*
 * Reads the tile catalogue's JSON into live template objects and a list of views. Load fetches the
 * asset's text and passes it to Build, which walks the two lists through one shared reader that
 * resolves each entry's kind and skips bad entries. Template entries become objects under the
 * holder; view entries stay plain data for dressing copies of fallback templates. Both get their
 * pictures through TileSprite, so they share one pivot. The catalogue refers to objects the holder
 * owns, so the holder has to outlive its use.
 */
#include "minigames/tilemap/TileCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/world/Isometric.h"
#include "engine/world/SpriteRenderer.h"
#include "minigames/chopping/TreeTile.h"

namespace TileCatalogue {
namespace {

using Json = nlohmann::json;

// Accepts a name or a whole number; a fraction such as 5.5, or any other type, gives no kind.
std::optional<TileEnum> KindOf(const Json& entry) {
    auto it = entry.find("tile");
    if (it == entry.end()) return std::nullopt;
    if (it->is_string()) return ParseTileEnum(it->get<std::string>());
    if (it->is_number_integer()) {
        auto v = it->get<std::int64_t>();
        // Checked before the cast, so 3000000000 is refused and not cut down to some other kind's
        // number.
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<TileEnum>(v);
    }
    return std::nullopt;
}

// A missing key and a value that isn't text both read as empty, which TileSprite turns into no
// picture.
std::string Text(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Each entry of one list, or an error line for an entry that does not read.
template <class F>
void EachEntry(const Json& root, const char* list, F&& use) {
    auto it = root.find(list);
    // A list may be left out without an error; only one of the wrong type is reported.
    if (it == root.end()) return;
    if (!it->is_array()) {
        engine::Log::Error(std::string("Tile catalogue: ") + list + " is not a list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& entry = (*it)[i];
        // The object check comes first because KindOf looks up a key, which needs an object.
        auto kind = entry.is_object() ? KindOf(entry) : std::nullopt;
        if (!kind) {
            engine::Log::Error(std::string("Tile catalogue: ") + list + "[" + std::to_string(i) +
                               "] has no tile kind");
            continue;
        }
        use(entry, *kind);
    }
}

}  // namespace

std::shared_ptr<const engine::Sprite> TileSprite(engine::SpriteCache* sprites,
                                                 std::string_view path) {
    if (!sprites || path.empty()) return nullptr;
    auto cached = sprites->Get(path);
    if (!cached) return nullptr;
    // The cached sprite is shared, so the pivot is changed on a copy; other users of the same
    // picture keep theirs.
    auto sprite = std::make_shared<engine::Sprite>(*cached);
    // Halfway across and at the bottom edge.
    sprite->pivot = {0.5f, 0};
    return sprite;
}

Tile& MakeTemplate(engine::GameObject& holder, TileEnum kind,
                   std::shared_ptr<const engine::Sprite> sprite, bool tree,
                   std::shared_ptr<const engine::Sprite> root) {
    auto& object = engine::GameObject::Create(TileEnumName(kind), &holder);
    // Added to the template so that copies already have it when the map generator sets their tile
    // coordinates.
    object.AddComponent<engine::IsoTransform>();
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    Tile* tile = nullptr;
    if (tree) {
        auto& treeTile = object.AddComponent<TreeTile>();
        auto& stump = engine::GameObject::Create("Root", &object);
        // Hidden on its own account, so the stump stays hidden in an active copy of the tree.
        stump.SetActive(false);
        auto& stumpRenderer = stump.AddComponent<engine::SpriteRenderer>();
        stumpRenderer.sprite = std::move(root);
        treeTile.rootImg = &stumpRenderer;
        tile = &treeTile;
    } else {
        tile = &object.AddComponent<Tile>();
    }
    // Set for plain tiles and trees alike: the map generator changes a fallback copy's picture
    // through this reference.
    tile->sprite = &renderer;
    tile->tile = kind;
    return *tile;
}

std::shared_ptr<TileObject> Build(std::string_view text, engine::GameObject& holder,
                                  engine::SpriteCache* sprites) {
    // Done before anything is created, so no template is ever active in the scene.
    holder.SetActive(false);
    auto catalogue = std::make_shared<TileObject>();
    // With exceptions off, malformed text yields a discarded value, which is not an object, so the
    // one check below covers both bad syntax and a root of the wrong type.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_object()) {
        engine::Log::Error("Tile catalogue: not a JSON object");
        return catalogue;
    }
    EachEntry(root, "templates", [&](const Json& entry, TileEnum kind) {
        // Any other type, or none, makes a plain Tile, and its "root" picture then goes unused.
        bool tree = Text(entry, "type") == "TreeTile";
        Tile& tile = MakeTemplate(holder, kind, TileSprite(sprites, Text(entry, "sprite")), tree,
                                  TileSprite(sprites, Text(entry, "root")));
        catalogue->data.emplace_back(&tile);
    });
    EachEntry(root, "views", [&](const Json& entry, TileEnum kind) {
        catalogue->dynamicTileView.push_back({TileSprite(sprites, Text(entry, "sprite")),
                                              TileSprite(sprites, Text(entry, "root")), kind});
    });
    return catalogue;
}

std::shared_ptr<TileObject> Load(engine::GameObject& holder, engine::SpriteCache* sprites) {
    auto text = engine::Resources::LoadText(kAssetPath);
    if (!text) {
        engine::Log::Error(std::string("Tile catalogue: cannot read ") + kAssetPath);
        // Leaves the same state as Build does on bad text: an inactive holder and an empty
        // catalogue, never null.
        holder.SetActive(false);
        return std::make_shared<TileObject>();
    }
    return Build(*text, holder, sprites);
}

}  // namespace TileCatalogue
