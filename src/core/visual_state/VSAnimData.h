#pragma once
// The record of one authored tween of a recorded value; transitions do not read it.
namespace vask::vs2 {

struct VSAnimData {
    float time = 0;
    float beginTime = 0;
    float beginValue = 0;
    float endValue = 0;
};

}  // namespace vask::vs2
