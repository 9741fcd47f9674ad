/*
 * Reads and sets the indents and tab stops of the paragraphs a selection spans, and converts
 * between twips and typed centimetres. indentsOf folds each paragraph's values through shared, so
 * a value survives only where every paragraph agrees; the setters pass the ordered range to
 * formatParagraphs.
 */
#include "runtime/richtext/paragraph_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/richtext/editing.h"

namespace rt::richtext {

namespace {

// 1440 twips per inch over 2.54 cm per inch, about 566.93 twips per centimetre.
constexpr double kTwipsPerCentimetre = 1440 / 2.54;

// The first paragraph seeds the value, and any later mismatch empties it; once empty it stays
// empty.
void shared(std::optional<int>& into, int value, bool first) {
  if (first) into = value;
  else if (into && *into != value) into.reset();
}

}  // namespace

Indents indentsOf(const Document& doc, size_t from, size_t to) {
  Indents out;
  size_t a = paragraphAt(doc, std::min(from, to)), b = paragraphAt(doc, std::max(from, to));
  for (size_t i = a; i <= b && i < doc.paragraphs.size(); ++i) {
    const ParaFormat& p = doc.paragraphs[i].format;
    shared(out.left, p.leftIndent, i == a);
    shared(out.right, p.rightIndent, i == a);
    shared(out.firstLine, p.firstIndent, i == a);
  }
  return out;
}

void setIndents(Document& doc, size_t from, size_t to, const Indents& indents) {
  formatParagraphs(doc, std::min(from, to), std::max(from, to), [&](ParaFormat& p) {
    if (indents.left) p.leftIndent = *indents.left;
    if (indents.right) p.rightIndent = *indents.right;
    if (indents.firstLine) p.firstIndent = *indents.firstLine;
  });
}

std::vector<int> tabStopsOf(const Document& doc, size_t from, size_t /*to*/) {
  if (doc.paragraphs.empty()) return {};
  std::vector<int> stops = doc.paragraphs[paragraphAt(doc, from)].format.tabs;
  std::sort(stops.begin(), stops.end());
  return stops;
}

void setTabStops(Document& doc, size_t from, size_t to, std::vector<int> stops) {
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  formatParagraphs(doc, std::min(from, to), std::max(from, to), [&](ParaFormat& p) { p.tabs = stops; });
}

std::optional<int> twipsFromCentimetres(std::string_view typed, bool negative) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  bool minus = !typed.empty() && typed.front() == '-';
  if (minus) typed.remove_prefix(1);
  double whole = 0, scale = 1;
  bool digits = false, point = false;
  for (char c : typed) {
    if ((c == '.' || c == ',') && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      // Each digit after the mark weighs a tenth less: "1.27" adds 0.2, then 0.07, to 1.
      if (point) whole += (c - '0') * (scale /= 10);
      else whole = whole * 10 + (c - '0');
      // Anything past 1000 cm would fail the range check anyway, so parsing stops early.
      if (whole > 1000) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!digits || (minus && !negative)) return std::nullopt;
  // "1.27" gives exactly 720 twips, since 1.27 cm is half an inch.
  int twips = static_cast<int>(std::lround(whole * kTwipsPerCentimetre));
  // Only the magnitude is bounded, so "-50" passes when negative is allowed and "-51" does not.
  if (twips > kMaxTwips) return std::nullopt;
  return minus ? -twips : twips;
}

std::string centimetresText(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", twips / kTwipsPerCentimetre);
  // A small negative value such as -1 twip prints as "-0.00" and is shown as "0.00".
  return std::string(text) == "-0.00" ? "0.00" : text;
}

}  // namespace rt::richtext
