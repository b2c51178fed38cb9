/*
 * Fills the shop's articles and weathers only where the world has none yet, but overwrites the
 * tree's water and each player's reward flag on every call.
 */
#include "services/FarmDaySeed.h"

#include "services/ShopCatalog.h"
#include "services/WeatherDays.h"

namespace services {

void SeedFarmDay(World& world) {
    if (world.toolArticles.empty()) world.toolArticles = DefaultToolArticles();
    if (world.sunflowerArticles.empty()) world.sunflowerArticles = DefaultSunflowerArticles();
    if (world.weatherDays.empty()) world.weatherDays = DefaultWeatherDays();
    world.worldTreeWater = kSeedTreeWater;
    for (auto& player : world.players)
        player.worldTree.yesterdayReward = true;
}

}  // namespace services
