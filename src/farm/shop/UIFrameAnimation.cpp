/*
 * Advances through the sprites on game time, carrying leftover time into the next update, so the
 * pace doesn't drift with the frame rate.
 */
#include "farm/shop/UIFrameAnimation.h"

#include "engine/time/Time.h"

void UIFrameAnimation::Play() {
    frame_ = 0;
    elapsed_ = 0;
    playing_ = !frames.empty();
    ShowFrame();
}

void UIFrameAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void UIFrameAnimation::Update() {
    if (!playing_ || frameSeconds <= 0) return;
    elapsed_ += engine::Time::deltaTime();
    // At 0.2 s a frame, 0.5 s elapsed takes two steps and leaves about 0.1 s.
    while (playing_ && elapsed_ >= frameSeconds) {
        elapsed_ -= frameSeconds;
        if (frame_ + 1 < static_cast<int>(frames.size())) {
            ++frame_;
        } else if (loop) {
            frame_ = 0;
        } else {
            playing_ = false;
        }
    }
    ShowFrame();
}

void UIFrameAnimation::ShowFrame() {
    if (image && frame_ < static_cast<int>(frames.size())) image->setSprite(frames[frame_]);
}
