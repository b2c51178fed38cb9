/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, so the locale plays no
 * part. The public functions at the end pick a type and, for floating values, a precision; the
 * templates above them do the work. Reading trims the text, takes off the sign, reads the unsigned
 * rest and puts the sign back last. Text that breaks the expected shape gives nothing rather than
 * the part that could be read.
 */
#include "values/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Dravikon {
namespace {

// Space, tab, line feed, vertical tab, form feed and carriage return: a fixed set, where
// std::isspace would follow the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns a view into the caller's characters. Text of nothing but white space becomes empty,
// which both parsers refuse.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // One sign at most is taken, so "+-5" and "- 5" fail at the digit check below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    using Unsigned = std::make_unsigned_t<Int>;
    // The magnitude of the smallest value is one more than the largest.
    Unsigned limit = static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1 : 0);
    Unsigned magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        Unsigned digit = static_cast<Unsigned>(c - '0');
        // Tests before multiplying, so the magnitude cannot wrap. In 32 bits with a last digit of
        // 8, the positive limit gives (2147483647 - 8) / 10 = 214748363, so "2147483648" is
        // refused at 214748364; the negative limit is one higher, gives 214748364, and
        // "-2147483648" passes.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Negating while still unsigned also covers the smallest value, whose magnitude does not fit
    // the signed type.
    return static_cast<Int>(negative ? Unsigned{0} - magnitude : magnitude);
}

template <class Float>
std::size_t FormatFloating(Float value, int precision, char* data, std::size_t room) {
    std::string_view special;
    if (std::isnan(value)) special = "NaN";
    if (std::isinf(value)) special = value > 0 ? "Infinity" : "-Infinity";
    // The copy does not look at room, so the buffer must hold at least the nine characters of
    // "-Infinity".
    if (!special.empty()) return special.copy(data, special.size());
    auto result = std::to_chars(data, data + room, value, std::chars_format::general, precision);
    auto size = static_cast<std::size_t>(result.ptr - data);
    // to_chars writes a lowercase exponent mark, as in "1e-05".
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 'e') data[i] = 'E';
    }
    return size;
}

// The decimal exponent of the first significant digit of a checked number text without its
// sign and group separators, used only to tell overflow from underflow.
long long MagnitudeOf(std::string_view digits) {
    std::size_t exponentAt = digits.find_first_of("eE");
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view e = digits.substr(exponentAt + 1);
        bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
        for (char c : e) {
            // The cap keeps a long run of exponent digits from overflowing.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        if (negative) exponent = -exponent;
        digits = digits.substr(0, exponentAt);
    }
    std::size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
    std::size_t lead = whole.find_first_not_of('0');
    // "123e5" has three whole digits and gives 5 + 3 = 8; "0.001" has two zeros after the point
    // and gives 0 - 2 = -2.
    if (lead != std::string_view::npos) {
        return exponent + static_cast<long long>(whole.size() - lead);
    }
    std::size_t firstFraction = fraction.find_first_not_of('0');
    // With no digit but zeros, the lowest value makes the caller choose zero whatever the exponent
    // says.
    if (firstFraction == std::string_view::npos) return std::numeric_limits<long long>::min();
    return exponent - static_cast<long long>(firstFraction);
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
    text = Trim(text);
    constexpr Float kInfinity = std::numeric_limits<Float>::infinity();
    if (text == "NaN") return std::numeric_limits<Float>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return kInfinity;
    if (text == "-Infinity") return -kInfinity;

    // The sign is kept apart because from_chars refuses a leading plus. Negating at the end also
    // turns "-0" into negative zero.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Check the whole shape here: from_chars alone would also take "inf", "nan" and hex.
    // Room for the sign-less digits, the point and the exponent; long texts use the heap.
    char small[64];
    std::string large;
    char* clean = small;
    // Cleaning only drops characters, so the length of the trimmed text is always enough room.
    if (text.size() > sizeof small) {
        large.resize(text.size());
        clean = large.data();
    }
    std::size_t length = 0;
    std::size_t i = 0;
    int digits = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        // Separators after the first digit are dropped without checking group sizes: "1,234.5"
        // becomes "1234.5", and "12,3" reads as 123.
        if (text[i] == ',') {
            if (digits == 0) return std::nullopt;
            continue;
        }
        clean[length++] = text[i];
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        clean[length++] = '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            clean[length++] = text[i];
            ++digits;
        }
    }
    // Digits on both sides of the point count, so "5." and ".5" pass but "." does not.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean[length++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean[length++] = text[i++];
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
            clean[length++] = text[i];
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    Float value{};
    auto [end, error] = std::from_chars(clean, clean + length, value, std::chars_format::general);
    // from_chars leaves value unchanged when out of range, so the text decides: "1e400" gives 401
    // and infinity, "1e-400" gives -399 and zero.
    if (error == std::errc::result_out_of_range) {
        value = MagnitudeOf({clean, length}) > 0 ? kInfinity : Float{0};
    } else if (error != std::errc() || end != clean + length) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

NumberChars FormatNumber(std::int32_t value) {
    NumberChars chars;
    // to_chars adds no terminator, so the size comes from its end pointer.
    chars.size_ = static_cast<std::size_t>(
        std::to_chars(chars.data_, chars.data_ + sizeof chars.data_, value).ptr - chars.data_);
    return chars;
}

NumberChars FormatNumber(std::int64_t value) {
    NumberChars chars;
    chars.size_ = static_cast<std::size_t>(
        std::to_chars(chars.data_, chars.data_ + sizeof chars.data_, value).ptr - chars.data_);
    return chars;
}

NumberChars FormatNumber(float value) {
    NumberChars chars;
    chars.size_ = FormatFloating(value, 7, chars.data_, sizeof chars.data_);
    return chars;
}

NumberChars FormatNumber(double value) {
    NumberChars chars;
    chars.size_ = FormatFloating(value, 15, chars.data_, sizeof chars.data_);
    return chars;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

}  // namespace Dravikon
