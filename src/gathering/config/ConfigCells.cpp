/*
 * Turns text cells into numbers and flags in two layers: the Try functions report failure as an
 * empty optional, and Int, Bool and Float wrap them with a log line and a default. Split underlies
 * HashPiece, and Excerpt keeps logged cell text short. No state is kept between calls.
 */
#include "gathering/config/ConfigCells.h"

#include <cmath>

#include "core/foundation/StringExtension.h"
#include "engine/base/Log.h"
#include "values/NumberText.h"

namespace Dravik::Tessel {

namespace {

// A fixed list instead of the locale's notion of space, so bytes of a multi-byte UTF-8 character
// are not taken for blanks.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void LogBadCell(std::string_view cell, std::string_view kind, std::string_view text) {
    engine::Log::Error(std::string(cell) + " is not " + std::string(kind) + ": \"" +
                       ConfigCells::Excerpt(text) + "\"");
}

}  // namespace

// The result points into the caller's text and must not outlive it; a text of blanks alone comes
// back empty.
std::string_view ConfigCells::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> ConfigCells::TryInt(std::string_view text) {
    const std::string_view number = Trim(text);
    // Digits after one optional sign, and nothing else.
    std::size_t start = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
    // Stops an empty cell and a lone "+" or "-", which the digit loop below would let through.
    if (start >= number.size()) return std::nullopt;
    for (std::size_t i = start; i < number.size(); ++i) {
        if (number[i] < '0' || number[i] > '9') return std::nullopt;
    }
    return Dravikon::ParseInt(number);
}

std::optional<bool> ConfigCells::TryBool(std::string_view text) {
    return StringExtension::ToBool(text);
}

std::optional<float> ConfigCells::TryFloat(std::string_view text) {
    auto value = Dravikon::ParseFloat(Trim(text));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The test is for presence, not value: "0" returns 0 without a log line, even when the default is
// another number.
std::int32_t ConfigCells::Int(std::string_view text, std::string_view cell, std::int32_t def) {
    if (auto value = TryInt(text)) return *value;
    LogBadCell(cell, "a 32-bit integer", text);
    return def;
}

bool ConfigCells::Bool(std::string_view text, std::string_view cell, bool def) {
    if (auto value = TryBool(text)) return *value;
    LogBadCell(cell, "True or False", text);
    return def;
}

float ConfigCells::Float(std::string_view text, std::string_view cell, float def) {
    if (auto value = TryFloat(text)) return *value;
    LogBadCell(cell, "a decimal number", text);
    return def;
}

// The result has one piece more than there are separators, so empty entries keep their column:
// "a##b" gives "a", "", "b".
std::vector<std::string> ConfigCells::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string ConfigCells::Excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "...";
}

// Counts from zero: in "10#20#30" index 1 gives "20", while 3 or -1 takes the error path. Pieces
// keep their blanks, and index 0 of an empty text is "" without an error.
std::string ConfigCells::HashPiece(std::string_view text, int index, std::string_view cell) {
    auto pieces = Split(text, '#');
    if (index >= 0 && static_cast<std::size_t>(index) < pieces.size())
        return pieces[static_cast<std::size_t>(index)];
    engine::Log::Error(std::string(cell) + " has no entry for column " + std::to_string(index) +
                       ": \"" + Excerpt(text) + "\"");
    return {};
}

}  // namespace Dravik::Tessel
