#pragma once
// Text helpers for values read from the server. Numbers use one fixed culture everywhere:
// "," groups thousands and "." marks decimals, whatever the device's settings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StringExtension {
public:
    // Drops one leading and then one trailing double quote, as the JSON object reader's text
    // form of a string carries them.
    static std::string Cut(std::string_view text);

    // A number as shown with group separators ("1,200", " -3.5 ", "7-"), rounded to an integer
    // with ties to even. "" and anything that does not parse or fit give 0.
    static int DotToInt(std::string_view text);

    // Plain parses of numbers the server sent: white space around, a leading sign. Nothing when
    // the text does not parse or fit.
    static std::optional<int> ToInt(std::string_view text);
    static std::optional<std::int64_t> ToLong(std::string_view text);
    // Also a decimal point, an exponent, "," groups, "NaN" and "Infinity".
    static std::optional<double> ToDouble(std::string_view text);
    // "True" or "False" in any case.
    static std::optional<bool> ToBool(std::string_view text);
    // A page number: "" and values of 0 or less give 1; nothing when the text does not parse.
    static std::optional<int> ToIntPage(std::string_view text);

    // A space before every upper-case letter, leading spaces removed ("UserInfoChanged" gives
    // "User Info Changed").
    static std::string AddSpacesCapitalLetters(std::string_view text);
};
