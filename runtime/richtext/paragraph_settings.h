#pragma once
// The indents and tab stops of the paragraphs a selection touches, as the
// paragraph-indent and tab-stop dialogs of the rich-text control show and set
// them, and the centimetres those dialogs are typed in.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/richtext/document.h"

namespace rt::richtext {

// Indents in twips; a value the paragraphs do not share is nothing.
struct Indents {
  std::optional<int> left, right, firstLine;
  bool operator==(const Indents&) const = default;
};

// The indents of the paragraphs from the one holding `from` to the one holding `to`.
Indents indentsOf(const Document& doc, size_t from, size_t to);
// Sets each indent given on every such paragraph; an indent not given stays as each paragraph has it.
void setIndents(Document& doc, size_t from, size_t to, const Indents& indents);

// The tab stops of the first such paragraph, in order.
std::vector<int> tabStopsOf(const Document& doc, size_t from, size_t to);
// Sets the tab stops (sorted, each once) on every such paragraph.
void setTabStops(Document& doc, size_t from, size_t to, std::vector<int> stops);

// The largest indent or tab stop the dialogs take: 50 cm.
inline constexpr int kMaxTwips = 28346;
// A distance typed in centimetres ("2", "1.27", "-0,5") in twips; nothing
// when it is no number or lies beyond 50 cm (below 0 unless `negative`).
std::optional<int> twipsFromCentimetres(std::string_view typed, bool negative);
// Twips as centimetres with two decimals ("1.27").
std::string centimetresText(int twips);

}  // namespace rt::richtext
