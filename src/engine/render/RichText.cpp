/*
 * Turns tagged label text into styled spans in one left-to-right scan. Parse cuts the text at
 * angle brackets, hands what lies between them to ReadTag, and then either changes the current
 * style or keeps the characters as text. ReadTag relies on ParseColor and ParseSize, so a tag
 * whose value fails to parse is not a tag. The style lives in locals of Parse, so calls share
 * nothing and unclosed tags simply end with the text.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote character from matching itself as both ends. Mismatched
    // quotes stay in place, and the value then fails to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        // Only the long forms: "#abc" is more likely a typo than meant.
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        return Color::FromHex(value);
    }
    return RichText::NamedColor(Lower(value));
}

std::optional<float> ParseSize(std::string_view value) {
    value = Unquote(value);
    float size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be consumed, so "12px" fails although 12 parses. The form !(size > 0)
    // also rejects NaN; 1000 itself still passes.
    if (ec != std::errc() || end != value.data() + value.size() || !(size > 0) || size > 1000) {
        return std::nullopt;
    }
    return size;
}

enum class TagKind { Color, Bold, Size };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    std::optional<Color> color;
    std::optional<float> size;
};

// A recognised tag in `body` (the text between '<' and '>'), else nullopt.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    // Without '=' eq is npos and substr takes the whole body. Nothing is trimmed, so "b " with a
    // trailing space is an unknown name.
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? "" : body.substr(eq + 1);
    const bool hasValue = eq != std::string_view::npos;
    if (name == "b") {
        if (hasValue) return std::nullopt;
        tag.kind = TagKind::Bold;
    } else if (name == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) {
            if (hasValue) return std::nullopt;
        } else if (!(tag.color = ParseColor(value))) {
            return std::nullopt;
        }
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) {
            if (hasValue) return std::nullopt;
        } else if (!(tag.size = ParseSize(value))) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

}  // namespace

std::optional<Color> RichText::NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"aqua", "#00ffff"},    {"black", "#000000"},     {"blue", "#0000ff"},
        {"brown", "#a52a2a"},   {"cyan", "#00ffff"},      {"darkblue", "#0000a0"},
        {"fuchsia", "#ff00ff"}, {"green", "#008000"},     {"grey", "#808080"},
        {"gray", "#808080"},    {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},    {"navy", "#000080"},
        {"olive", "#808000"},   {"orange", "#ffa500"},    {"purple", "#800080"},
        {"red", "#ff0000"},     {"silver", "#c0c0c0"},    {"teal", "#008080"},
        {"white", "#ffffff"},   {"yellow", "#ffff00"},
    };
    // Matching is exact, so "Red" finds nothing here; ParseColor lowers the name first.
    for (const auto& [n, hex] : kNames) {
        if (n == name) return Color::FromHex(hex);
    }
    return std::nullopt;
}

std::vector<TextSpan> RichText::Parse(std::string_view text) {
    std::vector<TextSpan> spans;
    // Each kind of tag has its own state, so closes need not mirror the order of opens: text stays
    // bold when an outer color closes first. Popping restores the enclosing value, e.g. size 20
    // inside size 12 returns to 12.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextSpan style;
        if (!colors.empty()) style.color = colors.back();
        if (!sizes.empty()) style.size = sizes.back();
        style.bold = boldDepth > 0;
        // Also rejoins text that the scan cut at a lone '<' or around an unrecognised tag.
        if (!spans.empty() && spans.back().color == style.color &&
            spans.back().size == style.size && spans.back().bold == style.bold) {
            spans.back().text += piece;
            return;
        }
        style.text = std::string(piece);
        spans.push_back(std::move(style));
    };

    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            emit(text.substr(pos));
            break;
        }
        emit(text.substr(pos, open - pos));
        const size_t close = text.find('>', open + 1);
        const size_t nextOpen = text.find('<', open + 1);
        // Another '<' before the next '>' means this one opens no tag. In "1 < 2 <b>" the first
        // '<' becomes text and the scan resumes right behind it, so the bold tag is still found.
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            emit("<");  // a lone '<' is text
            pos = open + 1;
            continue;
        }
        const auto tag = ReadTag(text.substr(open + 1, close - open - 1));
        if (!tag) {
            emit(text.substr(open, close - open + 1));
        } else if (!tag->closing) {
            if (tag->kind == TagKind::Color) colors.push_back(*tag->color);
            if (tag->kind == TagKind::Size) sizes.push_back(*tag->size);
            if (tag->kind == TagKind::Bold) ++boldDepth;
        } else {
            // A close with nothing open is dropped.
            if (tag->kind == TagKind::Color && !colors.empty()) colors.pop_back();
            if (tag->kind == TagKind::Size && !sizes.empty()) sizes.pop_back();
            if (tag->kind == TagKind::Bold && boldDepth > 0) --boldDepth;
        }
        pos = close + 1;
    }
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextSpan& span : Parse(text))
        out += span.text;
    return out;
}

}  // namespace engine
