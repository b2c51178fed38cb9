// Pictures downloaded by URL into images, from a loopback HTTP server: the picture at its own
// size, the cache that answers a second time within the call, and failures that leave the image
// as it was.
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/resources/ResourcesController.h"
#include "core/ui/AppUiTesting.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;

// A PNG of the given size, as a server would send it.
std::string PngBytes(int width, int height) {
    engine::Image picture(width, height);
    picture.Fill({40, 160, 70, 255});
    // SavePng writes to a path, so the bytes go through a file and are read back in binary mode.
    // HOME must be set, since a path cannot be built from a null pointer.
    fs::path file = fs::path(std::getenv("HOME")) / "tessel-download.png";
    EXPECT_TRUE(picture.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Serves a real PNG at /plant.png and HTML labelled as a PNG at /page.png; other paths get
// httplib's 404. hits counts requests to the two known paths.
class PictureServer {
public:
    PictureServer() {
        // Filled before the server thread starts, because the handler reads it from another
        // thread.
        png_ = PngBytes(64, 48);
        server_.Get("/plant.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(png_, "image/png");
        });
        server_.Get("/page.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("<html>not a picture</html>", "image/png");
        });
        // Binding here makes the port known before the thread exists. listen_after_bind blocks
        // until the server stops, so it needs a thread of its own.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Requests, and the stop in the destructor, must not come before the server is listening.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~PictureServer() {
        // stop makes the listening call return. Joining first would wait forever, and destroying a
        // thread that is still joinable ends the process.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Atomic because handlers raise it on server threads while the test reads it.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    std::string png_;
    int port_ = 0;
    std::thread thread_;
};

class DownloadImageTest : public ::testing::Test {
protected:
    DownloadImageTest() : app(true) {
        registry =
            &engine::GameObject::Create("ResourcesController").AddComponent<ResourcesController>();
        auto& canvas = app.MakeCanvas();
        auto& object = engine::ui::CreateUiObject("Plant", &canvas);
        // Differs from the 64 by 48 picture, so a resize, or its absence, can be seen.
        engine::ui::Rt(object).setSizeDelta({10, 10});
        image = &object.AddComponent<engine::ui::Image>();
        app.Frame();
    }
    // Starts the download on the image's object, as a card does, and waits for the reply.
    void Download(const std::string& url) {
        image->StartRoutine(registry->DownloadImage(url, image, [this] { ++callbacks; }));
        auto& http = app.test.engine().service<engine::HttpClient>();
        for (int i = 0; i < 600 && !Settled(); ++i) {
            http.WaitForActivity(50);
            app.Frame();
        }
    }
    bool Settled() { return callbacks > 0 || app.log.Contains("Error while Receiving: "); }

    apptest::AppUi app;
    PictureServer server;
    ResourcesController* registry = nullptr;
    engine::ui::Image* image = nullptr;
    int callbacks = 0;
};

TEST_F(DownloadImageTest, ThePictureArrivesAtItsOwnSizeAndIsKeptForTheRun) {
    std::string url = server.Url("/plant.png");
    Download(url);
    ASSERT_EQ(callbacks, 1);
    ASSERT_TRUE(image->sprite());
    // The image grows from 10 by 10 to the picture's own size.
    EXPECT_EQ(image->rectTransform().sizeDelta(), (engine::Vec2{64, 48}));
    EXPECT_EQ(image->sprite()->pivot, (engine::Vec2{0, 0}));
    EXPECT_EQ(registry->cacheSpriteLoaded.count(url), 1u);

    // The second time: from the cache, within the call, with no request.
    image->setSprite(nullptr);
    image->StartRoutine(registry->DownloadImage(url, image, [this] { ++callbacks; }));
    // No frame has run since the call, so the callback must have come from within StartRoutine.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(image->sprite(), registry->cacheSpriteLoaded[url]);
    EXPECT_EQ(server.hits, 1);
}

TEST_F(DownloadImageTest, AFailedDownloadLeavesTheImageAndSkipsTheCallback) {
    struct Case {
        std::string url;
        const char* reason;
    };
    const Case cases[] = {
        {server.Url("/missing.png"), "404"},
        {server.Url("/page.png"), "not a picture"},
        {"http://127.0.0.1:1/plant.png", ""},  // nobody listens there
    };
    // Compared by pointer below, so even an equal replacement sprite would be noticed.
    auto before = std::make_shared<engine::Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Settled looks for the error text, so a line left by the previous case would end the next
        // wait at once.
        app.log.Clear();
        image->setSprite(before);
        image->rectTransform().setSizeDelta({10, 10});
        Download(c.url);
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(image->sprite(), before);
        EXPECT_EQ(image->rectTransform().sizeDelta(), (engine::Vec2{10, 10}));
        EXPECT_EQ(app.log.Count("Error while Receiving: "), 1);
        EXPECT_TRUE(app.log.Contains(c.reason));
        // A failure must not be cached, or a later call for the same address would be answered
        // with it.
        EXPECT_EQ(registry->cacheSpriteLoaded.count(c.url), 0u);
    }
}

TEST_F(DownloadImageTest, AnImageThatGoesFirstIsLeftAlone) {
    image->StartRoutine(
        registry->DownloadImage(server.Url("/plant.png"), image, [this] { ++callbacks; }));
    // No frame runs between the start and this, so the image goes while its download is still
    // under way. The routine runs on the image's own object.
    engine::Destroy(&image->gameObject());
    app.test.Frames(60);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
