/*
 * Checks how a gallery pick gets its answer, first with an in-memory picker, later with the
 * desktop one, which can run a chooser program, show a list inside the app or take a dropped file.
 * Tests hand an Answer's callback to Pick and then read the picture, permission and call count it
 * recorded. The desktop tests put a fake chooser script and pictures into a folder and turn engine
 * frames until the answer arrives. The tests in between list picture files and default folders
 * from temporary folders.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TestFolder.h"
#include "engine/core/TestEngine.h"
#include "engine/device/DesktopGalleryPicker.h"
#include "engine/device/PictureFiles.h"
#include "engine/device/TestGalleryPicker.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Records what a pick reported. The callback captures `this`, so an Answer must stay in place and
// outlive its pick. `calls` tells a cancel (called, no picture) from a pick that still waits (not
// called).
struct Answer {
    int calls = 0;
    std::optional<fs::path> picture;
    GalleryPermission permission = GalleryPermission::Denied;
    GalleryPicker::PickCallback Callback() {
        return [this](std::optional<fs::path> p, GalleryPermission granted) {
            ++calls;
            picture = std::move(p);
            permission = granted;
        };
    }
};

TEST(GalleryPickerTest, TheTestDoubleAnswersFromItsQueue) {
    TestGalleryPicker picker;
    Answer first, second, third;
    // Answers queued before a pick are used in order and arrive before Pick returns, so no frame
    // is needed here.
    picker.QueuePick("/pictures/qr.png");
    picker.QueueCancel();
    picker.Pick("", first.Callback());
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.picture, fs::path("/pictures/qr.png"));
    EXPECT_EQ(first.permission, GalleryPermission::Granted);
    picker.Pick("", second.Callback());
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.picture);

    // A denied permission doesn't stop the pick: it is only reported next to the picture.
    picker.SetPermission(GalleryPermission::Denied);
    picker.Pick("title", third.Callback());  // nothing queued: waits
    EXPECT_TRUE(picker.IsPicking());
    picker.QueuePick("/pictures/late.jpg");
    EXPECT_EQ(third.picture, fs::path("/pictures/late.jpg"));
    EXPECT_EQ(third.permission, GalleryPermission::Denied);
    EXPECT_EQ(picker.pickCount(), 3);
    EXPECT_EQ(picker.lastTitle(), "title");
}

TEST(GalleryPickerTest, ADroppedPictureAnswersThePickOrGoesToTheUnaskedHandler) {
    TestGalleryPicker picker;
    std::vector<fs::path> unasked;
    picker.onUnaskedPicture = [&](const fs::path& p) { unasked.push_back(p); };
    Answer asked, refused;
    picker.Pick("", asked.Callback());
    picker.Pick("", refused.Callback());  // one pick at a time
    // A refusal is a call without a picture, just like a cancel, so the second caller isn't left
    // waiting.
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.picture);

    picker.OnFileDropped("/tmp/notes.txt");  // not a picture: ignored
    EXPECT_TRUE(picker.IsPicking());
    picker.OnFileDropped("/tmp/Code.PNG");
    EXPECT_EQ(asked.picture, fs::path("/tmp/Code.PNG"));
    EXPECT_TRUE(unasked.empty());

    // The drop above ended the pick, so this picture goes to the handler and the old callback
    // isn't called again.
    picker.OnFileDropped("/tmp/other.jpeg");
    EXPECT_EQ(unasked, std::vector<fs::path>{"/tmp/other.jpeg"});
    EXPECT_EQ(asked.calls, 1);
}

// Five files go in and two come out: the text file, the dot file and the one in a subfolder are
// left out.
TEST(GalleryPickerTest, PictureFilesAreListedNewestFirst) {
    TestFolder folder;
    fs::path pictures = folder / "Pictures", downloads = folder / "Downloads";
    WriteText(pictures / "old.png", "x");
    WriteText(pictures / "notes.txt", "x");
    WriteText(pictures / ".hidden.png", "x");
    WriteText(pictures / "inner" / "deep.png", "x");
    WriteText(downloads / "new.JPG", "x");
    // Files written in quick succession may get nearly equal times, so the order is fixed by hand.
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time(pictures / "old.png", now - std::chrono::hours(2));
    fs::last_write_time(downloads / "new.JPG", now - std::chrono::hours(1));
    // `pictures` is given twice, yet old.png must appear once.
    auto files = ListPictureFiles({pictures, downloads, pictures});
    EXPECT_EQ(files, (std::vector<fs::path>{downloads / "new.JPG", pictures / "old.png"}));
    EXPECT_EQ(ListPictureFiles({pictures, downloads}, 1).size(), 1u);
    EXPECT_TRUE(ListPictureFiles({folder / "missing"}).empty());
}

TEST(GalleryPickerTest, DefaultFoldersFollowUserDirsThenHome) {
    TestFolder folder;
    fs::create_directories(folder / "Bilder");
    fs::create_directories(folder / "Downloads");
    WriteText(folder / "config" / "user-dirs.dirs",
              "# user dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Both variables must be set before the call, or the lookup would read the real home folder.
    // The config has no entry for downloads, so that folder must be found without one.
    ScopedEnv home("HOME", folder.path().string());
    ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string());
    EXPECT_EQ(DefaultPictureFolders(),
              (std::vector<fs::path>{folder / "Bilder", folder / "Downloads", folder.path()}));
}

class DesktopGalleryTest : public ::testing::Test {
protected:
    // A stand-in for the desktop's chooser: a program named zenity that runs `body`.
    void InstallChooser(const std::string& body) {
        fs::path program = folder / "bin" / "zenity";
        // The script first writes each argument on its own line to args.txt, then runs `body`, so
        // a test can see how the arguments were split.
        WriteText(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                               (folder / "args.txt").string() + "'\n" + body + "\n");
        ::chmod(program.c_str(), 0755);
    }
    DesktopGalleryPicker MakePicker(bool useChooser = true) {
        return DesktopGalleryPicker(test.engine(),
                                    {{folder / "bin"}, useChooser, {folder / "Pictures"}});
    }
    // Bounded by time, not by turns: once the chooser closes its output the waits return at
    // once, and a loaded machine may take a while to reap it.
    bool RunUntil(DesktopGalleryPicker& picker, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // The frame gives the engine its turn; the wait keeps the loop from spinning while the
            // chooser runs.
            test.Frame();
            picker.WaitForChooser(20);
        }
        // Asked once more, so an answer from the last turn before the deadline still counts.
        return done();
    }

    // Declared before `test`, so the folder outlives the engine at teardown.
    TestFolder folder;
    TestEngine test;
};

TEST_F(DesktopGalleryTest, TheChooserIsStartedWithoutAShellAndItsChoiceReturned) {
    InstallChooser("printf '%s\\n' '/home/ann/My Pictures/qr code.png'");
    auto picker = MakePicker();
    ASSERT_TRUE(picker.FindChooser());
    Answer answer;
    // A shell would run the $(...) part and leave a file named pwned. Here the whole title must
    // arrive as one argument, spaces included.
    picker.Pick("Pick $(touch pwned) now", answer.Callback());
    ASSERT_TRUE(RunUntil(picker, [&] { return answer.calls > 0; }));
    EXPECT_EQ(answer.picture, fs::path("/home/ann/My Pictures/qr code.png"));
    EXPECT_EQ(answer.permission, GalleryPermission::Granted);
    EXPECT_EQ(
        ReadText(folder / "args.txt"),
        "--file-selection\n--title=Pick $(touch pwned) now\n"
        "--file-filter=Pictures | *.png *.jpg *.jpeg *.bmp *.gif *.webp *.PNG *.JPG *.JPEG\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopGalleryTest, ClosingTheChooserCancels) {
    // Exit code 1 without output is taken as a cancel; code 5 in the next test counts as a
    // failure.
    InstallChooser("exit 1");
    auto picker = MakePicker();
    Answer answer;
    picker.Pick("", answer.Callback());
    ASSERT_TRUE(RunUntil(picker, [&] { return answer.calls > 0; }));
    EXPECT_FALSE(answer.picture);
}

TEST_F(DesktopGalleryTest, WithoutAWorkingChooserTheInAppListAnswers) {
    WriteText(folder / "Pictures" / "qr.png", "x");
    // The first round has the chooser turned off, the second has one that starts but fails. Both
    // must end up at the list.
    for (bool chooserFails : {false, true}) {
        if (chooserFails) InstallChooser("exit 5");
        auto picker = MakePicker(chooserFails);
        std::vector<fs::path> shown;
        // `choose` is called before the handler returns, so the picker must accept an answer from
        // inside its own call.
        picker.showPictureList = [&](std::vector<fs::path> pictures, auto choose) {
            shown = pictures;
            choose(pictures.front());
        };
        Answer answer;
        picker.Pick("", answer.Callback());
        ASSERT_TRUE(RunUntil(picker, [&] { return answer.calls > 0; }));
        EXPECT_EQ(shown, std::vector<fs::path>{folder / "Pictures" / "qr.png"});
        EXPECT_EQ(answer.picture, folder / "Pictures" / "qr.png");
    }
}

TEST_F(DesktopGalleryTest, ADropWhileTheChooserIsOpenAnswersAndClosesIt) {
    // `exec` replaces the shell with tail, so ending the chooser's process ends tail too.
    InstallChooser("exec tail -f /dev/null");  // stays open until closed
    auto picker = MakePicker();
    Answer answer;
    picker.Pick("", answer.Callback());
    test.Frames(3);
    EXPECT_EQ(answer.calls, 0);
    // The drop answers during this call, with no further frame.
    picker.OnFileDropped("/tmp/dropped.png");
    EXPECT_EQ(answer.picture, fs::path("/tmp/dropped.png"));
    EXPECT_FALSE(picker.IsPicking());
}

TEST_F(DesktopGalleryTest, WithNoChooserAndNoListThePickWaitsForADrop) {
    LogCapture log;
    auto picker = MakePicker(false);
    Answer answer;
    picker.Pick("", answer.Callback());
    test.Frames(2);
    EXPECT_TRUE(picker.IsPicking());
    EXPECT_TRUE(log.Contains("drop a picture on the window"));
    // Cancelling still answers the waiting caller, with no picture.
    picker.CancelPick();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.picture);
}

}  // namespace
}  // namespace engine::test
