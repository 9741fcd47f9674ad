/*
 * Searches a flattened copy of the document whose indices equal document positions, with each
 * paragraph end as '\n'. When case is ignored, Finder's constructor folds both the text and the
 * needle once. at() checks one candidate and between() scans a span. findNext, matchesAt and
 * replaceAll each build their own Finder, and replacements go through the editing functions.
 */
#include "runtime/richtext/find.h"

#include <vector>

#include "runtime/richtext/editing.h"

namespace rt::richtext {

namespace {

constexpr char32_t kParagraphEnd = U'\n';

// The document's characters at their positions, each paragraph end as one '\n'.
std::u32string flatText(const Document& doc) {
  std::u32string out;
  out.reserve(doc.length());
  for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
    if (i > 0) out += kParagraphEnd;
    for (const Run& r : doc.paragraphs[i].runs) out += r.text;
  }
  return out;
}

// Small letters for capitals of the Latin, Greek and Cyrillic alphabets.
char32_t folded(char32_t c) {
  // Capitals map by fixed offsets: ASCII, Latin-1 from C0 to DE except D7, Greek and Cyrillic 410
  // to 42F move by 32, and 400 to 40F by 80. Latin Extended-A pairs set or step the low bit, e.g.
  // 0x100 to 0x101 and 0x139 to 0x13A.
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c < 0xC0) return c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB) || (c >= 0x410 && c <= 0x42F))
    return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}

bool wordCharacter(char32_t c) {
  // Word characters are ASCII letters, digits and '_', plus code points from C0 up except D7, F7
  // and 2000 to 206F.
  if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_';
  if (c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x206F) return false;  // general punctuation, the line break among them
  return c >= 0xC0;
}

class Finder {
 public:
  Finder(const Document& doc, std::string_view utf8, const FindOptions& o)
      : text_(flatText(doc)), needle_(toCodePoints(utf8)), options_(o) {
    if (!o.matchCase) {
      for (char32_t& c : text_) c = folded(c);
      for (char32_t& c : needle_) c = folded(c);
    }
  }

  bool at(size_t from) const {
    // A needle holding '\n' never matches, so no match spans a paragraph end.
    if (needle_.empty() || needle_.find(kParagraphEnd) != std::u32string::npos) return false;
    if (from + needle_.size() > text_.size() || text_.compare(from, needle_.size(), needle_) != 0) return false;
    if (!options_.wholeWord) return true;
    size_t to = from + needle_.size();
    return (from == 0 || !wordCharacter(text_[from - 1])) && (to == text_.size() || !wordCharacter(text_[to]));
  }

  std::optional<Match> between(size_t from, size_t end) const {
    if (needle_.empty()) return std::nullopt;
    // Takes each occurrence that starts before end and returns the first one at() accepts; that
    // match may extend past end.
    for (size_t i = text_.find(needle_, from); i != std::u32string::npos && i < end; i = text_.find(needle_, i + 1))
      if (at(i)) return Match{i, i + needle_.size()};
    return std::nullopt;
  }

  size_t size() const { return text_.size(); }
  size_t length() const { return needle_.size(); }

 private:
  std::u32string text_, needle_;
  FindOptions options_;
};

}  // namespace

std::optional<Match> findNext(const Document& doc, std::string_view utf8, size_t from, const FindOptions& options,
                              bool wrap) {
  Finder f(doc, utf8, options);
  // A start beyond the text is clamped; the wrapped search only finds matches that begin before
  // from.
  if (from > f.size()) from = f.size();
  if (auto m = f.between(from, f.size())) return m;
  if (!wrap || from == 0) return std::nullopt;
  return f.between(0, from);
}

bool matchesAt(const Document& doc, std::string_view utf8, size_t from, size_t to, const FindOptions& options) {
  Finder f(doc, utf8, options);
  return to >= from && to - from == f.length() && f.at(from);
}

size_t replaceRange(Document& doc, size_t from, size_t to, std::string_view utf8) {
  // formatAt gives the format before a position, so from + 1 gives the first replaced character's
  // format; an empty range takes the format before from.
  CharFormat format = formatAt(doc, to > from ? from + 1 : from);
  removeRange(doc, from, to);
  return insertText(doc, from, utf8, format);
}

size_t replaceAll(Document& doc, std::string_view find, std::string_view with, const FindOptions& options) {
  std::vector<Match> matches;
  {
    Finder f(doc, find, options);
    // Each search resumes at the previous match's end, so the matches do not overlap.
    for (auto m = f.between(0, f.size()); m; m = f.between(m->to, f.size())) matches.push_back(*m);
  }
  // From the last to the first, so that the positions still to come stay where they were found.
  for (auto it = matches.rbegin(); it != matches.rend(); ++it) replaceRange(doc, it->from, it->to, with);
  return matches.size();
}

}  // namespace rt::richtext
