#pragma once
// The rich-text document model: paragraphs (alignment, indents, tab stops, a
// bullet or numbering style) of runs of text with one character format each
// (font, size, bold, italic, underline, colour, highlight). Text is held as
// code points; a tab is '\t', a line break inside a paragraph U+2028.
// Positions count code points over the whole document, one more for the end of
// each paragraph but the last (as an editor's caret does).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::richtext {

inline constexpr char32_t LINE_BREAK = 0x2028;
inline constexpr int COLOUR_AUTO = -1;  // the text's automatic colour / no highlight

struct CharFormat {
  std::string font = "Arial";
  int halfPoints = 22;               // font size in half points
  bool bold = false, italic = false, underline = false;
  std::int32_t colour = COLOUR_AUTO;     // 0x00RRGGBB, or COLOUR_AUTO
  std::int32_t highlight = COLOUR_AUTO;  // 0x00RRGGBB, or COLOUR_AUTO (none)
  bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justify };
enum class ListStyle { None, Bullet, Arabic, LowerLetter, UpperLetter, LowerRoman, UpperRoman };

struct ParaFormat {
  Alignment align = Alignment::Left;
  int leftIndent = 0, rightIndent = 0, firstIndent = 0;  // twips; the first line may be negative
  std::vector<int> tabs;                                  // tab stops, twips from the left indent
  ListStyle list = ListStyle::None;
  bool operator==(const ParaFormat&) const = default;
};

struct Run {
  std::u32string text;
  CharFormat format;
  bool operator==(const Run&) const = default;
};

struct Paragraph {
  ParaFormat format;
  std::vector<Run> runs;
  // The character format a caret at the paragraph's start types with when it has no text.
  CharFormat endFormat;
  size_t length() const;
  bool operator==(const Paragraph&) const = default;
};

struct Document {
  std::vector<Paragraph> paragraphs{Paragraph{}};

  // Code points of the document, paragraph ends included (see above).
  size_t length() const;
  // The text with paragraphs joined by CR LF, line breaks as CR LF, as UTF-8.
  std::string plainText() const;
  bool operator==(const Document&) const = default;
};

// UTF-8 to code points and back. A byte that does not begin a well-formed
// UTF-8 sequence (overlong forms, surrogates and values past U+10FFFF are not)
// is taken as its Windows-1252 character, so every byte stays a character.
std::u32string toCodePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view text);

// A plain text as a document, one paragraph per line: CR LF, LF and a CR alone
// each end a line; every other character, control characters included, is kept.
Document fromPlainText(std::string_view utf8, const CharFormat& format = {});

// True when a stored narrative is rich text: it starts with "{\rtf".
bool isRichText(std::string_view stored);

// Reads RTF (the subset the minutes use); a text that is not rich text is
// read as plain text. Unknown control words are ignored, unknown "{\*" groups
// skipped; damaged input never fails, it gives what could be read.
Document readRtf(std::string_view rtf);
// A stored narrative as a document: RTF read as RTF, anything else as plain text.
Document readNarrative(std::string_view stored);

// Writes a document as RTF: font and colour tables, one \pard per paragraph,
// characters beyond ASCII and control characters as \'hh (Windows-1252) or
// \uN. What it writes, readRtf reads back as the same document (a code point
// that is no character, a surrogate or one past U+10FFFF, is written as U+FFFD).
std::string writeRtf(const Document& doc);

// Text to splice into RTF literally: '\', '{' and '}' escaped, line breaks as
// \par, characters beyond ASCII as \'hh or \uN.
std::string escapeRtf(std::string_view utf8);

// The longest front part of the document whose RTF stays within `limit`
// characters; the result is written as well-formed RTF.
Document cutToRtfLength(const Document& doc, size_t limit);
std::string writeRtfWithin(const Document& doc, size_t limit);

}  // namespace rt::richtext
