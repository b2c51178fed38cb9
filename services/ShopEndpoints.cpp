/*
 * Lists the shop's articles and sells them to the requesting player. A purchase reads the order,
 * finds the article, checks any limit, takes the price and only then hands over the goods, so a
 * refusal at any step leaves the player unchanged. Goods go through the helpers shared with the
 * sun box gifts, which merge them into what the player already holds.
 */
#include "services/ShopEndpoints.h"

#include <algorithm>
#include <cstdint>

#include "services/Backend.h"
#include "services/FieldReader.h"
#include "services/JsonBody.h"
#include "services/ShopCatalog.h"
#include "services/StatusCodes.h"
#include "services/SunBoxGifts.h"

namespace services {

namespace {

// The result points into the given vector, so it is valid only while that vector is not changed;
// null means no article has the id.
const Article* FindArticle(const std::vector<Article>& articles, int id) {
    auto found = std::find_if(articles.begin(), articles.end(),
                              [id](const Article& article) { return article.id == id; });
    return found == articles.end() ? nullptr : &*found;
}

struct Order {
    int amount = 0;
    int id = 0;
};

// An empty result means success with `order` filled in; otherwise it holds the refusal to send
// back. The id's key differs per endpoint, hence the parameter.
std::optional<Reply> ReadOrder(const ApiRequest& request, const char* idKey, Order& order) {
    nlohmann::json body;
    if (auto refused = ReadJsonBody(request, body)) return refused;
    FieldReader reader(body, "body");
    if (!reader.Int("amount", order.amount) || !reader.Int(idKey, order.id))
        return BadRequest(reader.error());
    if (order.amount < 1) return BadRequest("body: \"amount\" must be at least 1");
    return std::nullopt;
}

// Takes the price of `amount` articles from the wallet; false when it does not hold that much.
bool Pay(Player& player, const Article& article, int amount) {
    // The product is formed in 64 bits because the amount comes from the client: 10,000,000
    // articles at 300 cost 3,000,000,000, which would overflow a 32-bit int and could slip past
    // the wallet check.
    const std::int64_t cost = std::int64_t(article.price) * amount;
    if (cost > player.leWallet) return false;
    player.leWallet -= static_cast<int>(cost);
    return true;
}

Reply AvailableTools(EndpointContext& context, const ApiRequest&) {
    return Envelope(status::kOk, ArticlesJson(context.world.toolArticles));
}

Reply Sunflowers(EndpointContext& context, const ApiRequest&) {
    return Envelope(status::kOk, ArticlesJson(context.world.sunflowerArticles));
}

Reply BuyTools(EndpointContext& context, const ApiRequest& request) {
    Order order;
    if (auto refused = ReadOrder(request, "toolId", order)) return *refused;
    const Article* article = FindArticle(context.world.toolArticles, order.id);
    if (article == nullptr) return Envelope(status::kToolNotFound);
    Player& player = *request.player;
    if (!Pay(player, *article, order.amount)) return Envelope(status::kNotEnoughLe);
    AddToolUses(player, article->id, article->usages * order.amount);
    return Envelope(status::kOk);
}

Reply BuySunflowers(EndpointContext& context, const ApiRequest& request) {
    Order order;
    if (auto refused = ReadOrder(request, "sunflowerId", order)) return *refused;
    const Article* article = FindArticle(context.world.sunflowerArticles, order.id);
    if (article == nullptr) return Envelope(status::kSunflowerNotFound);
    const bool box = article->type == kSunBoxType;
    // Boxes go by exact count and everything else by an upper bound: 1 or 10 boxes pass and 5 are
    // refused, while 20 saplings pass and 21 are refused.
    if (box ? order.amount != 1 && order.amount != kSunBoxBundle
            : order.amount > kMaxSunflowersAtOnce) {
        return Envelope(status::kPurchaseLimit);
    }
    Player& player = *request.player;
    if (!Pay(player, *article, order.amount)) return Envelope(status::kNotEnoughLe);
    if (!box) {
        AddSunflowers(player, article->id, article->usages * order.amount);
        return Envelope(status::kOk, {{"type", article->type}, {"amount", order.amount}});
    }
    // Ten boxes of the shop's kind give 500 LE, 50 water uses and 10 small pot uses. The player
    // and the reply get the same totals.
    const SunBoxGifts gifts = ShopSunBox().Times(order.amount);
    GiveGifts(player, gifts);
    return Envelope(status::kOk,
                    GiftsJson(gifts, {{"type", kSunBoxType}, {"quantity", order.amount}}));
}

}  // namespace

// The two purchase handlers dereference the request's player without a null check, so they depend
// on it being set before they are called.
void AddShopEndpoints(Router& router) {
    router.Add("GET", "available-tools", Access::Player, AvailableTools);
    router.Add("GET", "sunflowers", Access::Player, Sunflowers);
    router.Add("POST", "buy-tools", Access::Player, BuyTools);
    router.Add("POST", "buy-sunflowers", Access::Player, BuySunflowers);
}

}  // namespace services
