/*
 * Answers picks from a queue: an answer queued while a pick waits is used at once, otherwise it
 * stays until BeginPick takes it.
 */
#include "engine/device/TestGalleryPicker.h"

namespace engine {

void TestGalleryPicker::QueuePick(std::filesystem::path picture) {
    answers_.emplace_back(std::move(picture));
    if (IsPicking()) AnswerNext();
}

void TestGalleryPicker::QueueCancel() {
    answers_.emplace_back(std::nullopt);
    if (IsPicking()) AnswerNext();
}

void TestGalleryPicker::BeginPick(const std::string& title) {
    ++pickCount_;
    lastTitle_ = title;
    if (!answers_.empty()) AnswerNext();
}

void TestGalleryPicker::AnswerNext() {
    auto answer = std::move(answers_.front());
    // Removed before Complete runs, because the callback may start another pick, which must take
    // the following answer and not this one again.
    answers_.pop_front();
    Complete(std::move(answer), permission_);
}

}  // namespace engine
