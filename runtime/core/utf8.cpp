/*
 * Converts between code points and UTF-8. appendUtf8 writes one to four bytes for a code point,
 * and decodeUtf8 reads one character at a position and moves the position on only when the bytes
 * are well formed. isUtf8 walks a text with decodeUtf8 and stops at the first bad sequence.
 */
#include "runtime/core/utf8.h"

namespace rt {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at) {
  if (at >= text.size()) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return char32_t(text[at++]);
  int more = 0;
  char32_t c = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) more = 1, c = lead & 0x1F, least = 0x80;
  else if ((lead & 0xF0) == 0xE0) more = 2, c = lead & 0x0F, least = 0x800;
  else if ((lead & 0xF8) == 0xF0) more = 3, c = lead & 0x07, least = 0x10000;
  else return std::nullopt;
  // `at + more` is the index of the last continuation byte; for C3 A9 at 0 it is 1, which is below
  // the size 2, so decoding goes on.
  if (at + std::size_t(more) >= text.size()) return std::nullopt;  // cut short
  for (int k = 1; k <= more; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + k) & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values above U+10FFFF and UTF-16
  // surrogates.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  // `at` moves only here, so after any failure it still points at the bad lead byte.
  at += std::size_t(more) + 1;
  return c;
}

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // ASCII bytes are skipped directly without calling the decoder.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    if (!decodeUtf8(text, at)) return false;
  }
  return true;
}

}  // namespace rt
