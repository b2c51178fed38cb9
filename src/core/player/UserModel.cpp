/*
 * Keeps the player's numbers and announces their changes on the event bus. Setters that post store
 * the value first, so a listener reading the model back finds the new one; SetUserLE and Reset
 * change it silently. The material queries draw on the LE balance or on the optional inventory.
 */
#include "core/player/UserModel.h"

#include <any>

#include "core/foundation/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace Dravik::Tessel {

// Sets only what differs from the members' own initializers. Reset passes through here too, so
// these values also hold after it.
UserModel::UserModel() {
    Stamina.regenPerH = 100;
    Stamina.gathering = false;
}

UserModel& UserModel::Instance() {
    static UserModel model;
    return model;
}

void UserModel::Reset() {
    // A whole fresh model, so that a field added later is reset without a line here.
    *this = UserModel();
}

void UserModel::Post(EventID id, int value) {
    // No engine, no bus: a model used outside the app (tools) changes silently.
    if (!engine::Engine::TryCurrent()) return;
    // The payload is an int inside std::any, so listeners must cast it to exactly int.
    EventDispatcher::Instance().PostEvent(id, std::any(value));
}

int UserModel::UserLE() const {
    return static_cast<int>(userLE_);
}

void UserModel::UserLE(int value) {
    int stored = value < 0 ? 0 : value;
    userLE_ = stored;
    // Balances, counts and stamina share this event id, and the payload is only a number. A
    // listener that needs to know which one changed has to read the model.
    Post(EventID::UserInfoChanged, stored);
}

// A negative amount stays negative here, unlike in UserLE(int).
void UserModel::SetUserLE(int le) {
    userLE_ = le;
}

int UserModel::UserFish() const {
    return static_cast<int>(userFish_);
}

void UserModel::UserFish(int value) {
    userFish_ = value;
    Post(EventID::UserInfoChanged, value);
}

int UserModel::UserTokenQBX() const {
    return static_cast<int>(userTokenQBX_);
}

void UserModel::UserTokenQBX(int value) {
    userTokenQBX_ = value;
    Post(EventID::UserInfoChanged, value);
}

int UserModel::UserStamina() {
    return Stamina.CurStamina();
}

void UserModel::UserStamina(int value) {
    Stamina.stamina = value;
    // Carries the value as given; a later UserStamina() may return another, since it regenerates
    // and caps first.
    Post(EventID::UserInfoChanged, value);
}

int UserModel::UserStaminaMax() const {
    return static_cast<int>(Stamina.maxStamina);
}

// Leaves the current stamina as it is, even when the new maximum is lower.
void UserModel::UserStaminaMax(int value) {
    Stamina.maxStamina = value;
    Post(EventID::UserInfoChanged, value);
}

int UserModel::UserWood() const {
    return static_cast<int>(wood_);
}

void UserModel::UserWood(int value) {
    wood_ = value;
    Post(EventID::UserInfoChanged, value);
}

int UserModel::UserGold() const {
    return static_cast<int>(userGold_);
}

void UserModel::UserGold(int value) {
    userGold_ = value;
    Post(EventID::UserInfoChanged, value);
}

int UserModel::UserFishingCount() const {
    return static_cast<int>(userFishingCount_);
}

void UserModel::UserFishingCount(int value) {
    userFishingCount_ = value;
    engine::Log::Info("vUserFishingCount:" + std::to_string(value));
    Post(EventID::UserInfoChanged, value);
}

int UserModel::ChoppingLevel() const {
    return static_cast<int>(choppingLevel_);
}

void UserModel::ChoppingLevel(int value) {
    choppingLevel_ = value;
    Post(EventID::UserGatheringLevelChanged, value);
}

int UserModel::MiningLevel() const {
    return static_cast<int>(miningLevel_);
}

void UserModel::MiningLevel(int value) {
    miningLevel_ = value;
    Post(EventID::UserGatheringLevelChanged, value);
}

int UserModel::FishingLevel() const {
    return static_cast<int>(fishingLevel_);
}

void UserModel::FishingLevel(int value) {
    fishingLevel_ = value;
    Post(EventID::UserGatheringLevelChanged, value);
}

int UserModel::MaterialAmount(GatheringItemInventory type) const {
    // Answered before the inventory check, so LE can be queried while no inventory exists.
    if (type == GatheringItemInventory::LE) return UserLE();
    if (!userInventory) return 0;
    for (const auto& item : userInventory->items) {
        // Stops at the first match: stacks of 5 and 7 of one kind give 5, not 12.
        if (item.type == type) return item.count;
    }
    return 0;
}

// A need of 0 is met even by a kind that has no stack.
bool UserModel::EnoughMaterial(GatheringItemInventory type, int needAmount) const {
    return MaterialAmount(type) >= needAmount;
}

}  // namespace Dravik::Tessel
