// Reading the RTF subset of the minutes into the document model.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "runtime/core/utf8.h"
#include "runtime/richtext/codepage.h"
#include "runtime/richtext/document.h"

namespace rt::richtext {

namespace {

// Where the characters of the current group go: Text into paragraphs and FontTable into the font
// name being read. ColourTable uses only ';', which ends an entry. Skip and ListText groups drop
// everything, and List groups read only list-style words.
enum class Dest { Text, Skip, FontTable, ColourTable, ListText, List };

// The settings a group scopes. Each '{' pushes a copy of the current State and each '}' pops it,
// so a format set inside a group ends with that group.
struct State {
  Dest dest = Dest::Text;
  int font = -1;  // -1: the document's default font
  // 24 half points is 12 points, the size used until an \fsN changes it.
  int halfPoints = 24;
  bool bold = false, italic = false, underline = false;
  int colour = 0, highlight = 0;  // colour-table indexes, 0 automatic
  int uc = 1;
};

// Reads the input in one pass, character by character. Group state lives on stack_, while the
// paragraph format para_, the font and colour tables and the open paragraph are shared by the
// whole document.
class Reader {
 public:
  // The result holds only paragraphs built from the input.
  explicit Reader(std::string_view rtf) : in_(rtf) { doc_.paragraphs.clear(); }

  Document read() {
    // The base state lies below the state of the document's own '{', so a stack of two means the
    // reader is directly inside the document group.
    stack_.push_back(State{});
    while (i_ < in_.size()) step();
    // Input that ends without the document's closing '}' still gets its last paragraph closed.
    if (!ended_) endParagraph();
    return std::move(doc_);
  }

 private:
  State& st() { return stack_.back(); }

  void step() {
    char c = in_[i_];
    if (c == '{') {
      ++i_;
      stack_.push_back(st());
      // "{\*" marks an optional destination; the flag lets word() skip the group unless its first
      // word is one this reader handles.
      if (in_.substr(i_, 2) == "\\*") {
        i_ += 2;
        starred_ = true;  // the next control word decides whether the group is known
      }
      return;
    }
    if (c == '}') {
      ++i_;
      if (st().dest == Dest::FontTable) finishFontName();
      // Text after the document's closing brace, such as a second document, is never read.
      if (stack_.size() == 2) {  // the document's own group closes: the rest is not read
        endParagraph();
        i_ = in_.size();
        ended_ = true;
        return;
      }
      // A stray '}' never pops the base state, so st() always has a state to return.
      if (stack_.size() > 1) stack_.pop_back();
      starred_ = false;
      return;
    }
    if (c == '\\') return controlWord();
    ++i_;
    // Typed line ends are not text in RTF; only \par and a backslash before a line end break
    // paragraphs.
    if (c == '\r' || c == '\n') return;
    text(static_cast<unsigned char>(c), false);
  }

