#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "services/Records.h"

namespace services {

// What the shop sells when the seed names nothing: four tools (ids = the tool ids) and the
// sunflowers with ids 1 to n, the last of them the sun box.
std::vector<Article> DefaultToolArticles();
std::vector<Article> DefaultSunflowerArticles();

nlohmann::json ArticleJson(const Article& article);
nlohmann::json ArticlesJson(const std::vector<Article>& articles);

// The most sunflowers one purchase may take; sun boxes go one or ten at a time.
inline constexpr int kMaxSunflowersAtOnce = 20;
inline constexpr int kSunBoxBundle = 10;
inline constexpr const char* kSunBoxType = "BOX";

}  // namespace services
