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

std::u32string toCodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
    if (c < 0x80 || extra == 0) {
      out += c < 0x80 ? char32_t(c) : fromWindows1252(c);
      ++i;
      continue;
    }
    char32_t v = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) { ok = false; break; }
      unsigned char n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) { ok = false; break; }
      v = (v << 6) | (n & 0x3F);
    }
    if (!ok) {
      out += fromWindows1252(c);
      ++i;
      continue;
    }
    out += v;
    i += extra + 1;
  }
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) rt::appendUtf8(out, c);
  return out;
}

Document fromPlainText(std::string_view utf8, const CharFormat& format) {
  Document doc;
  doc.paragraphs.clear();
  std::u32string text = toCodePoints(utf8);
  size_t from = 0;
  for (;;) {
    size_t end = text.find(U'\n', from);
    std::u32string line = text.substr(from, end == std::u32string::npos ? std::u32string::npos : end - from);
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    Paragraph p;
    p.endFormat = format;
    if (!line.empty()) p.runs.push_back({line, format});
    doc.paragraphs.push_back(std::move(p));
    if (end == std::u32string::npos) break;
    from = end + 1;
  }
  return doc;
}

bool isRichText(std::string_view stored) { return stored.substr(0, 5) == "{\\rtf"; }

Document readNarrative(std::string_view stored) {
  return isRichText(stored) ? readRtf(stored) : fromPlainText(stored);
}

}  // namespace rt::richtext
