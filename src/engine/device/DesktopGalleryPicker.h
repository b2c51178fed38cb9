#pragma once
// The desktop's gallery: the desktop's own file chooser (zenity or kdialog) where one is
// installed, else an in-app list of pictures shown by the game's UI; a picture dropped on the
// window answers either.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ChildProcess.h"
#include "engine/device/GalleryPicker.h"

namespace engine {

struct DesktopGalleryOptions {
    // Where to look for the file chooser programs; empty: the folders of $PATH.
    std::vector<std::filesystem::path> chooserSearchPath{};
    // False: never start a file chooser (the in-app list or a drop answers).
    bool useFileChooser = true;
    // Folders of the in-app list; empty: DefaultPictureFolders().
    std::vector<std::filesystem::path> pictureFolders{};
};

class DesktopGalleryPicker final : public GalleryPicker {
public:
    // The UI's in-app list: shows `pictures` and calls `choose` with the one picked, or with
    // nothing when the player closes the list.
    using PictureListHandler =
        std::function<void(std::vector<std::filesystem::path> pictures,
                           std::function<void(std::optional<std::filesystem::path>)> choose)>;

    explicit DesktopGalleryPicker(Engine& engine, DesktopGalleryOptions options = {});
    ~DesktopGalleryPicker() override;
    DesktopGalleryPicker(const DesktopGalleryPicker&) = delete;
    DesktopGalleryPicker& operator=(const DesktopGalleryPicker&) = delete;

    // Without a file chooser (or when it fails to run) the pick goes here; unset, the pick waits
    // for a dropped picture.
    PictureListHandler showPictureList;

    // The chooser program that a pick starts (zenity first, then kdialog), if any.
    std::optional<std::filesystem::path> FindChooser() const;

    // Blocks up to `maxMilliseconds` until the running chooser writes or ends (tests; loops with
    // nothing else to do). Returns at once when none runs.
    void WaitForChooser(int maxMilliseconds);

protected:
    void BeginPick(const std::string& title) override;
    void EndPick() override;

private:
    void PollChooser();
    void ShowPictureList();
    std::vector<std::string> ChooserArgs(const std::filesystem::path& program,
                                         const std::string& title) const;

    Engine& engine_;
    DesktopGalleryOptions options_;
    std::unique_ptr<ChildProcess> chooser_;
    // Bumped for every pick, so a late answer from the in-app list of an earlier pick is dropped.
    int pickNumber_ = 0;
    int hookId_ = 0;
};

}  // namespace engine
