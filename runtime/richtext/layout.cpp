/*
 * Lays a document out into lines of positioned text segments and prints them as report bands. Each
 * paragraph is cut into pieces: words with their trailing blanks, tabs and line breaks.
 * ParagraphLayout places the pieces left to right in thousandths of an inch and wraps a word to a
 * new line when it passes the right indent. It then shifts each line for alignment. layoutDocument
 * numbers list paragraphs, and printDocument turns each laid line into one detail band of boxes
 * and strings.
 */
#include "runtime/richtext/layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/report/fonts.h"
#include "runtime/report/report.h"

namespace rt::richtext {

namespace {

// There are 1440 twips per inch.
double thousandths(int twips) { return twips * 1000.0 / 1440.0; }

std::uint32_t windowsColour(std::int32_t rgb) {
  // Swaps the red and blue bytes: 0x112233 becomes 0x332211.
  return static_cast<std::uint32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

std::string listLabel(ListStyle style, int n) {
  auto letters = [](int v, char base) {
    std::string s;
    // Bijective base 26: 1 is "a", 26 is "z", 27 is "aa" and 28 is "ab". A number below 1 gives an
    // empty label.
    for (; v > 0; v = (v - 1) / 26) s.insert(s.begin(), static_cast<char>(base + (v - 1) % 26));
    return s;
  };
  auto roman = [](int v, bool upper) {
    static const std::pair<int, const char*> parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                        {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                        {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"}, {1, "i"}};
    std::string s;
    // Greedy subtraction, e.g. 14 gives "x" then "iv".
    for (auto& [value, text] : parts)
      while (v >= value) s += text, v -= value;
    if (upper)
      for (char& c : s) c = static_cast<char>(c - 32);
    return s;
  };
  switch (style) {
    case ListStyle::Bullet: return "\xE2\x80\xA2";
    case ListStyle::Arabic: return std::to_string(n) + ".";
    case ListStyle::LowerLetter: return letters(n, 'a') + ".";
    case ListStyle::UpperLetter: return letters(n, 'A') + ".";
    case ListStyle::LowerRoman: return roman(n, false) + ".";
    case ListStyle::UpperRoman: return roman(n, true) + ".";
    default: return "";
  }
}

// A piece of a line: a word with its trailing blanks, a tab or a line break.
struct Piece {
  std::u32string text;
  CharFormat format;
  bool tab = false, lineBreak = false;
};

std::vector<Piece> pieces(const Paragraph& p) {
  std::vector<Piece> out;
  for (const Run& r : p.runs) {
    Piece cur{{}, r.format};
    auto flush = [&] {
      if (!cur.text.empty()) out.push_back(cur);
      cur.text.clear();
    };
    for (size_t i = 0; i < r.text.size(); ++i) {
      char32_t c = r.text[i];
      if (c == U'\t' || c == LINE_BREAK) {
        flush();
        Piece special{{}, r.format};
        (c == U'\t' ? special.tab : special.lineBreak) = true;
        out.push_back(special);
        continue;
      }
      cur.text += c;
      // A blank ends the piece only when the next character is not a blank, so "ab  cd" gives "ab
      // " and "cd". The end of a run also ends a piece.
      if (c == U' ' && (i + 1 == r.text.size() || r.text[i + 1] != U' ')) flush();
    }
    flush();
  }
  return out;
}

class ParagraphLayout {
 public:
  ParagraphLayout(const Paragraph& p, double width, int number, std::vector<LaidLine>& out)
      : p_(p), width_(width), out_(out) {
    left_ = thousandths(p.format.leftIndent);
    right_ = width - thousandths(p.format.rightIndent);
    // The first line starts at the left indent plus the first-line indent, never left of 0.
    start_ = std::max(0.0, left_ + thousandths(p.format.firstIndent));
    x_ = start_;
    if (p.format.list != ListStyle::None) {
      CharFormat f = p.runs.empty() ? p.endFormat : p.runs.front().format;
      place(toCodePoints(listLabel(p.format.list, number)), f);
      // The text starts 100 past the label's end or at the left indent, whichever is further. E.g.
      // left 720 twips (500) and first -360 (-250) put the label at 250; a label 80 wide puts the
      // text at max(430, 500) = 500.
      x_ = std::max(x_ + 100, left_);
    }
  }

  void run() {
    for (const Piece& piece : pieces(p_)) {
      if (piece.lineBreak) {
        lineHeightOf(piece.format);
        finish();
        continue;
      }
      if (piece.tab) {
        x_ = nextTab(x_);
        lineHeightOf(piece.format);
        continue;
      }
      std::string word = toUtf8(piece.text);
      std::u32string trimmed = piece.text;
      while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
      // Fitting measures the word without its trailing blanks; a word too wide for an empty line
      // is placed anyway.
      double w = rt::report::textWidth(fontOf(piece.format), toUtf8(trimmed));
      if (x_ + w > right_ && !line_.segments.empty()) finish();
      place(piece.text, piece.format);
    }
    // A paragraph with no text still gets one line, as high as its end format's font.
    if (line_.segments.empty()) lineHeightOf(p_.endFormat);
    finish();
  }

 private:
  double nextTab(double x) const {
    for (int t : p_.format.tabs)
      if (thousandths(t) > x + 1) return thousandths(t);
    double step = 500;  // default tab stops every half inch
    return (static_cast<int>(x / step) + 1) * step;
  }

  void lineHeightOf(const CharFormat& f) {
    line_.height = std::max(line_.height, rt::report::lineHeight(fontOf(f)));
  }

  void place(const std::u32string& text, const CharFormat& f) {
    rt::report::FontSpec font = fontOf(f);
    std::string utf8 = toUtf8(text);
    double w = rt::report::textWidth(font, utf8);
    lineHeightOf(f);
    if (!line_.segments.empty()) {
      LaidSegment& last = line_.segments.back();
      // An adjacent segment with the same font and highlight is extended, and its whole text is
      // measured again.
      if (last.font == font && last.highlight == f.highlight && std::abs(last.x + last.w - x_) < 0.5) {
        last.text += utf8;
        last.w = rt::report::textWidth(font, last.text);
        x_ = last.x + last.w;
        return;
      }
    }
    line_.segments.push_back({x_, w, utf8, font, f.highlight});
    x_ += w;
  }

  void finish() {
    // blanks at the end of a line take no room when aligning
    double used = 0;
    for (LaidSegment& s : line_.segments) {
      std::string t = s.text;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      used = std::max(used, s.x + rt::report::textWidth(s.font, t));
    }
    double shift = 0;
    // Trailing blanks do not count in used. Justify gets no shift, and a shift is never negative.
    if (p_.format.align == Alignment::Centre) shift = std::max(0.0, ((left_ + right_) - (lineStart() + used)) / 2);
    if (p_.format.align == Alignment::Right) shift = std::max(0.0, right_ - used);
    for (LaidSegment& s : line_.segments) s.x += shift;
    out_.push_back(line_);
    line_ = LaidLine{};
    first_ = false;
    x_ = left_;
  }

  double lineStart() const { return first_ ? start_ : left_; }

  const Paragraph& p_;
  double width_, left_ = 0, right_ = 0, start_ = 0, x_ = 0;
  bool first_ = true;
  LaidLine line_;
  std::vector<LaidLine>& out_;
};

}  // namespace

rt::report::FontSpec fontOf(const CharFormat& f) {
  rt::report::FontSpec font;
  // An empty face name becomes Arial. The style is weight 700 or 400 combined with the italic and
  // underline flags.
  font.face = f.font.empty() ? "Arial" : f.font;
  font.size = f.halfPoints / 2.0;
  font.style = (f.bold ? 700 : 400) | (f.italic ? rt::report::FONT_ITALIC : 0) |
               (f.underline ? rt::report::FONT_UNDERLINE : 0);
  font.colour = f.colour == COLOUR_AUTO ? 0 : windowsColour(f.colour);
  return font;
}

std::vector<LaidLine> layoutDocument(const Document& doc, double width) {
  std::vector<LaidLine> lines;
  int number = 0;
  ListStyle previous = ListStyle::None;
  for (const Paragraph& p : doc.paragraphs) {
    // Counts consecutive paragraphs of one list style and restarts at 1 whenever the style
    // changes, e.g. Arabic, Arabic, None, Arabic gives 1, 2, 1, 1.
    number = p.format.list == previous ? number + 1 : 1;
    previous = p.format.list;
    ParagraphLayout(p, width, number, lines).run();
  }
  return lines;
}

void printDocument(rt::report::Report& report, const Document& doc, double x, double width) {
  namespace rr = rt::report;
  for (const LaidLine& line : layoutDocument(doc, width)) {
    rr::Band band{rr::BandKind::Detail};
    band.h = line.height;
    for (const LaidSegment& s : line.segments) {
      // A highlight box is drawn even for a segment of blanks only, whose text is skipped below.
      if (s.highlight != COLOUR_AUTO) {
        rr::Control box;
        box.kind = rr::ControlKind::Box;
        box.x = x + s.x, box.w = s.w, box.h = line.height;
        box.lineWidth = 0;
        box.fill = windowsColour(s.highlight);
        band.add(box);
      }
      std::string text = s.text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (text.empty()) continue;
      rr::Control c;
      c.kind = rr::ControlKind::String;
      // The string control is 20 wider than the measured text.
      c.x = x + s.x, c.w = s.w + 20, c.h = line.height;
      c.text = text;
      c.font = s.font;
      band.add(c);
    }
    report.print(band);
  }
}

}  // namespace rt::richtext
