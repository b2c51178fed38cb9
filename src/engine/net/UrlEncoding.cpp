/*
 * Builds percent-encoded text for query strings and form bodies. AppendQuery and FormEncode both
 * hand their pairs to JoinPairs, which encodes keys and values one by one and puts '=' and '&'
 * between them. Escaped values therefore cannot be mistaken for separators, while the raw mode
 * lets such characters through and encodes just what NeverInUrl picks.
 */
#include "engine/net/UrlEncoding.h"

namespace engine {
namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == ',';
}

// Bytes no URL may hold at all: a raw query still encodes these, or the address is refused.
bool NeverInUrl(unsigned char c) {
    return c <= 0x20 || c >= 0x7F;
}

constexpr char kHex[] = "0123456789ABCDEF";

void AppendEncoded(std::string& out, unsigned char c) {
    out += '%';
    // The unsigned type keeps both indexes within 0 to 15: 0xE9 gives 14 and 9, so "%E9".
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

std::string RawPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (NeverInUrl(c))
            AppendEncoded(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string JoinPairs(const HttpPairs& pairs, bool escape) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        if (key.empty()) continue;
        // Looks at the output, not the position, so a skipped first pair leaves no leading '&'.
        if (!out.empty()) out += '&';
        out += escape ? PercentEncode(key) : RawPart(key);
        out += '=';
        out += escape ? PercentEncode(value) : RawPart(value);
    }
    return out;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (KeptAsIs(c))
            out += static_cast<char>(c);
        else
            AppendEncoded(out, c);
    }
    return out;
}

std::string AppendQuery(std::string_view url, const HttpPairs& query, QueryEncoding encoding) {
    std::string joined = JoinPairs(query, encoding == QueryEncoding::Escaped);
    if (joined.empty()) return std::string(url);
    size_t hash = url.find('#');
    std::string_view base = url.substr(0, hash);
    std::string_view fragment = hash == std::string_view::npos ? "" : url.substr(hash);
    std::string out(base);
    // A '?' inside the fragment does not count, as base ends before the '#'. "a?b=1" gets an '&'
    // first, "a?" does not.
    if (base.find('?') == std::string_view::npos)
        out += '?';
    else if (out.back() != '?' && out.back() != '&')
        out += '&';
    out += joined;
    out += fragment;
    return out;
}

std::string FormEncode(const HttpPairs& form) {
    return JoinPairs(form, true);
}

}  // namespace engine
