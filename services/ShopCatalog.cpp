/*
 * Holds the built-in article lists and turns articles into JSON objects for the shop's replies.
 * Ids are unique only within one list: 1 is a pot among the tools and a sapling among the
 * sunflowers.
 */
#include "services/ShopCatalog.h"

namespace services {

std::vector<Article> DefaultToolArticles() {
    return {
        {1, "Small Pot", "A small pot for one plant.\\nKeeps a farm going for a day.", 1, 20, 1,
         "TOOL"},
        {2, "Pot", "A sturdy pot.\\nKeeps a farm going for three days.", 1, 50, 3, "TOOL"},
        {3, "Water", "Fresh water for thirsty land and for the world tree.", 10, 10, 0, "TOOL"},
        {4, "Scarecrow", "Chases the crow away from a farm.", 1, 30, 0, "TOOL"},
    };
}

std::vector<Article> DefaultSunflowerArticles() {
    return {
        {1, "Sunflower Sapling", "A young sunflower that grows LE.", 1, 100, 3, "SAPLING"},
        {2, "Sunflower Mama", "A grown sunflower that grows more LE.", 1, 300, 7, "MAMA"},
        {3, "Sun Box", "A box of gifts from the sun.\\nOpen it to see what is inside.", 1, 100, 0,
         kSunBoxType},
    };
}

nlohmann::json ArticleJson(const Article& article) {
    return {
        {"id", article.id},         {"name", article.name},   {"description", article.description},
        {"usages", article.usages}, {"price", article.price}, {"duration", article.duration},
        {"type", article.type}};
}

nlohmann::json ArticlesJson(const std::vector<Article>& articles) {
    // Starting from an explicit array makes an empty list come out as [] instead of null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& article : articles)
        list.push_back(ArticleJson(article));
    return list;
}

}  // namespace services
