// The rich-text model: reading and writing the RTF the minutes are stored in,
// editing at the caret, and cutting to a length of RTF.
#include <gtest/gtest.h>

#include "runtime/richtext/document.h"
#include "runtime/richtext/editing.h"

namespace rx = rt::richtext;

namespace {

// The opening of a stored minute heading: code page 1252, Arial as font 0, a colour table whose
// entry 1 is black, then centred, 24 half-points, colour 1 and bold.
const char* kHeadingPrefix =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\qc\\lang1033\\fs24\\cf1\\b ";

// Joins the runs of a paragraph and returns their text as UTF-8.
std::string runText(const rx::Paragraph& p) {
  std::u32string s;
  for (auto& r : p.runs) s += r.text;
  return rx::toUtf8(s);
}

}  // namespace

TEST(RichText, HeadingPrefixReadsAsCentredBoldArialName) {
  // After the name, the company number is at \fs22 and still bold, because \b0 comes only after
  // it. The final \pard resets the last paragraph to left alignment.
  std::string rtf = std::string(kHeadingPrefix) + "ACME LIMITED\\par\\fs22 (Company Number 01234567)\\b0 \\par \\par \\pard\\par }";
  rx::Document d = rx::readRtf(rtf);
  ASSERT_GE(d.paragraphs.size(), 2u);
  const rx::Paragraph& name = d.paragraphs[0];
  EXPECT_EQ(runText(name), "ACME LIMITED");
  EXPECT_EQ(name.format.align, rx::Alignment::Centre);
  ASSERT_EQ(name.runs.size(), 1u);
  EXPECT_EQ(name.runs[0].format.font, "Arial");
  EXPECT_EQ(name.runs[0].format.halfPoints, 24);
  EXPECT_TRUE(name.runs[0].format.bold);
  EXPECT_EQ(name.runs[0].format.colour, 0x000000);
  const rx::Paragraph& number = d.paragraphs[1];
  EXPECT_EQ(runText(number), "(Company Number 01234567)");
  EXPECT_EQ(number.runs[0].format.halfPoints, 22);
  EXPECT_TRUE(number.runs[0].format.bold);
  EXPECT_EQ(d.paragraphs.back().format.align, rx::Alignment::Left) << "\\pard resets the paragraph";
}

// Builds four paragraphs that between them set every paragraph and character format field,
// including an empty paragraph, to check that each one survives writing and reading.
TEST(RichText, WriteThenReadKeepsTheDocument) {
  rx::Document d;
  d.paragraphs.clear();
  rx::Paragraph a;
  a.format.align = rx::Alignment::Right;
  a.format.leftIndent = 360, a.format.rightIndent = 120, a.format.firstIndent = -180;
  a.format.tabs = {720, 2880};
  rx::CharFormat bold;
  bold.bold = true, bold.halfPoints = 28, bold.font = "Times New Roman";
  rx::CharFormat coloured;
  coloured.italic = true, coloured.underline = true, coloured.colour = 0xFF0000, coloured.highlight = 0xFFFF00;
  // The runs hold RTF syntax characters, a tab, Latin-1, the euro, Cyrillic and a character above
  // U+FFFF, so every escape path of the writer is used.
  a.runs = {{U"A{B}\\C\tx", bold}, {U"caf\u00e9 \u20ac \u0416 \U0001F600", coloured}};
  rx::Paragraph b;
  b.format.list = rx::ListStyle::Bullet;
  b.runs = {{U"line one\u2028line two", {}}};
  rx::Paragraph c;
  c.format.list = rx::ListStyle::UpperRoman;
  c.runs = {{U"item", {}}};
  rx::Paragraph empty;
  // The empty paragraph carries only its end format, so its 30 half-points must be written and
  // read with no runs at all.
  empty.endFormat.halfPoints = 30;
  d.paragraphs = {a, b, c, empty};
  d.paragraphs[1].endFormat = d.paragraphs[1].runs[0].format;
  d.paragraphs[2].endFormat = d.paragraphs[2].runs[0].format;
  d.paragraphs[0].endFormat = coloured;
  std::string rtf = rx::writeRtf(d);
  // rfind starting at position 0 checks that the written RTF begins with the standard header.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
  rx::Document back = rx::readRtf(rtf);
  EXPECT_EQ(back, d) << rtf;
  // Writing the read-back document gives identical bytes, so the RTF is stable across saves.
  EXPECT_EQ(rx::writeRtf(back), rtf);
}

