#pragma once
// Draws a map offscreen as the games' scenes would (the tile catalogue's art through the map
// builder, trees of a version-2 map on their cells) and saves the frame as a PNG.
#include <filesystem>
#include <string>

#include "minigames/tilemap/WorldData.h"

namespace MapPicture {

struct Options {
    float pixelsPerUnit = 64;  // a tile is this many pixels wide
    int largestSide = 4096;    // pixels; larger maps are drawn smaller
};

// False, with the reason in `error`, when nothing could be drawn or saved.
bool Save(const WorldData& map, const std::filesystem::path& png, std::string& error,
          const Options& options = {});

}  // namespace MapPicture
