#pragma once
// Choosing one picture file, as a phone's gallery would ("image/*"). Implementations: the
// desktop's (file chooser, in-app list, dropped files) and a test double.
//
// One pick at a time: Pick answers once, on the main thread, with a path or, when the player
// cancels, none. A picture file dropped on the window answers the pick under way; with none
// under way it goes to `onUnaskedPicture` (the login screen treats it as a pick).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class GalleryPermission { Denied, Granted };
const char* ToString(GalleryPermission permission);

// PNG, JPEG, BMP, GIF or WebP, by file name (any case).
bool IsPictureFile(const std::filesystem::path& file);

class GalleryPicker {
public:
    using PickCallback = std::function<void(std::optional<std::filesystem::path> picture,
                                            GalleryPermission permission)>;

    virtual ~GalleryPicker() = default;

    // Asks for one picture. While a pick is under way another is refused at once (no path).
    void Pick(const std::string& title, PickCallback done);
    bool IsPicking() const { return static_cast<bool>(pending_); }
    // Ends the pick under way as cancelled.
    void CancelPick() { Complete(std::nullopt); }

    // From the window (SdlEventPump::onFileDropped). Files that are not pictures are ignored.
    void OnFileDropped(const std::filesystem::path& file);
    std::function<void(const std::filesystem::path& picture)> onUnaskedPicture;

protected:
    // Starts whatever shows the choice; the answer comes through Complete.
    virtual void BeginPick(const std::string& title) = 0;
    // The pick ended (answered, dropped or cancelled): close whatever was shown.
    virtual void EndPick() {}
    // Answers the pick under way, if any.
    void Complete(std::optional<std::filesystem::path> picture,
                  GalleryPermission permission = GalleryPermission::Granted);

private:
    PickCallback pending_;
};

}  // namespace engine
