/*
 * Downloads pictures from the fixture's servers and checks that the callback brings either the
 * decoded pixels or a reason. Download() turns the callback into a returned Outcome by stepping
 * frames until it has been called.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/net/HttpTestFixture.h"

namespace engine::test {
namespace {

class ImageDownloadTest : public HttpTestFixture {
protected:
    struct Outcome {
        // Kept apart from the picture, because a failed download also calls back but brings none.
        bool called = false;
        std::optional<Image> picture;
        std::string error;
    };
    Outcome Download(const std::string& url) {
        Outcome out;
        client_.DownloadImage(url, [&](std::optional<Image> picture, const std::string& error) {
            out.called = true;
            out.picture = std::move(picture);
            out.error = error;
        });
        EXPECT_TRUE(RunUntil([&] { return out.called; }));
        return out;
    }
};

TEST_F(ImageDownloadTest, APngDownloadDecodesToItsPixels) {
    // The server's certificate is self-signed, so the client has to be given that same file as its
    // authority.
    client_.SetCaFile(Certificate().certFile);
    Outcome out = Download(https_.Url("/picture.png"));
    ASSERT_TRUE(out.picture) << out.error;
    EXPECT_EQ(out.picture->Width(), Picture().Width());
    EXPECT_EQ(out.picture->Height(), Picture().Height());
    // The last corner and an inner pixel: their colours differ, so shifted or swapped axes would
    // show.
    EXPECT_EQ(out.picture->PixelBytesAt(5, 3), Picture().PixelBytesAt(5, 3));
    EXPECT_EQ(out.picture->PixelBytesAt(2, 1), Picture().PixelBytesAt(2, 1));
}

TEST_F(ImageDownloadTest, AFailedOrUnreadableDownloadGivesAReason) {
    LogCapture log;
    Outcome missing = Download(http_.Url("/status/404"));
    EXPECT_FALSE(missing.picture);
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");

    // The echo succeeds but sends JSON, so the failure comes from decoding and not from the
    // status.
    Outcome text = Download(http_.Url("/echo"));
    EXPECT_FALSE(text.picture);
    EXPECT_EQ(text.error, "The download is not a picture that can be read");
}

}  // namespace
}  // namespace engine::test