TEST(RichText, ReaderTable) {
  struct Case {
    const char* rtf;
    const char* plain;
  } cases[] = {
      {"{\\rtf1 a{\\*\\unknowndest hidden {nested}} b}", "a b"},
      {"{\\rtf1 a \\madeupword42 b}", "a b"},
      {"{\\rtf1 caf\\'e9 \\'80}", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"{\\rtf1\\uc1 \\u1046?x}", "\xD0\x96x"},
      {"{\\rtf1\\uc1 \\u-3913?}", "\xEF\x82\xB7"},
      {"{\\rtf1 one\\line two\\par three}", "one\r\ntwo\r\nthree"},
      {"{\\rtf1 {\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}item}", "item"},
      {"{\\rtf1 \\{braces\\} and \\\\}", "{braces} and \\"},
      {"{\\rtf1 unclosed {group", "unclosed group"},
      {"plain\r\ntext", "plain\r\ntext"},
  };
  for (const Case& c : cases) EXPECT_EQ(rx::readRtf(c.rtf).plainText(), c.plain) << c.rtf;
}

TEST(RichText, BulletAndNumberFormsAreRead) {
  // \pnlvlblt marks paragraph one as bulleted and \pnlcltr marks paragraph two as lower-letter
  // numbered. Paragraph three, after \pard, has no list.
  rx::Document d = rx::readRtf(
      "{\\rtf1\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pnlcltr{\\pntxta.}}two\\par\\pard three}");
  ASSERT_EQ(d.paragraphs.size(), 3u);
  EXPECT_EQ(d.paragraphs[0].format.list, rx::ListStyle::Bullet);
  EXPECT_EQ(d.paragraphs[0].format.leftIndent, 720);
  EXPECT_EQ(d.paragraphs[0].format.firstIndent, -360);
  EXPECT_EQ(d.paragraphs[1].format.list, rx::ListStyle::LowerLetter);
  EXPECT_EQ(d.paragraphs[2].format.list, rx::ListStyle::None);
}

TEST(RichText, EscapedNameRoundTripsLiterally) {
  // escapeRtf must turn braces, backslashes and non-ASCII into literal text, so "{\b not bold}"
  // reads back as characters and not as a bold group.
  for (std::string name : {"A{B}\\C Ltd", "Caf\xC3\xA9 \xE2\x82\xAC Ltd", "\xD0\x96uk {\\b not bold}"}) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\pard " + rx::escapeRtf(name) + "\\par }";
    rx::Document d = rx::readRtf(rtf);
    EXPECT_EQ(runText(d.paragraphs[0]), name);
    EXPECT_FALSE(d.paragraphs[0].runs[0].format.bold);
  }
}

TEST(RichText, InsertAtCaretAndRemove) {
  rx::Document d = rx::readRtf("{\\rtf1 {\\b Bold}plain}");
  // Inserting at 4, after "Bold", adds "X", a paragraph break and "Y". The break takes one
  // position, so the caret ends at 4 + 1 + 1 + 1 = 7.
  size_t caret = rx::insertText(d, 4, "X\r\nY");
  EXPECT_EQ(caret, 7u);
  EXPECT_EQ(d.plainText(), "BoldX\r\nYplain");
  EXPECT_TRUE(d.paragraphs[1].runs[0].format.bold) << "inserted text takes the format before the caret";
  EXPECT_FALSE(d.paragraphs[1].runs.back().format.bold);
  // Offsets 2 to 7 cover "ld", "X", the break and "Y", which joins the two paragraphs back into
  // "Boplain".
  rx::removeRange(d, 2, 7);
  EXPECT_EQ(d.plainText(), "Boplain");
  // Italic is set only on offsets 2 to 7, which is "plain" after the removal.
  rx::formatRange(d, 2, 7, [](rx::CharFormat& f) { f.italic = true; });
  EXPECT_TRUE(rx::formatAt(d, 4).italic);
  EXPECT_FALSE(rx::formatAt(d, 1).italic);
}

TEST(RichText, CutToALengthOfRtfStaysWellFormed) {
  std::string body;
  for (int i = 0; i < 400; ++i) body += "Paragraph " + std::to_string(i) + " caf\xC3\xA9 {x}\r\n";
  rx::Document d = rx::fromPlainText(body);
  // writeRtfWithin must stay within the limit, end with "}\r\n", read back as a leading part of
  // the text, and keep more than a twentieth of the limit as text. For a limit of 500, that means
  // more than 25 characters.
  for (size_t limit : {size_t(500), size_t(2000), size_t(25000)}) {
    std::string rtf = rx::writeRtfWithin(d, limit);
    EXPECT_LE(rtf.size(), limit);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    rx::Document back = rx::readRtf(rtf);
    std::string plain = back.plainText();
    EXPECT_EQ(body.rfind(plain, 0), 0u) << "a front part of the text";
    EXPECT_GT(plain.size(), limit / 20);
  }
}
