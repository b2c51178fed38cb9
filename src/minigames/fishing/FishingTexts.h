#pragma once
// The fishing scene's own texts, exactly as players see them.
#include <string>

namespace FishingTexts {

inline constexpr const char* kInfoTitle = "Infomation";
inline constexpr const char* kDropping = "Dropping....!";
inline constexpr const char* kOutOfNumber = "Out of Number Fishing!";
inline constexpr const char* kSuccessTitle = "Congratulation";
inline constexpr const char* kSuccess = "Fishing Rod Success!";
inline constexpr const char* kCountPrefix = "Fishing Count:";
inline constexpr const char* kMapSmall = "Bản đồ :  Nhỏ";
inline constexpr const char* kMapMedium = "Bản đồ : Vừa";
inline constexpr const char* kMapLarge = "Bản đồ : Lớn";

// "You are still NLE\nAre you sure you want to use P LE for fishing?"
std::string ConfirmText(int leUser, int priceFishing);
// The map-size label of SizeMap: small for 0, medium for 1, large otherwise.
const char* MapSizeText(int sizeMap);

}  // namespace FishingTexts
