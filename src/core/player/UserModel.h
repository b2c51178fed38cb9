#pragma once
// The one in-memory record of the player for the whole process: login tokens, cached farming
// totals, plant filters, the LE balance, the gathering trip's materials, stamina, tool levels and
// experience, inventory and travel bag. Every number is a hidden integer (cipher text only), and
// every write of a number posts one event with the new value (an int) on the bus:
// UserInfoChanged for balances, counts and stamina, UserGatheringLevelChanged for levels.
// Nothing of it is stored. Main thread only.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/foundation/EventID.h"
#include "core/player/GatheringItemInventory.h"
#include "core/player/UserFarmingStats.h"
#include "core/player/UserInventory.h"
#include "core/player/UserStamina.h"
#include "values/IntMemory.h"

namespace Dravik::Tessel {

class UserModel {
public:
    // A fresh model (tests and tools; the app uses Instance()).
    UserModel();
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    // The process-wide model, made by the first call and never replaced.
    static UserModel& Instance();

    // Back to a fresh model, every field at once: tokens, filters, farming totals, the hidden
    // balances and levels, stamina with its regeneration clock, inventory and travel bag. Posts
    // nothing. Tests run it before each case so that no case sees what another left.
    void Reset();

    std::string AddressWallet;
    std::string Token;          // access token of this login; memory only
    std::string Refresh_Token;  // refresh token of this login
    std::optional<UserFarmingStats> FarmingStats;
    nlohmann::json Captcha;  // payload of a captcha registration reply; null until one
    std::string TypePlantFilter;
    std::string RarityPlantFilter;
    std::string IdPlantFilter;

    ::UserStamina Stamina;

    // Experience of the three gathering tools, read and raised with the holders' operators.
    Dravikon::IntMemory ChoppingExp{100};
    Dravikon::IntMemory FishingExp{200};
    Dravikon::IntMemory MiningExp{200};

    // Made by the local gathering server on first use.
    std::optional<::UserInventory> userInventory;
    std::optional<::UserInventory> userTravelBag;

    // --- Numbers: reads decrypt, writes encrypt and post ---
    int UserLE() const;
    void UserLE(int value);  // below 0 is stored (and posted) as 0
    // Stores without clamping and without an event.
    void SetUserLE(int le);
    int UserFish() const;
    void UserFish(int value);
    int UserTokenQBX() const;
    void UserTokenQBX(int value);
    // Regenerates first (see UserStamina); never above the maximum.
    int UserStamina();
    // Stores as given: no clamping, the regeneration clock and carry untouched.
    void UserStamina(int value);
    int UserStaminaMax() const;
    void UserStaminaMax(int value);
    int UserWood() const;
    void UserWood(int value);
    int UserGold() const;
    void UserGold(int value);
    int UserFishingCount() const;
    void UserFishingCount(int value);  // also logs "vUserFishingCount:" + value
    int ChoppingLevel() const;
    void ChoppingLevel(int value);
    int MiningLevel() const;
    void MiningLevel(int value);
    int FishingLevel() const;
    void FishingLevel(int value);

    // LE: the LE balance; other kinds: the count of the first inventory stack of that kind, 0
    // without an inventory or a stack.
    int MaterialAmount(GatheringItemInventory type) const;
    bool EnoughMaterial(GatheringItemInventory type, int needAmount) const;

private:
    UserModel(UserModel&&) = default;
    UserModel& operator=(UserModel&&) = default;

    static void Post(EventID id, int value);

    Dravikon::IntMemory userLE_{500};
    Dravikon::IntMemory userFish_;
    Dravikon::IntMemory userTokenQBX_;
    Dravikon::IntMemory wood_;
    Dravikon::IntMemory userGold_;
    Dravikon::IntMemory userFishingCount_;
    Dravikon::IntMemory choppingLevel_{1};
    Dravikon::IntMemory miningLevel_{1};
    Dravikon::IntMemory fishingLevel_{1};
};

}  // namespace Dravik::Tessel
