/*
 * Edits documents by mapping positions to a paragraph and offset (place), cutting runs at offsets
 * (split) and changing whole runs. Functions that change runs then call merge(), which drops empty
 * runs and joins neighbours of equal format. Line ends in inserted text split paragraphs; removing
 * across paragraph ends joins them.
 */
#include "runtime/richtext/editing.h"

#include <algorithm>

namespace rt::richtext {

namespace {

struct Place {
  size_t paragraph = 0, offset = 0;
};

// Each paragraph end takes one position; a position past the document's end lands at the end of
// the last paragraph. E.g. with lengths 3 and 2, position 3 is the end of the first paragraph and
// 4 the start of the second. An empty document gives {0, 0}.
Place place(const Document& doc, size_t pos) {
  for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
    size_t len = doc.paragraphs[i].length();
    if (pos <= len || i + 1 == doc.paragraphs.size()) return {i, std::min(pos, len)};
    pos -= len + 1;
  }
  return {};
}

// Splits the runs so that one begins at `offset`; returns the index of that run.
size_t split(Paragraph& p, size_t offset) {
  size_t at = 0;
  for (size_t i = 0; i < p.runs.size(); ++i) {
    size_t len = p.runs[i].text.size();
    if (offset == at) return i;
    if (offset < at + len) {
      Run tail{p.runs[i].text.substr(offset - at), p.runs[i].format};
      p.runs[i].text.resize(offset - at);
      p.runs.insert(p.runs.begin() + static_cast<long>(i) + 1, tail);
      return i + 1;
    }
    at += len;
  }
  return p.runs.size();
}

void merge(Paragraph& p) {
  std::vector<Run> out;
  for (Run& r : p.runs) {
    if (r.text.empty()) continue;
    if (!out.empty() && out.back().format == r.format) out.back().text += r.text;
    else out.push_back(std::move(r));
  }
  p.runs = std::move(out);
}

// Returns the run holding the character before offset, the first run at offset 0, and endFormat
// when there are no runs. E.g. with runs "ab" and "cd", offset 2 gives the first format and offset
// 3 the second.
CharFormat formatIn(const Paragraph& p, size_t offset) {
  size_t at = 0;
  const Run* last = nullptr;
  for (const Run& r : p.runs) {
    if (offset > at || !last) last = &r;
    at += r.text.size();
    if (at >= offset) break;
  }
  return last ? last->format : p.endFormat;
}

}  // namespace

Document frontPart(const Document& doc, size_t length) {
  Document out = doc;
  // Copies, then cuts; a length at or beyond the document's length leaves it whole.
  if (length < doc.length()) removeRange(out, length, doc.length());
  return out;
}

CharFormat formatAt(const Document& doc, size_t pos) {
  Place pl = place(doc, pos);
  return formatIn(doc.paragraphs[pl.paragraph], pl.offset);
}

size_t paragraphAt(const Document& doc, size_t pos) { return place(doc, pos).paragraph; }

size_t insertText(Document& doc, size_t pos, std::string_view utf8) {
  if (doc.paragraphs.empty()) doc.paragraphs.push_back(Paragraph{});
  Place pl = place(doc, pos);
  return insertText(doc, pos, utf8, formatIn(doc.paragraphs[pl.paragraph], pl.offset));
}

