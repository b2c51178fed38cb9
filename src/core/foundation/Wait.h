#pragma once
// The timed waits that countdown routines use, in game time (they follow the time scale):
//   co_await Wait::waitOneSecond();
#include "engine/routine/Routine.h"

class Wait {
public:
    static engine::RoutineWait waitOneSecond() { return engine::WaitSeconds(1.0); }
    static engine::RoutineWait waitOneMin() { return engine::WaitSeconds(60.0); }
};