  void controlWord() {
    ++i_;
    if (i_ >= in_.size()) return;
    char n = in_[i_];
    if (n == '\\' || n == '{' || n == '}') {
      ++i_;
      return text(static_cast<unsigned char>(n), false);
    }
    // \'hh takes at most two hex digits. For example, \'e9 gives 233, passed as an escaped byte
    // and mapped through Windows-1252. With no digits after it, the symbol is dropped.
    if (n == '\'') {
      ++i_;
      int value = 0, digits = 0;
      while (digits < 2 && i_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[i_]))) {
        char h = static_cast<char>(std::tolower(static_cast<unsigned char>(in_[i_])));
        value = value * 16 + (h >= 'a' ? h - 'a' + 10 : h - '0');
        ++digits, ++i_;
      }
      if (digits > 0) text(static_cast<unsigned char>(value), true);
      return;
    }
    // A backslash right before a line end counts as \par.
    if (n == '\r' || n == '\n') {
      ++i_;
      return word("par", false, 0);
    }
    // Other control symbols: \~ becomes a no-break space and \_ a hyphen; any other symbol is
    // consumed and dropped.
    if (!std::isalpha(static_cast<unsigned char>(n))) {
      ++i_;
      if (n == '~') emit(0xA0);
      else if (n == '_') emit(U'-');
      return;
    }
    size_t start = i_;
    while (i_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[i_]))) ++i_;
    std::string name(in_.substr(start, i_ - start));
    bool has = false;
    long param = 0;
    size_t numStart = i_;
    // The parameter is an optional '-' and digits. Under ten characters keeps std::stol in range.
    // A lone "-" or a longer number is consumed but leaves the word without a parameter.
    if (i_ < in_.size() && (in_[i_] == '-' || std::isdigit(static_cast<unsigned char>(in_[i_])))) {
      ++i_;
      while (i_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[i_]))) ++i_;
      std::string digits(in_.substr(numStart, i_ - numStart));
      if (digits != "-" && digits.size() < 10) {
        param = std::stol(digits);
        has = true;
      }
    }
    // One space after a control word only delimits it and is not text.
    if (i_ < in_.size() && in_[i_] == ' ') ++i_;
    word(name, has, param);
  }

  void word(const std::string& w, bool has, long p) {
    // The star applies to the first control word after "{\*" only, so it is cleared before
    // anything else can return.
    bool starred = starred_;
    starred_ = false;
    State& s = st();
    if (s.dest == Dest::Skip || s.dest == Dest::ListText) return;
    if (w == "u" && has) {  // a character by its number, in the text and in font names
      if (s.dest != Dest::Text && s.dest != Dest::FontTable) return;
      emit(static_cast<char32_t>(p < 0 ? p + 65536 : p) & 0xFFFF);
      skip_ = s.uc;
      return;
    }
    if (w == "uc" && has && p >= 0) {
      s.uc = static_cast<int>(p);
      return;
    }
    // \pn is taken before the star check, so "{\*\pn ...}" is read even though it is starred.
    if (w == "pn") {
      s.dest = Dest::List;
      return;
    }
    if (s.dest == Dest::List) return listWord(w);
    // Any other word right after "{\*" skips the group, even one this reader handles unstarred.
    if (starred) {  // an optional destination this reader does not know
      s.dest = Dest::Skip;
      return;
    }
    if (w == "fonttbl") { s.dest = Dest::FontTable; return; }
    if (w == "colortbl") { s.dest = Dest::ColourTable; colourOpen_ = true; return; }
    if (w == "pntext") { s.dest = Dest::ListText; return; }
    if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" || w == "object" ||
        w == "listtable" || w == "listoverridetable" || w == "themedata" || w == "colorschememapping" ||
        w == "latentstyles" || w == "rsidtbl" || w == "xmlnstbl" || w == "generator") {
      s.dest = Dest::Skip;
      return;
    }
    // In the font table only \fN counts: it closes the name read so far and sets the index for the
    // next one.
    if (s.dest == Dest::FontTable) {
      if (w == "f" && has) {
        finishFontName();
        fontIndex_ = static_cast<int>(p);
      }
      return;
    }
    if (s.dest == Dest::ColourTable) {
      // Components are kept to 0..255 and held until the ';' that ends the entry in text().
      int v = static_cast<int>(p) & 0xFF;
      if (w == "red") red_ = v;
      else if (w == "green") green_ = v;
      else if (w == "blue") blue_ = v;
      return;
    }
    charOrParaWord(s, w, has, p);
  }

  void charOrParaWord(State& s, const std::string& w, bool has, long p) {
    // A bare word or a non-zero parameter switches on; for example, \b0 turns bold off and \b
    // turns it on.
    bool on = !has || p != 0;
    if (w == "par") return newParagraph();
    if (w == "line") return emit(LINE_BREAK);
    if (w == "tab") return emit(U'\t');
    if (w == "deff" && has) deff_ = static_cast<int>(p);
    else if (w == "plain") {
      // \plain resets the character format but keeps the group's destination and fallback count.
      State keep = s;
      s = State{};
      s.dest = keep.dest;
      s.uc = keep.uc;
    } else if (w == "b") s.bold = on;
    else if (w == "i") s.italic = on;
    else if (w == "ul") s.underline = on;
    else if (w == "ulnone") s.underline = false;
    else if (w == "f" && has) s.font = static_cast<int>(p);
    else if (w == "fs" && has && p > 0) s.halfPoints = static_cast<int>(p);
    else if (w == "cf" && has) s.colour = static_cast<int>(p);
    else if (w == "highlight" && has) s.highlight = static_cast<int>(p);
    else if (w == "pard") para_ = ParaFormat{};
    else if (w == "ql") para_.align = Alignment::Left;
    else if (w == "qc") para_.align = Alignment::Centre;
    else if (w == "qr") para_.align = Alignment::Right;
    else if (w == "qj") para_.align = Alignment::Justify;
    else if (w == "li" && has) para_.leftIndent = static_cast<int>(p);
    else if (w == "ri" && has) para_.rightIndent = static_cast<int>(p);
    else if (w == "fi" && has) para_.firstIndent = static_cast<int>(p);
    else if (w == "tx" && has) para_.tabs.push_back(static_cast<int>(p));
    else if (w == "emdash") emit(0x2014);
    else if (w == "endash") emit(0x2013);
    else if (w == "lquote") emit(0x2018);
    else if (w == "rquote") emit(0x2019);
    else if (w == "ldblquote") emit(0x201C);
    else if (w == "rdblquote") emit(0x201D);
    else if (w == "bullet") emit(0x2022);
  }

  // Maps list-style words of a \pn group to para_.list. The \pntxtb and \pntxta groups (text
  // before and after the number) are skipped.
  void listWord(const std::string& w) {
    if (w == "pnlvlblt") para_.list = ListStyle::Bullet;
    else if (w == "pndec") para_.list = ListStyle::Arabic;
    else if (w == "pnlcltr") para_.list = ListStyle::LowerLetter;
    else if (w == "pnucltr") para_.list = ListStyle::UpperLetter;
    else if (w == "pnlcrm") para_.list = ListStyle::LowerRoman;
    else if (w == "pnucrm") para_.list = ListStyle::UpperRoman;
    else if (w == "pntxtb" || w == "pntxta") st().dest = Dest::Skip;
  }

  // A character of the RTF: typed as it is, or written as \'hh (`escaped`).
  void text(unsigned char byte, bool escaped) {
    State& s = st();
    // In the colour table text matters only as the ';' that ends an entry.
    if (s.dest == Dest::ColourTable) {
      if (byte == ';') {
        // An entry without \red is automatic, as with the empty first entry of "{\colortbl ;";
        // missing green or blue count as 0. For example, "\red255\green0\blue0;" gives 0xFF0000.
        colours_.push_back(colourOpen_ && red_ < 0 ? COLOUR_AUTO
                                                   : (std::max(red_, 0) << 16) | (std::max(green_, 0) << 8) |
                                                         std::max(blue_, 0));
        red_ = green_ = blue_ = -1;
      }
      return;
    }
    // In a font name only a typed ';' ends it and typed blanks around it are
    // dropped; written as \'3b and \'20 they are part of the name.
    if (s.dest == Dest::FontTable && !escaped && skip_ == 0) {
      // While fallback characters are being skipped, even a typed ';' goes to emit() and is
      // dropped instead of ending the name.
      if (byte == ';') return finishFontName();
      if (byte == ' ') {
        // Leading blanks are dropped. Trailing ones are counted so finishFontName() can cut them,
        // and put() resets the count when any later character follows.
        if (fontName_.empty()) return;
        fontName_ += ' ';
        ++fontTrailingBlanks_;
        return;
      }
    }
    // Bytes from 0x80 up are Windows-1252 characters.
    emit(byte < 0x80 ? char32_t(byte) : fromWindows1252(byte));
  }

  void finishFontName() {
    flushSurrogate();
    std::string name = fontName_;
    // Only blanks typed at the end are cut; an escaped blank or any later character has already
    // reset the count in put().
    name.resize(name.size() - fontTrailingBlanks_);
    // A name is kept only after an \fN gave its index, and only when non-empty; a later name for
    // the same index replaces it.
    if (fontIndex_ >= 0 && !name.empty()) fonts_[fontIndex_] = name;
    fontName_.clear();
    fontTrailingBlanks_ = 0;
  }

  CharFormat format() const {
    const State& s = stack_.back();
    CharFormat f;
    // A font of -1 means the \deffN font. An index missing from the table leaves CharFormat's own
    // default font.
    int index = s.font < 0 ? deff_ : s.font;
    auto font = fonts_.find(index);
    if (font != fonts_.end()) f.font = font->second;
    f.halfPoints = s.halfPoints;
    f.bold = s.bold, f.italic = s.italic, f.underline = s.underline;
    // Colour index 0, or any index outside the table, is automatic.
    f.colour = s.colour > 0 && s.colour < static_cast<int>(colours_.size()) ? colours_[s.colour] : COLOUR_AUTO;
    f.highlight =
        s.highlight > 0 && s.highlight < static_cast<int>(colours_.size()) ? colours_[s.highlight] : COLOUR_AUTO;
    return f;
  }

  // Paragraphs open lazily: \par only closes one, and the next character opens the next.
  Paragraph& current() {
    if (!open_) {
      doc_.paragraphs.push_back(Paragraph{});
      open_ = true;
    }
    return doc_.paragraphs.back();
  }

  // One character of the text or of a font name; the fallback characters
  // after \uN are passed over.
  void emit(char32_t c) {
    const Dest d = st().dest;
    if (d != Dest::Text && d != Dest::FontTable) return;
    // Fallback characters are dropped before surrogate handling, so a fallback '?' never breaks a
    // pair.
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (c >= 0xD800 && c < 0xDC00) {  // the first half of a character beyond the 16-bit range
      flushSurrogate();
      highSurrogate_ = c;
      return;
    }
    if (c >= 0xDC00 && c < 0xE000) {
      // A second half with no first half before it becomes U+FFFD.
      if (!highSurrogate_) return put(0xFFFD);  // half a pair: damage, marked
      c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
      highSurrogate_ = 0;
      return put(c);
    }
    flushSurrogate();
    put(c);
  }

  // A first half with no second half after it stands for a character lost.
  void flushSurrogate() {
    if (!highSurrogate_) return;
    highSurrogate_ = 0;
    put(0xFFFD);
  }

  // Font-table characters go into the name as UTF-8. Text characters join the last run when the
  // format is equal, else start a run. The paragraph takes the paragraph format in effect at its
  // latest character, and endFormat follows the last character.
  void put(char32_t c) {
    if (st().dest == Dest::FontTable) {
      rt::appendUtf8(fontName_, c);
      fontTrailingBlanks_ = 0;
      return;
    }
    if (st().dest != Dest::Text) return;
    Paragraph& p = current();
    p.format = para_;
    CharFormat f = format();
    if (p.runs.empty() || !(p.runs.back().format == f)) p.runs.push_back({{}, f});
    p.runs.back().text += c;
    p.endFormat = f;
  }

  // Closes the current paragraph, opening an empty one if needed. An empty paragraph's end format
  // comes from the current group, so a blank line keeps its size and font.
  void newParagraph() {
    if (st().dest != Dest::Text) return;
    flushSurrogate();
    Paragraph& p = current();
    p.format = para_;
    if (p.runs.empty()) p.endFormat = format();
    open_ = false;
    pendingEmpty_ = true;
  }

  void endParagraph() {
    flushSurrogate();
    // Text after the last \par (or an empty paragraph after it) closes the document.
    if (!open_ && (pendingEmpty_ || doc_.paragraphs.empty())) {
      Paragraph p;
      p.format = para_;
      p.endFormat = format();
      doc_.paragraphs.push_back(p);
    }
  }

  std::string_view in_;
  size_t i_ = 0;
  std::vector<State> stack_;
  Document doc_;
  ParaFormat para_;
  bool open_ = false, pendingEmpty_ = false, starred_ = false, ended_ = false;
  char32_t highSurrogate_ = 0;
  // skip_ counts the fallback characters still to drop; deff_ is the \deffN font index.
  int skip_ = 0, deff_ = 0;
  std::map<int, std::string> fonts_;
  std::string fontName_;
  size_t fontTrailingBlanks_ = 0;  // typed blanks at the end of fontName_
  int fontIndex_ = -1;
  std::vector<std::int32_t> colours_;
  bool colourOpen_ = false;
  int red_ = -1, green_ = -1, blue_ = -1;
};

}  // namespace

// Input that isn't RTF is taken as plain text.
Document readRtf(std::string_view rtf) {
  if (!isRichText(rtf)) return fromPlainText(rtf);
  return Reader(rtf).read();
}

}  // namespace rt::richtext
