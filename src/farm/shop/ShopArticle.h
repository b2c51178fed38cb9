#pragma once
// A shop article of "available-tools" or "sunflowers", read once from its JSON object. A missing
// or damaged member reads as 0 or ""; "usages" is kept as the text it came as.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ShopArticle {
    static constexpr const char* kSunBoxType = "BOX";

    std::int64_t id = 0;
    std::string name;
    std::string description;
    std::string usages;
    std::int64_t price = 0;
    std::int64_t duration = 0;
    std::string type;

    bool IsSunBox() const { return type == kSunBoxType; }
    // "1 day", "3 days", or "-" for 0 or less.
    std::string DurationText() const;
    // The description with every backslash-n pair as a blank.
    std::string DescriptionText() const;
};

void from_json(const nlohmann::ordered_json& json, ShopArticle& value);

// The articles of a list reply's "data"; entries that are not objects are skipped.
std::vector<ShopArticle> ReadShopArticles(const nlohmann::ordered_json& data);
