#pragma once

// The "status" codes of the reply envelope. 0, 1, 3, 444 and 556 are the ones the client acts on;
// the others are this backend's own and must appear in the client's error-code table.
namespace services::status {

constexpr int kOk = 0;
constexpr int kRefreshTokenRejected = 1;  // unknown refresh token
constexpr int kAccessTokenExpired = 3;    // missing, unknown or expired access token
constexpr int kSessionExpired = 444;      // never sent by itself; tests force it
constexpr int kCaptchaRequired = 556;     // never sent by itself; tests force it
constexpr int kBadRequest = 100;          // body or arguments malformed
constexpr int kUnsupportedClient = 101;   // token refresh from an unknown client identifier

// Farm refusals.
constexpr int kNotEnoughTools = 201;    // the player has no use left of that tool
constexpr int kFarmNotFound = 300;      // no farm of the player's has that id
constexpr int kFarmNotReady = 301;      // removing the plant of a farm that is not cancelled
constexpr int kNothingToHarvest = 302;  // no LE waiting on that farm (or on any, for harvest-all)
constexpr int kFarmStopped = 303;       // a tool on a cancelled farm; stopping an empty slot
constexpr int kToolNotFound = 340;      // a tool id outside the shop's tools (or not offered yet)
constexpr int kToolNotNeeded =
    341;  // water on a farm that is not thirsty, a crow tool without crow

// Land and planting refusals.
constexpr int kLandNotFound = 310;        // no land of the player's has that id (or it is for sale)
constexpr int kLandFull = 311;            // no free slot of that kind left on the land
constexpr int kDefaultLandClaimed = 312;  // the starter land was claimed before
constexpr int kPlantNotFound = 320;       // no plant of the player's has that id
constexpr int kPlantInUse = 321;          // the plant grows on a farm or is for sale
constexpr int kSunflowerNotFound = 330;   // no sunflower of the player's, or none of its uses left

// Shop and world tree refusals.
constexpr int kNotEnoughLe = 200;        // a purchase beyond the wallet
constexpr int kPurchaseLimit = 401;      // more sunflowers at once than the shop sells
constexpr int kNoWaterToGive = 500;      // more water than the player's water tool holds
constexpr int kTreeRewardClaimed = 501;  // a milestone claimed before
constexpr int kNoTreeReward =
    502;  // a milestone not reached (or no water given), no reward of yesterday

}  // namespace services::status
