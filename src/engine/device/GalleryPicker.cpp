/*
 * Holds the one callback that stands for the pick under way and sees that it is answered at most
 * once. Pick stores it and hands over to the subclass's BeginPick. Complete, reached from the
 * subclass, a cancel or a dropped file, takes it out, lets EndPick close what was shown, and then
 * calls it.
 */
#include "engine/device/GalleryPicker.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {

const char* ToString(GalleryPermission permission) {
    return permission == GalleryPermission::Granted ? "Granted" : "Denied";
}

bool IsPictureFile(const std::filesystem::path& file) {
    static constexpr std::array<const char*, 6> kExtensions = {".png", ".jpg", ".jpeg",
                                                               ".bmp", ".gif", ".webp"};
    std::string ext = file.extension().string();
    // "A.JPG" gives ".jpg" and matches, while a name without an extension gives an empty string
    // and does not. The unsigned char parameter matters because tolower is undefined for negative
    // values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

void GalleryPicker::Pick(const std::string& title, PickCallback done) {
    if (pending_) {
        Log::Warning("Gallery: a picture is already being chosen");
        if (done)
            Engine::SafeCall([&] { done(std::nullopt, GalleryPermission::Granted); },
                             "a gallery pick callback");
        return;
    }
    // An empty callback is replaced by one that does nothing, because a non-empty pending_ is what
    // marks a pick as under way. It is set before BeginPick, which may answer before it returns.
    pending_ = done ? std::move(done) : [](auto, auto) {};
    BeginPick(title);
}

void GalleryPicker::Complete(std::optional<std::filesystem::path> picture,
                             GalleryPermission permission) {
    if (!pending_) return;
    // The callback leaves pending_ before anything else runs, so it may call Pick again without
    // being refused, and a nested Complete finds nothing to answer. The explicit null is needed
    // because a moved-from std::function has an unspecified state.
    PickCallback done = std::move(pending_);
    pending_ = nullptr;
    EndPick();
    Engine::SafeCall([&] { done(std::move(picture), permission); }, "a gallery pick callback");
}

void GalleryPicker::OnFileDropped(const std::filesystem::path& file) {
    if (!IsPictureFile(file)) {
        Log::Info("Gallery: ignored a dropped file that is not a picture");
        return;
    }
    if (pending_) {
        Complete(file);
    } else if (onUnaskedPicture) {
        Engine::SafeCall([&] { onUnaskedPicture(file); }, "a dropped picture callback");
    }
}

}  // namespace engine
