// What the RTF writer writes, the reader reads back the same: for the texts
// that used to lose characters, and for random bytes and random documents.
#include <gtest/gtest.h>

#include <random>

#include "runtime/richtext/document.h"

namespace rx = rt::richtext;

namespace {

// Returns an empty string when writing and then reading gives an equal document. Otherwise it
// returns a message carrying the written RTF, so that a failed assertion shows it.
std::string roundTripProblem(const rx::Document& d) {
  const std::string rtf = rx::writeRtf(d);
  const rx::Document back = rx::readRtf(rtf);
  if (back == d) return {};
  return "the document read back differs; RTF written: " + rtf;
}

// Builds strings from byte values so that invalid UTF-8 sequences can be written without escapes.
std::string bytesOf(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += char(b);
  return s;
}

// Each case gives the plain text, the text of the first paragraph and the number of paragraphs.
// Input that is not valid UTF-8 is read byte by byte as Windows-1252, so 0x88 gives U+02C6 and
// 0x80 gives U+20AC. A valid four-byte sequence gives one code point. Controls, NUL included, are
// kept.
TEST(RichTextRoundTrip, PlainTextKeepsEveryCharacter) {
  struct Case {
    std::string plain;
    std::u32string firstLine;  // what the first paragraph holds
    size_t paragraphs;
  } cases[] = {
      // Not UTF-8: each byte is its Windows-1252 character.
      {bytesOf({0xF6, 0xA7, 0xA7, 0xA7}), U"\u00F6\u00A7\u00A7\u00A7", 1},
      {bytesOf({0xF8, 0x88, 0x80, 0x80, 0x80}), U"\u00F8\u02C6\u20AC\u20AC\u20AC", 1},
      {bytesOf({0xFF, 'x'}), U"\u00FFx", 1},
      {bytesOf({0xED, 0xA0, 0x80}), U"\u00ED\u00A0\u20AC", 1},                // a surrogate's bytes
      {bytesOf({0xF4, 0x90, 0x80, 0x80}), U"\u00F4\u0090\u20AC\u20AC", 1},    // past U+10FFFF
      {bytesOf({0xC0, 0xAF}), U"\u00C0\u00AF", 1},                            // an overlong '/'
      {bytesOf({0xF0, 0x9F, 0x98, 0x80}), U"\U0001F600", 1},                  // UTF-8 stays UTF-8
      {"one\rtwo", U"one", 2},                                                 // a lone CR ends a line
      {"one\r\ntwo\nthree", U"one", 3},
      {bytesOf({'a', 1, 'b', 0x1F, 'c', 0x7F, 0}), {U'a', 1, U'b', 0x1F, U'c', 0x7F, 0}, 1},
      {"tab\there {brace} back\\slash", U"tab\there {brace} back\\slash", 1},
  };
  for (const Case& c : cases) {
    const rx::Document d = rx::fromPlainText(c.plain);
    ASSERT_EQ(d.paragraphs.size(), c.paragraphs) << c.plain;
    std::u32string first;
    // The text of the first paragraph may be split over several runs, so the runs are joined
    // before comparing.
    for (const rx::Run& r : d.paragraphs[0].runs) first += r.text;
    EXPECT_EQ(first, c.firstLine) << c.plain;
    EXPECT_EQ(roundTripProblem(d), "") << c.plain;
  }
}

TEST(RichTextRoundTrip, FontNamesAndEscapedCharactersAreReadAsWritten) {
  struct Case {
    const char* rtf;
    std::vector<std::string> fonts;  // of the runs, in order
    std::u32string text;
  } cases[] = {
      {"{\\rtf1{\\fonttbl{\\f0\\fnil Caf\\'e9 Sans;}{\\f1\\fnil \\u1046?uk;}}\\f0 a\\f1 b}",
       {"Caf\xC3\xA9 Sans", "\xD0\x96uk"}, U"ab"},
      {"{\\rtf1{\\fonttbl{\\f0 Semi\\'3bcolon;}{\\f1 \\'20Spaced\\'20;}}\\f0 a\\f1 b}", {"Semi;colon", " Spaced "}, U"ab"},
      {"{\\rtf1 \\u-10179?\\u-8704?}", {"Arial"}, U"\U0001F600"},
      {"{\\rtf1 a\\u-10179?b}", {"Arial"}, U"a\uFFFDb"},  // half a pair is damage, marked
      {"{\\rtf1 a\\u-8704?b}", {"Arial"}, U"a\uFFFDb"},
      {"{\\rtf1 one\\'0dtwo\\'0athree\\'01}", {"Arial"}, U"one\rtwo\nthree\x01"},
  };
  for (const Case& c : cases) {
    const rx::Document d = rx::readRtf(c.rtf);
    ASSERT_EQ(d.paragraphs.size(), 1u) << c.rtf;
    std::u32string text;
    std::vector<std::string> fonts;
    for (const rx::Run& r : d.paragraphs[0].runs) {
      text += r.text;
      fonts.push_back(r.format.font);
    }
    EXPECT_EQ(text, c.text) << c.rtf;
    EXPECT_EQ(fonts, c.fonts) << c.rtf;
    EXPECT_EQ(roundTripProblem(d), "") << c.rtf;
  }
}

// Random inputs with a fixed seed: the same cases on every run.
class Random {
 public:
  // The same seed gives the same mt19937 sequence, and so the same cases on every run.
  explicit Random(unsigned seed) : gen_(seed) {}
  // uniform_int_distribution includes both bounds, so between(0, 1) is a fair coin.
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen_); }
  bool coin() { return between(0, 1) == 1; }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    // The index is drawn over the whole vector, both ends included.
    return from[size_t(between(0, int(from.size()) - 1))];
  }

  char32_t character() {
    // The default branch covers draws 6 to 9, so printable ASCII comes up four times in ten. Each
    // other class comes up once in ten.
    switch (between(0, 9)) {
      case 0: return char32_t(between(0, 0x1F));                 // controls, CR and LF among them
      case 1: return pick(std::vector<char32_t>{U'\\', U'{', U'}', U';', U'?', U'\t', rx::LINE_BREAK, U' '});
      case 2: return char32_t(between(0x80, 0xFF));              // C1 controls and Latin-1
      case 3: return pick(std::vector<char32_t>{0x20AC, 0x2014, 0x201C, 0x0152, 0xFFFD, 0xFEFF});
      case 4: {
        char32_t c = char32_t(between(0x100, 0xFFFF));
        // The surrogate range is replaced by U+E000. Half of a surrogate pair reads back as
        // U+FFFD, as the font table test shows, so it could not round-trip.
        return c >= 0xD800 && c < 0xE000 ? char32_t(0xE000) : c;  // no surrogates
      }
      case 5: return char32_t(between(0x10000, 0x10FFFF));
      default: return char32_t(between(0x20, 0x7E));
    }
  }

  rx::CharFormat format() {
    rx::CharFormat f;
    // The font names include characters that must be escaped in the font table: non-ASCII letters,
    // a semicolon, leading and trailing spaces, braces, a backslash and a tab.
    f.font = pick(std::vector<std::string>{"Arial", "Times New Roman", "Caf\xC3\xA9 Sans", "\xD0\x96uk", "Semi;colon",
                                           " Lead", "Trail ", "Br{a}ce\\s", "Tab\tName"});
    f.halfPoints = between(2, 144);
    f.bold = coin(), f.italic = coin(), f.underline = coin();
    f.colour = coin() ? rx::COLOUR_AUTO : between(0, 0xFFFFFF);
    f.highlight = coin() ? rx::COLOUR_AUTO : between(0, 0xFFFFFF);
    return f;
  }

  rx::Document document() {
    rx::Document d;
    d.paragraphs.clear();
    for (int p = between(1, 4); p > 0; --p) {
      rx::Paragraph para;
      para.format.align = rx::Alignment(between(0, 3));
      // Multiplying by coin() gives a zero indent about half the time, so unindented paragraphs
      // are tested too.
      para.format.leftIndent = between(-2000, 2000) * coin();
      para.format.rightIndent = between(0, 2000) * coin();
      para.format.firstIndent = between(-2000, 2000) * coin();
      for (int t = between(0, 3); t > 0; --t) para.format.tabs.push_back(between(1, 9000));
      para.format.list = rx::ListStyle(between(0, 6));
      for (int r = between(0, 4); r > 0; --r) {
        rx::Run run{{}, format()};
        // A run with the same format as the one before is skipped, not added. Neighbouring runs
        // therefore always differ in format, and a paragraph can have fewer runs than were drawn.
        if (!para.runs.empty() && para.runs.back().format == run.format) continue;
        for (int n = between(1, 8); n > 0; --n) run.text += character();
        para.runs.push_back(run);
      }
      // The end format follows the last run. A paragraph with no runs gets a random end format,
      // which must survive on its own.
      para.endFormat = para.runs.empty() ? format() : para.runs.back().format;
      d.paragraphs.push_back(para);
    }
    return d;
  }

  std::string bytes() {
    std::string s;
    // Between 0 and 48 bytes, each of any value from 0 to 255.
    for (int n = between(0, 48); n > 0; --n) s += char(between(0, 255));
    return s;
  }

  // Pieces of RTF, well and badly formed, joined at random after the opening.
  std::string rtf() {
    static const std::vector<std::string> pieces = {
        "{", "}", "\\par ", "\\line ", "\\tab ", "\\b ", "\\b0 ", "\\i", "\\ul ", "\\ulnone ", "\\plain ",
        "\\f0 ", "\\f1 ", "\\f7 ", "\\fs30 ", "\\fs-3 ", "\\cf1 ", "\\cf2 ", "\\highlight3 ", "\\pard ", "\\qc ",
        "\\qj ", "\\li720 ", "\\fi-360 ", "\\tx1440 ", "\\'e9", "\\'0d", "\\'00", "\\'3b", "\\'8", "\\u1046?",
        "\\u-10179?", "\\u-8704?", "\\uc0 ", "\\uc2 ", "\\~", "\\_", "\\{", "\\\\", "\\emdash ", "{\\*\\x hidden}",
        "{\\fonttbl{\\f1\\fnil Caf\\'e9;}{\\f7 \\u1046?x\\'3b;}}", "{\\colortbl;\\red255\\green0\\blue0;\\red0;}",
        "{\\pntext\\'b7\\tab}", "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}", "{\\*\\pn\\pnucrm}", "\\deff1 ", "x", "y ",
        "\xC3\xA9", "\r\n", "\t", "\x01", ";"};
    // Each piece is added after the opening "{\rtf1" with no regard for balance. Groups may be
    // left open or closed too often, and escapes may be cut short.
    std::string s = "{\\rtf1";
    for (int n = between(0, 24); n > 0; --n) s += pick(pieces);
    return s;
  }

 private:
  std::mt19937 gen_;
};

TEST(RichTextRoundTrip, RandomBytesAndDocumentsReadBackAsWritten) {
  // The fixed seed replays the same 1500 cases on every run.
  Random random(20261217);
  for (int i = 0; i < 1500; ++i) {
    const std::string plain = random.bytes();
    const rx::Document fromPlain = rx::fromPlainText(plain);
    ASSERT_EQ(roundTripProblem(fromPlain), "") << "plain text case " << i;
    // The document's own text, read again as plain text, is the same document.
    ASSERT_EQ(rx::fromPlainText(fromPlain.plainText()), fromPlain) << "plain text case " << i;

    const std::string rtf = random.rtf();
    // Badly formed RTF may read as any document. Only that document has to survive writing and
    // reading. Appending random bytes also tries trailing garbage after the RTF.
    ASSERT_EQ(roundTripProblem(rx::readRtf(rtf)), "") << "RTF read from: " << rtf;
    ASSERT_EQ(roundTripProblem(rx::readRtf(rtf + random.bytes())), "") << "RTF case " << i;

    const rx::Document d = random.document();
    ASSERT_EQ(roundTripProblem(d), "") << "document case " << i;
  }
}

}  // namespace
