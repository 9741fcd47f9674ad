// Writing the document model as RTF, and cutting a document to a length of RTF.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/richtext/codepage.h"
#include "runtime/richtext/document.h"
#include "runtime/richtext/editing.h"

namespace rt::richtext {

namespace {

// Writes \'hh in lower case; for example, 0xE9 becomes \'e9.
void hexByte(std::string& out, unsigned char b) {
  static const char* hex = "0123456789abcdef";
  out += "\\'";
  out += hex[b >> 4];
  out += hex[b & 15];
}

// \uN with its one fallback character (\uc1): N is the 16-bit value, signed.
void unicodeWord(std::string& out, char32_t c) {
  out += "\\u" + std::to_string(c < 0x8000 ? static_cast<long>(c) : static_cast<long>(c) - 65536) + "?";
}

// A character the reader takes back as it is: control characters (CR and LF
// among them) as \'hh, since typed ones are not text in RTF; beyond
// Windows-1252 as \uN, and beyond 16 bits as the two halves of the pair.
void escapeChar(std::string& out, char32_t c) {
  // Lone surrogate halves and values beyond Unicode cannot be written, so they become U+FFFD.
  if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = 0xFFFD;  // no character: marked as lost
  if (c == U'\\' || c == U'{' || c == U'}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c == U'\t') {
    out += "\\tab ";
  } else if (c == LINE_BREAK) {
    out += "\\line ";
  } else if (c < 0x20) {
    hexByte(out, static_cast<unsigned char>(c));
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (auto b = toWindows1252(c)) {
    hexByte(out, *b);
  } else if (c < 0x10000) {
    unicodeWord(out, c);
  } else {
    // For example, U+1F600 gives v = 0xF600 and is written as the halves 0xD83D and 0xDE00.
    char32_t v = c - 0x10000;
    unicodeWord(out, 0xD800 + (v >> 10));
    unicodeWord(out, 0xDC00 + (v & 0x3FF));
  }
}

// A font name in the font table, where a typed ';' ends the name and typed
// blanks around it are dropped, and \tab and \line mean nothing.
void escapeFontName(std::string& out, const std::string& name) {
  const std::u32string text = toCodePoints(name);
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const bool blankAtEnd = c == U' ' && (i == 0 || i + 1 == text.size());
    if (c == U';' || c == U'\t' || blankAtEnd) hexByte(out, static_cast<unsigned char>(c));
    else if (c == LINE_BREAK) unicodeWord(out, c);
    else escapeChar(out, c);
  }
}

// The text of a list number. Letters count in bijective base 26: 26 is "z", 27 is "aa" and 28 is
// "ab". Roman takes the largest parts first, so 1994 is "mcmxciv". Zero gives an empty label.
std::string label(ListStyle style, int n) {
  auto roman = [](int v, bool upper) {
    static const std::pair<int, const char*> parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                        {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                        {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"}, {1, "i"}};
    std::string s;
    for (auto& [value, text] : parts)
      while (v >= value) s += text, v -= value;
    // Subtracting 32 upper-cases the ASCII lower-case letters the table holds.
    if (upper) std::transform(s.begin(), s.end(), s.begin(), [](char ch) { return static_cast<char>(ch - 32); });
    return s;
  };
  auto letters = [](int v, char base) {
    std::string s;
    for (; v > 0; v = (v - 1) / 26) s.insert(s.begin(), static_cast<char>(base + (v - 1) % 26));
    return s;
  };
  switch (style) {
    case ListStyle::Arabic: return std::to_string(n) + ".";
    case ListStyle::LowerLetter: return letters(n, 'a') + ".";
    case ListStyle::UpperLetter: return letters(n, 'A') + ".";
    case ListStyle::LowerRoman: return roman(n, false) + ".";
    case ListStyle::UpperRoman: return roman(n, true) + ".";
    default: return "";
  }
}

// The \pn word of each numbered style, the same words the reader's listWord() maps back.
const char* listWord(ListStyle style) {
  switch (style) {
    case ListStyle::Arabic: return "\\pndec";
    case ListStyle::LowerLetter: return "\\pnlcltr";
    case ListStyle::UpperLetter: return "\\pnucltr";
    case ListStyle::LowerRoman: return "\\pnlcrm";
    case ListStyle::UpperRoman: return "\\pnucrm";
    default: return "";
  }
}

class Writer {
 public:
  // Fonts and colours are collected before writing because the tables come first. Font 0 is Arial,
  // the \deff0 default. colours_[0] is black, and Symbol is added for bullet paragraphs.
  explicit Writer(const Document& doc) : doc_(doc) {
    fonts_.push_back("Arial");
    colours_.push_back(0x000000);
    for (const Paragraph& p : doc.paragraphs) {
      collect(p.endFormat);
      for (const Run& r : p.runs) collect(r.format);
      if (p.format.list == ListStyle::Bullet) fontIndex("Symbol");
    }
  }

  std::string write() {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      // Symbol gets charset 2, a symbol charset, so its \'b7 bullet is not read as Windows-1252.
      out += "{\\f" + std::to_string(i) + (fonts_[i] == "Symbol" ? "\\fnil\\fcharset2 " : "\\fnil\\fcharset0 ");
      escapeFontName(out, fonts_[i]);
      out += ";}";
    }
    // The leading ";" is the automatic entry 0, so colours_[k] is entry k + 1, matching
    // colourIndex().
    out += "}\r\n{\\colortbl ;";
    for (std::int32_t c : colours_)
      out += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
             std::to_string(c & 0xFF) + ";";
    out += "}\r\n\\viewkind4\\uc1";
    int number = 0;
    ListStyle previous = ListStyle::None;
    for (size_t i = 0; i < doc_.paragraphs.size(); ++i) {
      const Paragraph& p = doc_.paragraphs[i];
      // Consecutive paragraphs of the same list style count up and a change of style restarts at
      // 1. For example, Arabic, Arabic, None, Arabic give 1, 2, 1, 1.
      number = p.format.list == previous ? number + 1 : 1;
      previous = p.format.list;
      // \par separates paragraphs but never follows the last one, which is how the reader avoids
      // adding an empty paragraph at the end.
      if (i > 0) out += "\\par\r\n";
      paragraph(out, p, number);
    }
    out += "}\r\n";
    return out;
  }

 private:
  void collect(const CharFormat& f) {
    fontIndex(f.font);
    colourIndex(f.colour);
    colourIndex(f.highlight);
  }
  int fontIndex(const std::string& name) {
    auto it = std::find(fonts_.begin(), fonts_.end(), name);
    if (it != fonts_.end()) return static_cast<int>(it - fonts_.begin());
    fonts_.push_back(name);
    return static_cast<int>(fonts_.size() - 1);
  }
  int colourIndex(std::int32_t c) {
    // Automatic is table entry 0 and is never added to the table.
    if (c == COLOUR_AUTO) return 0;
    auto it = std::find(colours_.begin(), colours_.end(), c);
    if (it != colours_.end()) return static_cast<int>(it - colours_.begin()) + 1;
    colours_.push_back(c);
    return static_cast<int>(colours_.size());
  }

  void paragraph(std::string& out, const Paragraph& p, int number) {
    const ParaFormat& f = p.format;
    // \pard first, so no alignment, indent, tab or list of the previous paragraph carries over.
    out += "\\pard";
    if (f.align == Alignment::Centre) out += "\\qc";
    if (f.align == Alignment::Right) out += "\\qr";
    if (f.align == Alignment::Justify) out += "\\qj";
    if (f.firstIndent) out += "\\fi" + std::to_string(f.firstIndent);
    if (f.leftIndent) out += "\\li" + std::to_string(f.leftIndent);
    if (f.rightIndent) out += "\\ri" + std::to_string(f.rightIndent);
    for (int t : f.tabs) out += "\\tx" + std::to_string(t);
    if (f.list == ListStyle::Bullet) {
      std::string sym = std::to_string(fontIndex("Symbol"));
      // The reader skips the \pntext group's visible bullet and takes the style from the starred
      // \pn group.
      out += "{\\pntext\\f" + sym + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + sym + "\\pnindent0{\\pntxtb\\'b7}}";
    } else if (f.list != ListStyle::None) {
      out += "{\\pntext\\f0 " + label(f.list, number) + "\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1" +
             listWord(f.list) + "{\\pntxta.}}";
    }
    // An empty paragraph still writes its end format, which the reader gives to paragraphs without
    // runs.
    if (p.runs.empty() && format(out, p.endFormat)) out += ' ';
    for (const Run& r : p.runs) {
      // A space ends the last control word so text starting with a letter or digit is not read as
      // its parameter; after a closing '}' with no new words, no delimiter is needed.
      if (format(out, r.format) || out.back() != '}') out += ' ';
      for (char32_t c : r.text) escapeChar(out, c);
    }
  }

  // Writes the control words that change the format; true when it wrote any.
  bool format(std::string& out, const CharFormat& f) {
    // Writes only what differs from the last written format, or every field on the first call.
    // cur_ carries across paragraphs because \pard leaves the character format alone.
    size_t before = out.size();
    bool all = !known_;
    if (all || f.font != cur_.font) out += "\\f" + std::to_string(fontIndex(f.font));
    if (all || f.halfPoints != cur_.halfPoints) out += "\\fs" + std::to_string(f.halfPoints);
    if (all || f.colour != cur_.colour) out += "\\cf" + std::to_string(colourIndex(f.colour));
    if (all || f.highlight != cur_.highlight) out += "\\highlight" + std::to_string(colourIndex(f.highlight));
    if (all || f.bold != cur_.bold) out += f.bold ? "\\b" : "\\b0";
    if (all || f.italic != cur_.italic) out += f.italic ? "\\i" : "\\i0";
    if (all || f.underline != cur_.underline) out += f.underline ? "\\ul" : "\\ulnone";
    cur_ = f;
    known_ = true;
    return out.size() != before;
  }

  const Document& doc_;
  std::vector<std::string> fonts_;
  std::vector<std::int32_t> colours_;
  CharFormat cur_;
  bool known_ = false;
};

}  // namespace

std::string writeRtf(const Document& doc) { return Writer(doc).write(); }

// A CR LF pair becomes one \par, and a lone CR or LF each become one.
std::string escapeRtf(std::string_view utf8) {
  std::string out;
  std::u32string text = toCodePoints(utf8);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    if (c == U'\n' || c == U'\r') out += "\\par ";
    else escapeChar(out, c);
  }
  return out;
}

// Binary search on the character count for the longest front part whose RTF fits. mid rounds up so
// that low = mid always moves; for example, low 0 and high 10 first try 5.
Document cutToRtfLength(const Document& doc, size_t limit) {
  if (writeRtf(doc).size() <= limit) return doc;
  size_t low = 0, high = doc.length();
  while (low < high) {  // the longest front part that fits
    size_t mid = (low + high + 1) / 2;
    if (writeRtf(frontPart(doc, mid)).size() <= limit) low = mid;
    else high = mid - 1;
  }
  return frontPart(doc, low);
}

std::string writeRtfWithin(const Document& doc, size_t limit) { return writeRtf(cutToRtfLength(doc, limit)); }

}  // namespace rt::richtext
