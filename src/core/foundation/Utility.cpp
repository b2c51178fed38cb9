/*
 * Tests text against regular expressions and wraps textures as sprites.
 */
#include "core/foundation/Utility.h"

#include <regex>
#include <string>

#include "engine/base/Log.h"

namespace {

// At least one dot is required, so "localhost" fails, and a port such as ":8080" has no place in
// the pattern.
constexpr std::string_view kUrlPattern = R"(^(https?://)?([\w-]+\.)+[\w-]+(/[\w ./?%&=-]*)?$)";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

}  // namespace

bool Utility::CheckIsFormat(std::string_view pattern, std::string_view text) {
    // Refused before matching, so even a pattern that accepts empty text, such as "a*", gives
    // false.
    if (IsBlank(text)) return false;
    try {
        std::regex expression{std::string(pattern)};
        // A search accepts a match anywhere; a pattern that must cover the whole text needs its
        // own ^ and $, as kUrlPattern has.
        return std::regex_search(text.begin(), text.end(), expression);
    } catch (const std::regex_error& error) {
        engine::Log::Error("Bad text pattern \"" + std::string(pattern) + "\": " + error.what());
        return false;
    }
}

bool Utility::CheckIsUrlFormat(std::string_view text) {
    return CheckIsFormat(kUrlPattern, text);
}

std::shared_ptr<engine::Sprite> Utility::Texture2DToSprite(
    std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(std::move(texture), {0.5f, 0.5f}, 100);
}
