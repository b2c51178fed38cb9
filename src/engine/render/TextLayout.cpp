/*
 * Lays a label out as positioned runs and draws them into an image. Build settles the size, by a
 * halving search under Shrink, and hands it to BuildAt, which turns text into spans, spans into
 * tokens and tokens into lines, then cuts and measures them. Until the runs are made, text refers
 * to its font and colour by an index into one styles vector, which must not change once lines
 * exist. Place, LineOffset and Rasterize only read the finished result.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// One font and colour pair. Spans that agree on both share an entry, so their text can merge into
// one piece.
struct Style {
    Font* font;
    Color color;
};

// A stretch of text in one style; `style` indexes the styles vector built in BuildAt.
struct Piece {
    int style;
    std::string text;
};

enum class TokenKind { Word, Space, Newline };

// A word keeps several pieces when its style changes inside it, so a tag is no place to wrap:
// "ab<b>cd</b>" is one Word with two pieces.
struct Token {
    TokenKind kind;
    std::vector<Piece> pieces;
};

// Joins text to a last piece of the same style, so that neighbours are measured and drawn as one
// string.
void AddTo(std::vector<Piece>& pieces, int style, std::string_view text) {
    if (text.empty()) return;
    if (!pieces.empty() && pieces.back().style == style) {
        pieces.back().text += text;
    } else {
        pieces.push_back({style, std::string(text)});
    }
}

// The pieces of one line with their measured widths; only a grown last piece is measured again.
class LineText {
public:
    explicit LineText(const std::vector<Style>& styles) : styles_(&styles) {}

    bool Empty() const { return pieces_.empty(); }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    float Width() const {
        float w = 0;
        for (float piece : widths_)
            w += piece;
        return w;
    }
    // AddTo either grows the last piece or adds one, so at most one width is lacking and only the
    // last needs measuring. This keeps widths_ parallel to pieces_.
    void Append(int style, std::string_view text) {
        if (text.empty()) return;
        AddTo(pieces_, style, text);
        if (widths_.size() < pieces_.size()) widths_.push_back(0);
        widths_.back() = Measure(pieces_.back());
    }
    void Append(const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces)
            Append(p.style, p.text);
    }
    // Width if `pieces` were appended.
    float WidthWith(const std::vector<Piece>& pieces) const {
        // Works on a copy because the first new piece may merge into the last one, whose width
        // must then be taken for the joined string.
        LineText copy = *this;
        copy.Append(pieces);
        return copy.Width();
    }
    // Drops the last character; false when empty.
    bool PopCharacter() {
        if (pieces_.empty()) return false;
        std::string& text = pieces_.back().text;
        const size_t count = utf8::Length(text);
        // Cuts at a character boundary, so a multi-byte character goes as a whole. A piece left
        // empty is removed with its width; since no stored piece is empty, count - 1 cannot wrap
        // below zero.
        text.resize(utf8::PrefixBytes(text, count - 1));
        if (text.empty()) {
            pieces_.pop_back();
            widths_.pop_back();
        } else {
            widths_.back() = Measure(pieces_.back());
        }
        return true;
    }
    void TrimTrailingSpaces() {
        while (!pieces_.empty() && !pieces_.back().text.empty() &&
               (pieces_.back().text.back() == ' ')) {
            PopCharacter();
        }
    }
    int LastStyle(int fallback) const { return pieces_.empty() ? fallback : pieces_.back().style; }

private:
    float Measure(const Piece& p) const {
        Font* font = (*styles_)[p.style].font;
        return font ? float(font->Measure(p.text)) : 0.f;
    }

    // A pointer, not a reference, so lines can be assigned over, as BreakLines does for each new
    // line. The vector must outlive the line.
    const std::vector<Style>* styles_;
    std::vector<Piece> pieces_;
    std::vector<float> widths_;
};

// `styleOf` runs parallel to `spans`. Tokens carry on across span borders, and a run of blanks
// becomes one Space token with each tab turned into a single space.
std::vector<Token> Tokenize(const std::vector<TextSpan>& spans, const std::vector<int>& styleOf) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < spans.size(); ++i) {
        const std::string_view text = spans[i].text;
        const int style = styleOf[i];
        for (size_t pos = 0; pos < text.size();) {
            const size_t start = pos;
            char32_t c = utf8::Next(text, pos);
            // Dropped without ending the token, so "\r\n" counts as one line break.
            if (c == '\r') continue;
            if (c == '\n') {
                // Newlines are not merged as words and spaces are: "a\n\nb" yields two tokens and
                // so keeps its blank line.
                tokens.push_back({TokenKind::Newline, {}});
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            const TokenKind kind = space ? TokenKind::Space : TokenKind::Word;
            if (tokens.empty() || tokens.back().kind != kind) tokens.push_back({kind, {}});
            AddTo(tokens.back().pieces, style, space ? " " : text.substr(start, pos - start));
        }
    }
    return tokens;
}

// Greedy line filling; `maxWidth` in pixels (infinite: no wrapping). `brokeWord` is set when a
// word had to be broken between characters.
std::vector<LineText> BreakLines(const std::vector<Token>& tokens, const std::vector<Style>& styles,
                                 float maxWidth, bool& brokeWord) {
    std::vector<LineText> lines;
    LineText line(styles);
    // Spaces wait here until a word follows on the same line. Those before a wrap, a newline or
    // the end of the text are therefore never placed.
    std::vector<Piece> pendingSpaces;
    // False while the current line has no text, so a too-wide word at its start does not leave an
    // empty line above it.
    bool hasWord = false;
    auto endLine = [&] {
        lines.push_back(line);
        line = LineText(styles);
        pendingSpaces.clear();
        hasWord = false;
    };
    // A word too wide for any line, one character at a time.
    auto placeByCharacters = [&](const std::vector<Piece>& word) {
        for (const Piece& p : word) {
            for (size_t pos = 0; pos < p.text.size();) {
                const size_t start = pos;
                utf8::Next(p.text, pos);
                const std::vector<Piece> ch{{p.style, p.text.substr(start, pos - start)}};
                // An empty line takes its character even when that is wider than `maxWidth`, so
                // the loop moves on and no text is lost. With 6-pixel characters and a limit of
                // 15, "abcde" becomes "ab", "cd", "e".
                if (!line.Empty() && line.WidthWith(ch) > maxWidth) endLine();
                line.Append(ch);
                hasWord = true;
            }
        }
    };
    for (const Token& token : tokens) {
        switch (token.kind) {
            case TokenKind::Newline:
                endLine();
                break;
            case TokenKind::Space:
                for (const Piece& p : token.pieces)
                    AddTo(pendingSpaces, p.style, p.text);
                break;
            case TokenKind::Word: {
                // The waiting spaces are tried together with the word. Spaces that open a
                // paragraph are kept this way if they fit with its first word.
                std::vector<Piece> candidate = pendingSpaces;
                for (const Piece& p : token.pieces)
                    AddTo(candidate, p.style, p.text);
                if (line.WidthWith(candidate) <= maxWidth) {
                    line.Append(candidate);
                    pendingSpaces.clear();
                    hasWord = true;
                    break;
                }
                // With a limit of 100, a line of 60, a space of 5 and a word of 40 come to 105:
                // the line ends, the space is dropped and the word starts the next line.
                if (hasWord) endLine();
                pendingSpaces.clear();
                if (line.WidthWith(token.pieces) <= maxWidth) {
                    line.Append(token.pieces);
                    hasWord = true;
                } else {
                    brokeWord = true;
                    placeByCharacters(token.pieces);
                }
                break;
            }
        }
    }
    // Text ending in "\n" gets a last empty line, so "a\n" has two lines, while text of spaces
    // alone gives none.
    if (!line.Empty() || !lines.empty()) lines.push_back(line);
    return lines;
}

// Cuts characters off the end until the line (with "…" when asked) fits `maxWidth`.
void CutToWidth(LineText& line, float maxWidth, bool ellipsis, int ellipsisStyle) {
    if (!ellipsis) {
        while (line.Width() > maxWidth && line.PopCharacter()) {
        }
        return;
    }
    // Read before anything is popped, so the mark keeps the style of the line's original end even
    // if that whole piece is cut away.
    const int style = line.LastStyle(ellipsisStyle);
    const std::vector<Piece> mark{{style, std::string(kEllipsis)}};
    // The mark's width counts from the start: with a limit of 50, a mark of 8 and 10-pixel
    // characters, four characters stay (48).
    while (!line.Empty() && line.WidthWith(mark) > maxWidth)
        line.PopCharacter();
    // Puts the mark right after the last word instead of after a gap.
    line.TrimTrailingSpaces();
    // A mark too wide for the limit by itself is left out, and the line stays empty.
    if (line.WidthWith(mark) <= maxWidth) line.Append(mark);
}

}  // namespace

// Negative sizes become 0, which means no limit. Applying this twice changes nothing, so Build can
// take a box that TextRenderer::Get has already reduced.
Vec2 TextLayout::EffectiveBox(const TextSettings& settings, Vec2 box) {
    const bool cuts = settings.overflow != TextOverflow::Overflow;
    const bool shrinks = settings.fit == TextFit::Shrink;
    return {(settings.wrap || cuts || shrinks) ? std::max(box.x, 0.f) : 0.f,
            (cuts || shrinks) ? std::max(box.y, 0.f) : 0.f};
}

TextLayout TextLayout::Build(FontLibrary& fonts, std::string_view text,
                             const TextSettings& settings, Vec2 box, float pixelScale) {
    box = EffectiveBox(settings, box);
    if (settings.fit != TextFit::Shrink || text.empty() || settings.fontSize <= 0)
        return BuildAt(fonts, text, settings, box, pixelScale, 1);

    // Sizes step by whole output pixels of the label's own size; <size> tags follow in
    // proportion. Fitting is taken to be monotonic in the size, so the search halves.
    const float scale = pixelScale > 0 ? pixelScale : 1;
    // At least 1, which also keeps the bounds of the clamp below in order. A size of 24 at a pixel
    // scale of 1.5 gives 36.
    const int full = std::max(1, int(std::lround(settings.fontSize * scale)));
    // A minimum above the set size is pulled down to `full`, leaving nothing to search.
    const int least =
        std::clamp(int(std::lround(std::max(settings.minFontSize, 0.f) * scale)), 1, full);
    // BuildAt multiplies sizes by this and by the scale. For size 24 at scale 1.5, 18 pixels gives
    // 0.5, and a <size=12> span then comes out at 9. The early return above rules out a division
    // by zero.
    auto factor = [&](int pixels) { return float(pixels) / (settings.fontSize * scale); };
    // Trials run without cutting, so Fits judges the whole text at its real extent.
    TextSettings trial = settings;
    trial.overflow = TextOverflow::Overflow;
    auto fits = [&](int pixels) {
        return BuildAt(fonts, text, trial, box, pixelScale, factor(pixels)).Fits(box);
    };
    int best = full;
    if (!fits(full)) {
        // `least` is taken without a trial: if no larger size fits, it is used anyway, and the
        // final build cuts by the real overflow setting. With full 36 and least 15, the search
        // covers 16 to 35 and tries 25 first.
        best = least;
        int lo = least + 1, hi = full - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    return BuildAt(fonts, text, settings, box, pixelScale, factor(best));
}

bool TextLayout::Fits(Vec2 box) const {
    // Lines made by breaking a word can pass the width test below, so the flag is what sends
    // Shrink on to a smaller size.
    if (brokeWord_ || truncated_) return false;
    // The same limits the cut applies, so a text that fits is never cut.
    for (const TextLine& line : lines_) {
        if (box.x > 0 && line.width > box.x * pixelScale_) return false;
        if (box.y > 0 && line.top + line.height > box.y * pixelScale_ + 0.5f) return false;
    }
    return true;
}

std::string TextLayout::Shown() const {
    std::string shown;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) shown += '\n';
        for (const TextRun& run : lines_[i].runs)
            shown += run.text;
    }
    return shown;
}

// The order matters: lines are cut to the width before they are stacked, stacked before they are
// cut to the height, and given runs last, when their text is final. Without a base font or text,
// the result has no lines but keeps its scale, size and alignment.
TextLayout TextLayout::BuildAt(FontLibrary& fonts, std::string_view text,
                               const TextSettings& settings, Vec2 box, float pixelScale,
                               float sizeFactor) {
    TextLayout layout;
    layout.pixelScale_ = pixelScale > 0 ? pixelScale : 1;
    layout.horizontal_ = settings.horizontal;
    layout.vertical_ = settings.vertical;
    layout.fontSize_ = settings.fontSize * sizeFactor;
    const float scale = layout.pixelScale_;
    auto pixelSize = [&](float logical) {
        return std::max(1, int(std::lround(logical * sizeFactor * scale)));
    };

    Font* baseFont = fonts.Get(pixelSize(settings.fontSize), settings.bold);
    if (!baseFont || text.empty()) return layout;

    const std::string clean = utf8::Sanitize(text);
    std::vector<TextSpan> spans =
        settings.richText ? RichText::Parse(clean) : std::vector<TextSpan>{{clean, {}, false, {}}};
    // The label's colour is drawn at full alpha; its alpha is applied when drawing.
    const Color baseColor = settings.color.WithAlpha(1);
    // Entry 0 is the label's own style, the one CutToWidth falls back on for a line without
    // pieces.
    std::vector<Style> styles{{baseFont, baseColor}};
    std::vector<int> styleOf;
    for (TextSpan& span : spans) {
        if (settings.upperCase) span.text = utf8::ToUpper(span.text);
        Font* font =
            fonts.Get(pixelSize(span.size.value_or(settings.fontSize)), settings.bold || span.bold);
        // Falls back to the base font, so no style holds a null font; the metrics and run loops
        // below use the fonts unchecked.
        const Style style{font ? font : baseFont, span.color.value_or(baseColor)};
        auto same = [&](const Style& s) { return s.font == style.font && s.color == style.color; };
        auto it = std::find_if(styles.begin(), styles.end(), same);
        // Taken before the push: for a new style, the end position is the index it is about to
        // fill.
        styleOf.push_back(int(it - styles.begin()));
        if (it == styles.end()) styles.push_back(style);
    }

    const float maxWidth = box.x > 0 ? box.x * scale : std::numeric_limits<float>::infinity();
    const float wrapWidth = settings.wrap ? maxWidth : std::numeric_limits<float>::infinity();
    std::vector<LineText> lines =
        BreakLines(Tokenize(spans, styleOf), styles, wrapWidth, layout.brokeWord_);

    const bool cuts = settings.overflow != TextOverflow::Overflow;
    const bool ellipsis = settings.overflow == TextOverflow::Ellipsis;
    // When wrapping, only a line holding a single character wider than the box can still be too
    // wide here.
    if (cuts && box.x > 0) {
        for (LineText& line : lines) {
            if (line.Width() > maxWidth) {
                CutToWidth(line, maxWidth, ellipsis, 0);
                layout.truncated_ = true;
            }
        }
    }

    // Vertical metrics, then the lines that fit the box's height.
    float top = 0;
    for (const LineText& lineText : lines) {
        TextLine line;
        float descent = 0, skip = 0;
        for (const Piece& p : lineText.Pieces()) {
            const Font* f = styles[p.style].font;
            line.ascent = std::max(line.ascent, float(f->Ascent()));
            descent = std::max(descent, float(f->Descent()));
            skip = std::max(skip, float(f->LineSkip()));
        }
        // A blank line has no pieces to take metrics from, so it gets the height of the label's
        // font.
        if (lineText.Empty()) {
            line.ascent = float(baseFont->Ascent());
            descent = float(baseFont->Descent());
            skip = float(baseFont->LineSkip());
        }
        line.height = std::max(skip, line.ascent + descent);
        line.top = top;
        // Spacing scales the step to the next line, not the line's own height. With height 30 and
        // spacing 1.5, the tops are 0 and 45 and the block is 75 high.
        top += std::round(line.height * std::max(settings.lineSpacing, 0.f));
        layout.lines_.push_back(std::move(line));
    }
    size_t kept = lines.size();
    if (cuts && box.y > 0) {
        const float limit = box.y * scale + 0.5f;
        kept = 0;
        // Stops at the first line that passes the limit, so the kept lines are the leading ones.
        // If even the first is too tall, none remain.
        while (kept < layout.lines_.size() &&
               layout.lines_[kept].top + layout.lines_[kept].height <= limit) {
            ++kept;
        }
        if (kept < lines.size()) {
            layout.truncated_ = true;
            // Both vectors are shortened together because the run loop below reads them by the
            // same index.
            layout.lines_.resize(kept);
            lines.erase(lines.begin() + std::ptrdiff_t(kept), lines.end());
            // The last kept line gets the mark even if it fits the width, as text after it was
            // dropped.
            if (ellipsis && kept > 0) {
                LineText& last = lines.back();
                // Without a width limit, the spare room lets the mark be added with no character
                // removed.
                const float limitWidth = std::isfinite(maxWidth) ? maxWidth : last.Width() + 1e6f;
                CutToWidth(last, limitWidth, true, 0);
            }
        }
    }

    for (size_t i = 0; i < kept; ++i) {
        TextLine& line = layout.lines_[i];
        float x = 0;
        for (const Piece& p : lines[i].Pieces()) {
            const Style& style = styles[p.style];
            const float w = float(style.font->Measure(p.text));
            line.runs.push_back({p.text, style.font, style.color, x, w});
            x += w;
        }
        line.width = x;
        layout.pixelSize_.x = std::max(layout.pixelSize_.x, std::ceil(x));
    }
    if (!layout.lines_.empty()) {
        const TextLine& last = layout.lines_.back();
        layout.pixelSize_.y = std::ceil(last.top + last.height);
    }
    return layout;
}

// Aligns within the block, not the box; Place does the latter. In a block 100 wide, a line of 61
// starts at 20 when centred and at 39 when right-aligned.
float TextLayout::LineOffset(const TextLine& line) const {
    const float free = pixelSize_.x - line.width;
    switch (horizontal_) {
        case HorizontalAlign::Left:
            return 0;
        case HorizontalAlign::Center:
            return std::round(free / 2);
        case HorizontalAlign::Right:
            return std::round(free);
    }
    return 0;
}

Rect TextLayout::Place(const Rect& box) const {
    const Vec2 size = Size();
    // Share of the leftover space put before the block. The leftover is negative for text larger
    // than its box: 120 centred in 100 sticks out by 10 on both sides.
    float kx = 0, ky = 0;
    if (horizontal_ == HorizontalAlign::Center) kx = 0.5f;
    if (horizontal_ == HorizontalAlign::Right) kx = 1;
    if (vertical_ == VerticalAlign::Middle) ky = 0.5f;
    if (vertical_ == VerticalAlign::Bottom) ky = 1;
    const float x = box.x + (box.width - size.x) * kx;
    const float y = box.y + (box.height - size.y) * ky;
    // Whole output pixels keep glyph edges sharp.
    return {std::round(x * pixelScale_) / pixelScale_, std::round(y * pixelScale_) / pixelScale_,
            size.x, size.y};
}

Image TextLayout::Rasterize() const {
    Image image(int(pixelSize_.x), int(pixelSize_.y));
    if (image.Empty()) return image;
    for (const TextLine& line : lines_) {
        const float offset = LineOffset(line);
        for (const TextRun& run : line.runs) {
            // Runs of spaces have nothing to draw, and their width is already part of the next
            // run's x.
            if (run.text.find_first_not_of(' ') == std::string::npos) continue;
            auto glyphs = run.font->Render(run.text, run.color);
            if (!glyphs) continue;
            // Runs of different sizes share this baseline: in a line with ascent 30, a font with
            // ascent 18 is drawn 12 pixels below the line's top.
            const float baseline = line.top + line.ascent;
            image.BlendOver(*glyphs, int(std::lround(offset + run.x)),
                            int(std::lround(baseline - run.font->Ascent())));
        }
    }
    return image;
}

}  // namespace engine
