#pragma once
// The text forms of hidden numbers, the same on every machine whatever the locale: integers
// in decimal, floats in the general format with 7 significant digits, doubles with 15
// ("0.3", "0.0001", "1E-05", "1.234568E+08"), and "NaN", "Infinity", "-Infinity". Negative
// zero keeps its sign ("-0"), so it reads back as itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dravikon {

// Room for the longest form ("-1.23456789012346E-308"), formatted without allocating.
class NumberChars {
public:
    std::string_view View() const { return {data_, size_}; }
    std::string Text() const { return std::string(View()); }

private:
    friend NumberChars FormatNumber(std::int32_t);
    friend NumberChars FormatNumber(std::int64_t);
    friend NumberChars FormatNumber(float);
    friend NumberChars FormatNumber(double);
    char data_[40];
    std::size_t size_ = 0;
};

NumberChars FormatNumber(std::int32_t value);
NumberChars FormatNumber(std::int64_t value);
NumberChars FormatNumber(float value);   // 7 significant digits
NumberChars FormatNumber(double value);  // 15 significant digits

// Integers: white space around the number and a leading sign. Nothing when the text is not
// such a number or does not fit.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

// Floats and doubles: also a decimal point, an exponent, "," group separators in the integer
// part, and "NaN", "Infinity", "-Infinity". Too large a magnitude reads as an infinity, too
// small as zero, like the nearest value would.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Dravikon
