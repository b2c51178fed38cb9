#pragma once
// The kind of device by the shape of its screen (see Helper::GetDeviceType).
#include <array>

#include "core/foundation/EnumMembers.h"

enum class DEVICE_TYPE : int { Tablet = 0, Phone = 1 };

template <>
struct EnumMembers<DEVICE_TYPE> {
    static constexpr std::array kList = {
        EnumMember<DEVICE_TYPE>{DEVICE_TYPE::Tablet, "Tablet"},
        EnumMember<DEVICE_TYPE>{DEVICE_TYPE::Phone, "Phone"},
    };
};
