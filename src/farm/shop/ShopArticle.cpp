/*
 * Turns a JSON list into ShopArticle values, passing each object in it through from_json, and
 * makes display texts from an article's duration and description.
 */
#include "farm/shop/ShopArticle.h"

#include "farm/board/JsonField.h"

std::string ShopArticle::DurationText() const {
    if (duration <= 0) return "-";
    return std::to_string(duration) + (duration == 1 ? " day" : " days");
}

std::string ShopArticle::DescriptionText() const {
    std::string text = description;
    // The backslash and the n are two characters here, not a line break. Each pair shrinks to one
    // blank and the search goes on from there: a, backslash, n, b becomes "a b".
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, " ");
    return text;
}

void from_json(const nlohmann::ordered_json& json, ShopArticle& value) {
    value = {};
    value.id = JsonField::Integer(json, "id");
    value.name = JsonField::Text(json, "name");
    value.description = JsonField::Text(json, "description");
    value.usages = JsonField::Text(json, "usages");
    value.price = JsonField::Integer(json, "price");
    value.duration = JsonField::Integer(json, "duration");
    value.type = JsonField::Text(json, "type");
}

std::vector<ShopArticle> ReadShopArticles(const nlohmann::ordered_json& data) {
    std::vector<ShopArticle> articles;
    if (!data.is_array()) return articles;
    for (const auto& item : data)
        if (item.is_object()) articles.push_back(item.get<ShopArticle>());
    return articles;
}
