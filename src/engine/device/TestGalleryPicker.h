#pragma once
// A gallery for tests: answers picks from a queue of picture files (or cancels).
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/GalleryPicker.h"

namespace engine {

class TestGalleryPicker final : public GalleryPicker {
public:
    // The next pick answers with this file (at once, inside Pick; or now, if a pick waits).
    void QueuePick(std::filesystem::path picture);
    // The next pick is cancelled.
    void QueueCancel();
    // The permission result every answer reports.
    void SetPermission(GalleryPermission permission) { permission_ = permission; }

    int pickCount() const { return pickCount_; }
    const std::string& lastTitle() const { return lastTitle_; }

protected:
    // With nothing queued the pick waits for QueuePick, QueueCancel or a drop.
    void BeginPick(const std::string& title) override;

private:
    void AnswerNext();

    std::deque<std::optional<std::filesystem::path>> answers_;
    GalleryPermission permission_ = GalleryPermission::Granted;
    int pickCount_ = 0;
    std::string lastTitle_;
};

}  // namespace engine
