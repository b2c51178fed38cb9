#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/Records.h"

namespace services {

// Everything the farming backend knows, in memory. Not locked by itself: the backend holds its lock
// around every use.
struct World {
    std::vector<Player> players;
    Weather weather;
    AccessGate gate;
    std::vector<Article> toolArticles;
    std::vector<Article> sunflowerArticles;
    // The weathers "weather-today" turns through, one a day (none: the seeded weather).
    std::vector<Weather> weatherDays;
    // The water every player has given the world tree.
    int worldTreeWater = 0;
    // "v2/farms/" sends "total"; tests turn it off for a list without it.
    bool farmListTotal = true;

    Player* FindPlayer(std::string_view id);
    Player* FindPlayerByRefreshToken(std::string_view refreshToken);
};

}  // namespace services
