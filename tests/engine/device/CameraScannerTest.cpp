/*
 * Tests QR scanning from camera frames, mostly with a fake camera fed with pictures, and the V4L2
 * camera where no device works. The fake takes in a picture as the engine runs a frame. The first
 * code found is passed to the callback and pauses the scanner until Reset, while Stop switches it
 * off and clears the preview. Failing to find a camera is a state with a readable text, not an
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/TestFolder.h"
#include "engine/core/TestEngine.h"
#include "engine/device/QrPictures.h"
#include "engine/device/TestCameraScanner.h"
#include "engine/device/V4l2CameraScanner.h"

namespace engine::test {
namespace {

class CameraScannerTest : public ::testing::Test {
protected:
    CameraScannerTest() {
        camera.onScanFinished = [this](const std::string& text) { scans.push_back(text); };
    }
    TestEngine test;
    // Built from the engine above it, so it must stay declared after it; members are destroyed in
    // reverse, and the camera goes first.
    TestCameraScanner camera{test.engine()};
    std::vector<std::string> scans;
};

TEST_F(CameraScannerTest, TheFirstCodeIsReportedOnceUntilReset) {
    camera.FeedImage(NoisePicture(120, 120));
    camera.FeedImage(MakeQrPicture("scan-one", {.moduleSize = 4}));
    camera.Start();
    EXPECT_EQ(camera.state(), CameraState::Scanning);
    test.Frame();
    EXPECT_TRUE(scans.empty());  // the noise frame
    test.Frames(5);              // the code, then the same scene again
    EXPECT_EQ(scans, std::vector<std::string>{"scan-one"});
    // Paused still counts as active and keeps its picture; it just reports no further code.
    EXPECT_EQ(camera.state(), CameraState::Paused);
    EXPECT_TRUE(camera.IsActive());
    EXPECT_FALSE(camera.preview().Empty());

    camera.Reset();
    test.Frame();
    // The same code may be reported again after Reset, so it is not filtered out as a repeat.
    EXPECT_EQ(scans, (std::vector<std::string>{"scan-one", "scan-one"}));

    camera.Stop();
    camera.Reset();  // does nothing while off
    test.Frames(2);
    EXPECT_EQ(scans.size(), 2u);
    EXPECT_FALSE(camera.IsActive());
    EXPECT_TRUE(camera.preview().Empty());
}

TEST_F(CameraScannerTest, FramesArriveFromPictureFiles) {
    TestFolder folder;
    ASSERT_TRUE(MakeQrPicture("from-a-file", {.moduleSize = 4}).SavePng(folder / "qr.png"));
    ASSERT_TRUE(camera.FeedPicture(folder / "qr.png"));
    // A file that cannot be read is refused and leaves the picture fed before it in place.
    EXPECT_FALSE(camera.FeedPicture(folder / "missing.png"));
    camera.Start();
    test.Frame();
    EXPECT_EQ(scans, std::vector<std::string>{"from-a-file"});
}

// The torch needs both a running camera and a lamp. Stop also puts it out, so its state does not
// carry over.
TEST_F(CameraScannerTest, TheTorchWorksOnlyWhereThereIsOneAndTheCameraIsOn) {
    EXPECT_FALSE(camera.SetTorch(true));  // off
    camera.Start();
    EXPECT_FALSE(camera.SetTorch(true));  // no torch
    camera.SetHasTorch(true);
    EXPECT_TRUE(camera.SetTorch(true));
    EXPECT_TRUE(camera.torchOn());
    camera.Stop();
    EXPECT_FALSE(camera.torchOn());
}

TEST_F(CameraScannerTest, WithoutACameraStartSaysSo) {
    camera.SetHasCamera(false);
    camera.FeedImage(MakeQrPicture("never", {.moduleSize = 4}));
    camera.Start();
    test.Frames(2);
    EXPECT_EQ(camera.state(), CameraState::NoCamera);
    EXPECT_EQ(camera.statusText(), "No camera found");
    EXPECT_FALSE(camera.IsActive());
    EXPECT_TRUE(scans.empty());
}

TEST(V4l2CameraTest, VideoDevicesAreFoundInNumberOrder) {
    TestFolder folder;
    for (const char* name : {"video10", "video2", "video0", "videox", "media0"})
        WriteText(folder / name, "");
    // Order is by number: as text, video10 would come before video2. The files are empty, so the
    // listing goes by name and leaves it to Start to find out whether one is a camera.
    EXPECT_EQ(ListVideoDevices(folder.path()),
              (std::vector<std::filesystem::path>{folder / "video0", folder / "video2",
                                                  folder / "video10"}));
}

TEST(V4l2CameraTest, NoUsableDeviceGivesNoCameraWithTheReason) {
    TestEngine test;
    TestFolder folder;
    WriteText(folder / "video0", "not a device");
    struct Case {
        V4l2Options options;
        std::string status;
    };
    // The first folder does not exist and gives the plain message. The other rows find something
    // to try, so their status names the path that failed.
    const Case cases[] = {
        {{.device = {}, .deviceFolder = folder / "empty"}, "No camera found"},
        {{.device = "/dev/null"}, "No usable camera: /dev/null: not a video device"},
        {{.device = folder / "missing"}, "No usable camera: " + (folder / "missing").string()},
        {{.device = {}, .deviceFolder = folder.path()},
         "No usable camera: " + (folder / "video0").string()},
    };
    for (const Case& c : cases) {
        V4l2CameraScanner camera(test.engine(), c.options);
        camera.Start();
        test.Frame();
        EXPECT_EQ(camera.state(), CameraState::NoCamera) << c.status;
        // rfind with position 0 tests for a prefix, which leaves the rest of the reason open.
        EXPECT_EQ(camera.statusText().rfind(c.status, 0), 0u) << camera.statusText();
        EXPECT_FALSE(camera.SetTorch(true));
        camera.Stop();
    }
}

}  // namespace
}  // namespace engine::test
