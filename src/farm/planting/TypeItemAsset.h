#pragma once
// The mode of a copy of the planting and assets screen, passed to every card it lays out.
#include <string>

enum class TypeItemAsset { SetupFarm = 0, Asset = 1, AddPlant = 2 };

inline std::string TypeItemAssetName(TypeItemAsset mode) {
    switch (mode) {
        case TypeItemAsset::SetupFarm: return "SetupFarm";
        case TypeItemAsset::Asset: return "Asset";
        case TypeItemAsset::AddPlant: return "AddPlant";
    }
    return "Unknown";
}
