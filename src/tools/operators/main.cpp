// Prints the operator declarations of the built-in pairings to standard output.
#include <iostream>
#include <string_view>

#include "tools/operators/GenerateOperator.h"

// Writes the generated text and returns 0 when run without arguments. Otherwise only the first
// argument is looked at: a help flag prints the usage to standard output and returns 0, anything
// else prints it to standard error and returns 2.
int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view arg = argv[1];
        const bool help = arg == "--help" || arg == "-h";
        (help ? std::cout : std::cerr)
            << "usage: tessel-generate-operator\n"
               "Prints one C++ operator declaration a line for the built-in LongMemory "
               "pairings.\n";
        return help ? 0 : 2;
    }
    std::cout << Dravikon::Editor::GenerateOperator().Generate();
    return 0;
}
