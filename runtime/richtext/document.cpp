/*
 * Converts between UTF-8 and code points and builds documents from plain or stored text.
 * toCodePoints falls back to Windows-1252 byte by byte, so any input decodes. toUtf8 replaces the
 * values it cannot encode.
 */
#include "runtime/richtext/document.h"

#include "runtime/core/utf8.h"
#include "runtime/richtext/codepage.h"

namespace rt::richtext {

size_t Paragraph::length() const {
  size_t n = 0;
  for (const Run& r : runs) n += r.text.size();
  return n;
}

size_t Document::length() const {
  // Paragraph ends add one position each except after the last; an empty paragraph list has length
  // 0.
  size_t n = paragraphs.empty() ? 0 : paragraphs.size() - 1;
  for (const Paragraph& p : paragraphs) n += p.length();
  return n;
}

std::string Document::plainText() const {
  std::u32string out;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) out += U"\r\n";
    for (const Run& r : paragraphs[i].runs)
      for (char32_t c : r.text) {
        if (c == LINE_BREAK) out += U"\r\n";
        else out += c;
      }
  }
  return toUtf8(out);
}

namespace {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), or 0 when the
// bytes there are not one: no overlong forms, no surrogates, nothing past
// U+10FFFF, and only the lead bytes C2 to F4.
size_t sequenceLength(std::string_view s, size_t at) {
  // Reads past the end yield 0, and follows() also checks the bound, so a truncated sequence gives
  // 0.
  const auto byte = [&](size_t k) { return at + k < s.size() ? static_cast<unsigned char>(s[at + k]) : 0u; };
  const unsigned c = byte(0);
  const auto follows = [&](size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
    return at + k < s.size() && byte(k) >= low && byte(k) <= high;
  };
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return follows(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // The second-byte range excludes overlong three-byte forms after E0 and surrogates after ED.
    const unsigned low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
    return follows(1, low, high) && follows(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // After F0 the second byte must be 90 to BF, so there is no overlong form; after F4 it must be
    // 80 to 8F, so nothing lies past U+10FFFF.
    const unsigned low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
    return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

std::u32string toCodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = sequenceLength(s, i);
    if (n == 0) {  // not UTF-8: the byte is its Windows-1252 character
      out += fromWindows1252(c);
      ++i;
      continue;
    }
    // The lead byte keeps its low 7-n bits of payload. E.g. C3 A9: (C3 & 1F) << 6 | (A9 & 3F) =
    // E9.
    char32_t v = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += v;
    i += n;
  }
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) rt::appendUtf8(out, (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF ? char32_t(0xFFFD) : c);
  return out;
}

Document fromPlainText(std::string_view utf8, const CharFormat& format) {
  Document doc;
  // A default-constructed document holds one empty paragraph. Clearing it lets the loop add
  // exactly one per line, so empty input gives one empty paragraph and a trailing line end gives
  // an empty last one.
  doc.paragraphs.clear();
  const std::u32string text = toCodePoints(utf8);
  // CR LF, LF and a CR alone each end a line.
  size_t from = 0;
  for (;;) {
    const size_t end = text.find_first_of(U"\r\n", from);
    Paragraph p;
    p.endFormat = format;
    const std::u32string line = text.substr(from, end == std::u32string::npos ? std::u32string::npos : end - from);
    if (!line.empty()) p.runs.push_back({line, format});
    doc.paragraphs.push_back(std::move(p));
    if (end == std::u32string::npos) break;
    // CR LF skips two code points; "a\r\rb" gives three paragraphs.
    from = end + (text[end] == U'\r' && end + 1 < text.size() && text[end + 1] == U'\n' ? 2 : 1);
  }
  return doc;
}

bool isRichText(std::string_view stored) { return stored.substr(0, 5) == "{\\rtf"; }

Document readNarrative(std::string_view stored) {
  return isRichText(stored) ? readRtf(stored) : fromPlainText(stored);
}

}  // namespace rt::richtext
