#pragma once
// Text format checks and sprites from textures.
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

class Utility {
public:
    // False for a text that is empty after trimming white space; else whether the regular
    // expression (ECMAScript) matches somewhere in the untrimmed text. A bad pattern logs and
    // gives false.
    static bool CheckIsFormat(std::string_view pattern, std::string_view text);
    // A web address: optional http(s) scheme, dotted names of word characters and hyphens,
    // an optional path.
    static bool CheckIsUrlFormat(std::string_view text);
    // The whole texture, pivot at the centre, 100 pixels per unit.
    static std::shared_ptr<engine::Sprite> Texture2DToSprite(
        std::shared_ptr<engine::Texture> texture);
};
