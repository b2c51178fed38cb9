#pragma once
// The process-wide registry of shared pictures and of the two tables that turn a backend status
// into a message. Made with the start scene or by its first user; survives scene loads. A second
// registry that wakes (the start scene loaded again) destroys its own object. Main thread only.
//
// Error tables: text assets, each one JSON object keyed by error name; the code table maps a name
// to the status the backend sends, the message table a name to the text the player reads. The
// code table's key order decides which message a status shows (Helper::GetErrorMessage).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ResourcesController : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Asset paths under assets/ (see engine::Resources).
    std::string txtErrorCode = "errors/error_code";
    std::string txtErrorMessage = "errors/error_message";

    std::vector<SpritePtr> spriteTypeArr;         // element icons by element number
    std::vector<SpritePtr> spriteTypeSynergyArr;  // synergy icons by element number
    std::vector<SpritePtr> spriteRarityArr;       // rarity frames by rarity class
    std::vector<SpritePtr> spriteMotherTreeArr;   // mother trees, found by asset name
    SpritePtr spriteSunflowerSapling, spriteSunflowerMama;
    SpritePtr spriteLandGreen, spriteLandYellow;
    SpritePtr spriteCrowDuc, spriteCrowCai;

    nlohmann::ordered_json errorCode = nlohmann::ordered_json::object();
    nlohmann::ordered_json errorMessage = nlohmann::ordered_json::object();
    // Downloaded pictures by URL; kept for the whole run.
    std::map<std::string, SpritePtr> cacheSpriteLoaded;

    // The registry of the process: the registered one, else the first found in the loaded
    // scenes, else a new object carrying a new registry.
    static ResourcesController& Instance();
    static ResourcesController* TryInstance() { return instance.get(); }

    // Icons by element word ("fire", exact case; an unknown word reads as element 0).
    SpritePtr GetSpriteType(std::string_view element) const;
    SpritePtr GetSpriteSynergyType(std::string_view element) const;
    // The rarity frame of a plant id (rarity from its digits) or of a rarity class.
    SpritePtr GetSpriteRarity(std::int64_t plantId) const;
    SpritePtr GetSpriteRarityLand(std::int64_t rarity) const;
    // The first mother tree whose asset name equals `name` exactly; null when none does.
    SpritePtr GetMotherTree(std::string_view name) const;

    // Puts the picture at `url` into `img` at its own size, then runs `callback` (may be empty).
    // A URL downloaded before is served from the cache within the call. A failed download logs
    // "Error while Receiving: " with the reason and leaves `img` and `callback` alone. Start it
    // as a routine of the caller's object: `StartRoutine(registry.DownloadImage(...))`.
    engine::Routine DownloadImage(std::string url, engine::Ref<engine::ui::Image> img,
                                  std::function<void()> callback);

    // Reads both tables from their text assets and hands them to the message lookup. A missing
    // or malformed table logs an error and reads as empty.
    void LoadErrorTables();
    // Fills every sprite table that is still empty from the app's pictures (ui/app/...), when
    // the UI has a sprite cache.
    void LoadDefaultSprites();

    std::string typeName() const override { return "ResourcesController"; }

protected:
    void Awake() override;

private:
    static SpritePtr At(const std::vector<SpritePtr>& sprites, std::int64_t index);
    void Show(engine::ui::Image* img, const SpritePtr& sprite, const std::function<void()>& done);

    inline static engine::Ref<ResourcesController> instance;
};
