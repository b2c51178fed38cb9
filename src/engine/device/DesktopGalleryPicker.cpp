/*
 * Runs one gallery pick on the desktop. BeginPick starts an external chooser process, and a hook
 * after each update polls it until it ends, then turns its exit code and first output line into
 * the pick's answer. When no chooser starts, or it fails, the showPictureList handler takes over
 * and replies through a callback. Both routes end in the base class's Complete, which calls
 * EndPick and so drops a chooser that is still held.
 */
#include "engine/device/DesktopGalleryPicker.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/device/PictureFiles.h"

namespace engine {
namespace {

constexpr const char* kPatterns = "*.png *.jpg *.jpeg *.bmp *.gif *.webp *.PNG *.JPG *.JPEG";

// Without a newline, find gives npos and substr keeps the whole text. "/a/b.png\r\n" becomes
// "/a/b.png", so the line ending never becomes part of the file name.
std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

DesktopGalleryPicker::DesktopGalleryPicker(Engine& engine, DesktopGalleryOptions options)
    : engine_(engine), options_(std::move(options)) {
    hookId_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { PollChooser(); });
}

DesktopGalleryPicker::~DesktopGalleryPicker() {
    // The hook's lambda holds a raw `this`, so it must not outlive the picker.
    engine_.RemoveHook(hookId_);
}

std::optional<std::filesystem::path> DesktopGalleryPicker::FindChooser() const {
    if (!options_.useFileChooser) return std::nullopt;
    for (const char* name : {"zenity", "kdialog"}) {
        if (auto found = FindExecutable(name, options_.chooserSearchPath)) return found;
    }
    return std::nullopt;
}

std::vector<std::string> DesktopGalleryPicker::ChooserArgs(const std::filesystem::path& program,
                                                           const std::string& title) const {
    std::string shownTitle = title.empty() ? "Choose a picture" : title;
    // The two programs take different arguments: kdialog wants a start folder before its filter,
    // and the filter's patterns stand in brackets after the label.
    if (program.filename() == "kdialog") {
        auto folders = DefaultPictureFolders();
        std::string start = folders.empty() ? "." : folders.front().string();
        return {program.string(),    "--title", shownTitle,
                "--getopenfilename", start,     std::string("Pictures (") + kPatterns + ")"};
    }
    return {program.string(), "--file-selection", "--title=" + shownTitle,
            std::string("--file-filter=Pictures | ") + kPatterns};
}

void DesktopGalleryPicker::BeginPick(const std::string& title) {
    // Raised once per pick, not per way of asking: when a chooser fails and the list replaces it,
    // the list still belongs to the same number.
    ++pickNumber_;
    if (auto program = FindChooser()) {
        std::string error;
        chooser_ = ChildProcess::Start(ChooserArgs(*program, title), error);
        if (chooser_) return;
        Log::Warning("Gallery: " + error);
    }
    ShowPictureList();
}

void DesktopGalleryPicker::ShowPictureList() {
    if (!showPictureList) {
        Log::Info("Gallery: no file chooser here; drop a picture on the window");
        return;
    }
    auto folders =
        options_.pictureFolders.empty() ? DefaultPictureFolders() : options_.pictureFolders;
    int pick = pickNumber_;
    showPictureList(ListPictureFiles(folders),
                    [this, pick](std::optional<std::filesystem::path> chosen) {
                        // A list opened for pick 3 that answers during pick 4 compares 3 with 4
                        // and does nothing. The lambda reads the number through `this`, so the
                        // handler must not call it once the picker is destroyed.
                        if (pick == pickNumber_) Complete(std::move(chosen));
                    });
}

void DesktopGalleryPicker::EndPick() {
    chooser_.reset();  // a chooser still open (the pick was answered by a drop) is closed
}

void DesktopGalleryPicker::PollChooser() {
    if (!chooser_ || !chooser_->Poll()) return;
    int code = chooser_->exitCode();
    std::string chosen = FirstLine(chooser_->output());
    // The exit code and output are read before the process object goes. It must also go before
    // Complete, whose callback may begin a new pick: a reset after that would close the new pick's
    // chooser.
    chooser_.reset();
    if (code == 0 && !chosen.empty()) {
        Complete(std::filesystem::path(chosen));
    } else if (code == 0 || code == 1) {
        Complete(std::nullopt);  // the player closed the chooser
    } else {
        // The pick stays pending here, so the list can still answer it. An exit code of 0 with no
        // output does not come this way; it counts as a cancel.
        Log::Warning("Gallery: the file chooser failed (exit " + std::to_string(code) +
                     "); showing the picture list instead");
        ShowPictureList();
    }
}

void DesktopGalleryPicker::WaitForChooser(int maxMilliseconds) {
    if (chooser_) chooser_->WaitForOutput(maxMilliseconds);
}

}  // namespace engine
