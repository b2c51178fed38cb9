#pragma once
// Camera frames in YUYV 4:2:2 (two pixels in four bytes: Y0 U Y1 V), the format every UVC
// webcam offers.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// The Y bytes: one luminance byte per pixel, rows of `width`. `rowStride` 0 means 2 * width.
std::vector<uint8_t> YuyvToLuminance(std::span<const uint8_t> yuyv, int width, int height,
                                     int rowStride = 0);
// RGBA pixels (BT.601, studio range). An empty image when the bytes are too few.
Image YuyvToImage(std::span<const uint8_t> yuyv, int width, int height, int rowStride = 0);

}  // namespace engine
