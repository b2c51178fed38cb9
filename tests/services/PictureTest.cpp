/*
 * These tests fetch plant pictures from the running server, by plain paths outside the "/api/"
 * base. The first follows the addresses that the farm list gives out, decodes each reply and
 * samples its pixels; the second asks for paths that must not be served and checks that a repeated
 * request gives the same bytes.
 */
#include <set>

#include "ServicesFixture.h"
#include "engine/render/Image.h"

namespace services {
namespace {

using testing::ServicesTest;

// Every picture a demo farm points at is served as a square PNG at the services' own address.
TEST_F(ServicesTest, EveryPlantPictureOfTheDemoFarmIsServed) {
    const auto token = LoginDemo();
    const auto list = Body(Get("v2/farms/?offset=0&limit=100", token));
    // Farms with the same plant share a picture, so the set fetches each address once.
    std::set<std::string> urls;
    for (const auto& farm : list["data"]) {
        if (farm["plant"].is_object() && farm["plant"].contains("iconUrl"))
            urls.insert(farm["plant"]["iconUrl"].get<std::string>());
    }
    // Without a minimum, an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(urls.size(), 8u);
    for (const auto& url : urls) {
        // rfind with start 0 can match only at the beginning, so this is a prefix test.
        ASSERT_EQ(url.rfind(server_->RootUrl(), 0), 0u) << url;
        // The root ends in a slash, which is cut off with it, so one is put back in front of the
        // rest.
        const auto reply = client_->Get("/" + url.substr(server_->RootUrl().size()));
        ASSERT_TRUE(reply) << url;
        EXPECT_EQ(reply->status, 200) << url;
        EXPECT_EQ(reply->get_header_value("Content-Type"), "image/png") << url;
        const std::vector<uint8_t> bytes(reply->body.begin(), reply->body.end());
        const auto picture = engine::Image::FromBytes(bytes);
        ASSERT_TRUE(picture) << url;
        EXPECT_EQ(picture->Width(), PictureStore::kSide);
        EXPECT_EQ(picture->Height(), PictureStore::kSide);
        // Drawn, not blank: the middle of the picture has something opaque nearby.
        int opaque = 0;
        // Both axes run 64, 72, ... 184, which gives 16 x 16 = 256 samples, and more than 20 of
        // them must have an alpha above 200.
        for (int y = 64; y < 192; y += 8)
            for (int x = 64; x < 192; x += 8)
                opaque += picture->PixelBytesAt(x, y).a > 200;
        EXPECT_GT(opaque, 20) << url;
    }
}

TEST_F(ServicesTest, OnlyIndexedPicturesAreServed) {
    // The list has an unknown name, a known name with another ending, steps to the parent folder
    // both plain and percent-encoded, and two folder paths. Each must get a real 404 reply, not a
    // broken connection.
    for (const char* path : {"/pictures/plants/no_such_plant.png",
                             "/pictures/plants/water_lily.svg", "/pictures/../farms.json",
                             "/pictures/%2e%2e/farms.json", "/pictures/", "/pictures/plants"}) {
        const auto reply = client_->Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
    // Served twice from the one drawing, byte for byte.
    const auto first = client_->Get("/pictures/plants/water_lily.png");
    const auto second = client_->Get("/pictures/plants/water_lily.png");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->body, second->body);
}

}  // namespace
}  // namespace services