size_t insertText(Document& doc, size_t pos, std::string_view utf8, const CharFormat& f) {
  if (doc.paragraphs.empty()) doc.paragraphs.push_back(Paragraph{});
  std::u32string text = toCodePoints(utf8);
  Place pl = place(doc, pos);
  size_t caret = pos;
  size_t start = 0;
  for (;;) {
    // Only LF breaks lines; every CR is dropped, a lone CR included.
    size_t end = text.find(U'\n', start);
    std::u32string piece = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    if (!piece.empty() && piece.back() == U'\r') piece.pop_back();
    piece.erase(std::remove(piece.begin(), piece.end(), U'\r'), piece.end());
    Paragraph& p = doc.paragraphs[pl.paragraph];
    size_t at = split(p, pl.offset);
    // An empty piece is inserted too, and merge removes it. Example: "a\r\nb" at offset 2 of "xyz"
    // gives "xya" and "bz", with the caret at pos + 3 (two characters and one paragraph end).
    p.runs.insert(p.runs.begin() + static_cast<long>(at), Run{piece, f});
    merge(p);
    pl.offset += piece.size();
    caret += piece.size();
    if (end == std::u32string::npos) break;
    // a line break: the rest of the paragraph moves into a new one
    size_t cut = split(p, pl.offset);
    Paragraph next;
    next.format = p.format;
    next.endFormat = f;
    next.runs.assign(p.runs.begin() + static_cast<long>(cut), p.runs.end());
    p.runs.erase(p.runs.begin() + static_cast<long>(cut), p.runs.end());
    doc.paragraphs.insert(doc.paragraphs.begin() + static_cast<long>(pl.paragraph) + 1, next);
    ++pl.paragraph;
    pl.offset = 0;
    ++caret;
    start = end + 1;
  }
  return caret;
}

void removeRange(Document& doc, size_t from, size_t to) {
  if (to <= from || doc.paragraphs.empty()) return;
  Place a = place(doc, from), b = place(doc, to);
  Paragraph& first = doc.paragraphs[a.paragraph];
  if (a.paragraph == b.paragraph) {
    // Splitting at a.offset first leaves b.offset valid, since split only cuts runs and moves no
    // text.
    size_t s = split(first, a.offset), e = split(first, b.offset);
    first.runs.erase(first.runs.begin() + static_cast<long>(s), first.runs.begin() + static_cast<long>(e));
    merge(first);
    return;
  }
  Paragraph& last = doc.paragraphs[b.paragraph];
  // The references to both paragraphs stay valid because the paragraph vector is not resized until
  // the final erase.
  size_t e = split(last, b.offset);
  std::vector<Run> tail(last.runs.begin() + static_cast<long>(e), last.runs.end());
  CharFormat endFormat = last.endFormat;
  size_t s = split(first, a.offset);
  first.runs.erase(first.runs.begin() + static_cast<long>(s), first.runs.end());
  first.runs.insert(first.runs.end(), tail.begin(), tail.end());
  // A first paragraph left with no runs takes the last paragraph's end format. The joined
  // paragraph keeps the first paragraph's ParaFormat.
  if (first.runs.empty()) first.endFormat = endFormat;
  merge(first);
  doc.paragraphs.erase(doc.paragraphs.begin() + static_cast<long>(a.paragraph) + 1,
                       doc.paragraphs.begin() + static_cast<long>(b.paragraph) + 1);
}

void formatRange(Document& doc, size_t from, size_t to, const std::function<void(CharFormat&)>& change) {
  if (to <= from) return;
  Place a = place(doc, from), b = place(doc, to);
  for (size_t i = a.paragraph; i <= b.paragraph && i < doc.paragraphs.size(); ++i) {
    Paragraph& p = doc.paragraphs[i];
    size_t s = i == a.paragraph ? split(p, a.offset) : 0;
    size_t e = i == b.paragraph ? split(p, b.offset) : p.runs.size();
    for (size_t k = s; k < e; ++k) change(p.runs[k].format);
    // An empty paragraph in the range gets its endFormat changed, so typing there uses the new
    // format.
    if (p.runs.empty()) change(p.endFormat);
    merge(p);
  }
}

void formatParagraphs(Document& doc, size_t from, size_t to, const std::function<void(ParaFormat&)>& change) {
  // Using max means a reversed range formats only the paragraph of from.
  size_t a = paragraphAt(doc, from), b = paragraphAt(doc, std::max(from, to));
  for (size_t i = a; i <= b && i < doc.paragraphs.size(); ++i) change(doc.paragraphs[i].format);
}

}  // namespace rt::richtext
