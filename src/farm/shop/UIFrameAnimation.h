#pragma once
// A picture that plays a row of frames, each for `frameSeconds` of game time: our stand-in for a
// skeletal animation (the sun box opening, the grown world tree swaying). Played once it stops on
// its last frame; looping it starts over.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class UIFrameAnimation : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    engine::Ref<engine::ui::Image> image;
    std::vector<SpritePtr> frames;
    float frameSeconds = 0.2f;
    bool loop = false;
    // Plays when its object comes on.
    bool playOnEnable = false;

    // Starts from the first frame.
    void Play();
    int frame() const { return frame_; }
    bool playing() const { return playing_; }

    std::string typeName() const override { return "UIFrameAnimation"; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame();
    int frame_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
};
