/*
 * Converts server text to values and tidies text for display, keeping no state between calls.
 * White space, digits and letter case are tested by plain character comparisons, so the C
 * library's locale plays no part in them. Integer, long and double parsing is handed to Dravikon's
 * parsers; the rounding in DotToInt, the booleans and the page rule are worked out here. Text that
 * does not parse comes back as 0 from DotToInt and as an empty optional from the parsers that
 * return one.
 */
#include "core/foundation/StringExtension.h"

#include <limits>

#include "values/NumberText.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string StringExtension::Cut(std::string_view text) {
    if (!text.empty() && text.front() == '"') text.remove_prefix(1);
    // A text of one lone quote is already empty by now, so emptiness is tested again before back()
    // is called.
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return std::string(text);
}

int StringExtension::DotToInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    bool signed_ = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        signed_ = true;
        text.remove_prefix(1);
    }
    // A sign may stand at either end but not at both: "7-" gives -7, while "-7-" gives 0.
    if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        if (signed_) return 0;
        negative = text.back() == '-';
        text.remove_suffix(1);
    }

    // Whole part: digits with "," groups anywhere; exact up to beyond the int range.
    std::int64_t whole = 0;
    bool anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        char c = text[i];
        if (c == ',') continue;
        if (!IsDigit(c)) return 0;
        anyDigit = true;
        whole = whole * 10 + (c - '0');
        // Tested after each digit, so the 64-bit product cannot overflow however long the run of
        // digits is.
        if (whole > std::int64_t{1} << 40) return 0;  // far outside int: overflow
    }

    // Fraction: only what rounding needs (above, below or exactly one half).
    int firstDecimal = -1;
    bool restNonZero = false;
    if (i < text.size()) {
        for (++i; i < text.size(); ++i) {
            char c = text[i];
            if (!IsDigit(c)) return 0;
            anyDigit = true;
            if (firstDecimal < 0)
                firstDecimal = c - '0';
            else if (c != '0')
                restNonZero = true;
        }
    }
    // A lone sign, comma or point arrives here without a digit and gives 0; ".5" passes and is
    // rounded as a tie.
    if (!anyDigit) return 0;

    bool roundUp = false;
    // "2.501" has a 5 followed by a non-zero digit and goes up to 3; "2.5" is an exact tie and
    // stays 2, while "3.5" becomes 4.
    if (firstDecimal > 5 || (firstDecimal == 5 && restNonZero)) {
        roundUp = true;
    } else if (firstDecimal == 5) {
        roundUp = whole % 2 == 1;  // a tie goes to the even neighbour
    }
    std::int64_t magnitude = whole + (roundUp ? 1 : 0);
    std::int64_t value = negative ? -magnitude : magnitude;
    // The range is tested after rounding and signing, so "2147483647.5", which rounds up past the
    // largest int, gives 0, yet "-2147483648" still fits.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

std::optional<int> StringExtension::ToInt(std::string_view text) {
    return Dravikon::ParseInt(text);
}

std::optional<std::int64_t> StringExtension::ToLong(std::string_view text) {
    return Dravikon::ParseLong(text);
}

std::optional<double> StringExtension::ToDouble(std::string_view text) {
    return Dravikon::ParseDouble(text);
}

std::optional<bool> StringExtension::ToBool(std::string_view text) {
    text = Trim(text);
    // Only the text is lowered, so the word passed in must already be lower case.
    auto equals = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

std::optional<int> StringExtension::ToIntPage(std::string_view text) {
    // Only a text of length zero takes this way out; one made of blanks goes on to ToInt.
    if (text.empty()) return 1;
    auto page = ToInt(text);
    if (!page) return std::nullopt;
    return *page <= 0 ? 1 : *page;
}

std::string StringExtension::AddSpacesCapitalLetters(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() * 2);
    for (char c : text) {
        // Capitals in a row are split one by one: "MyHP" becomes " My H P" before the leading
        // space is cut.
        if (c >= 'A' && c <= 'Z') spaced.push_back(' ');
        spaced.push_back(c);
    }
    std::size_t first = spaced.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : spaced.substr(first);
}
