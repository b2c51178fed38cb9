#pragma once
// The `tessel-maps` command:
//   tessel-maps island --core C,R --max C,R [--seed N] [--out MAP.json] [--png PICTURE.png]
//       grows an island and prints its map text (or writes it to MAP.json)
//   tessel-maps export ARRANGEMENT.json [--dir FOLDER]
//       exports placed tiles ([{"x": 1, "y": 2.5, "z": 0, "tile": "Grass_2" or 2}, ...]) as a
//       version-2 map into FOLDER/map_data.txt (the working folder by default)
//   tessel-maps show MAP.json --png PICTURE.png
//       draws a map text
// Exit status: 0 done, 1 a file that cannot be read or written, 2 a wrong command line.
#include <ostream>
#include <string>
#include <vector>

int RunMapsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
