#pragma once
// Whole numbers as the player sees them: thousands grouped with "," ("12,345", "-1,000").
#include <cstdint>
#include <string>

class IntegerExtension {
public:
    static std::string ToDotNumber(int value);
    // The same grouping for any 64-bit value.
    static std::string Grouped(std::int64_t value);
};
