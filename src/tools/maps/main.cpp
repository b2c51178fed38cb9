// tessel-maps: makes, exports and draws the mini-games' tile maps (see MapsCommand.h).
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/maps/MapsCommand.h"

int main(int argc, char** argv) {
    // Pictures are drawn offscreen: no display is needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunMapsCommand(args, std::cout, std::cerr);
}
