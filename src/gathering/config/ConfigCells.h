#pragma once
// Checked readers of the route configuration's text cells. A cell that does not parse as its
// type logs one error naming the cell and gives the reader's default: a damaged configuration
// never stops a reader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dravik::Tessel {

class ConfigCells {
public:
    // Blanks (spaces, tabs, line breaks) cut from both ends.
    static std::string_view Trim(std::string_view text);

    // A 32-bit decimal integer: blanks around it and a sign allowed, nothing else; nothing when
    // the text is not one or does not fit.
    static std::optional<std::int32_t> TryInt(std::string_view text);
    // "true" / "false" in any letter case, blanks around ignored.
    static std::optional<bool> TryBool(std::string_view text);
    // A decimal number ("12.5"), blanks around ignored; finite only.
    static std::optional<float> TryFloat(std::string_view text);

    // The same with the error line "<cell> is not ...: <text>" and `def` when it fails.
    static std::int32_t Int(std::string_view text, std::string_view cell, std::int32_t def = 0);
    static bool Bool(std::string_view text, std::string_view cell, bool def = false);
    static float Float(std::string_view text, std::string_view cell, float def = 0);

    // The pieces of a text split at every `separator` (an empty text gives one empty piece).
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The text for a message: at most `limit` bytes, "..." marking a cut.
    static std::string Excerpt(std::string_view text, std::size_t limit = 48);
    // Piece `index` of a "#"-list; a list too short gives "" and an error line naming the cell.
    static std::string HashPiece(std::string_view text, int index, std::string_view cell);
};

}  // namespace Dravik::Tessel
