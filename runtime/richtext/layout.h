#pragma once
// The rich-text block of the report engine: a document laid out in a width,
// line by line, and printed into a report so that it runs on across pages.
#include <vector>

#include "runtime/report/page_image.h"
#include "runtime/richtext/document.h"

namespace rt::report {
class Report;
}

namespace rt::richtext {

struct LaidSegment {
  double x = 0, w = 0;  // thousandths of an inch from the block's left edge
  std::string text;     // UTF-8
  rt::report::FontSpec font;
  std::int32_t highlight = COLOUR_AUTO;  // 0x00RRGGBB
};

struct LaidLine {
  double height = 0;  // thousandths of an inch
  std::vector<LaidSegment> segments;
};

// The report font of a character format.
rt::report::FontSpec fontOf(const CharFormat& f);
// Lays the document out in `width` thousandths of an inch: wrapped at blanks,
// indents, tab stops, alignment, bullets and numbers.
std::vector<LaidLine> layoutDocument(const Document& doc, double width);
// Prints the document into the report's detail area, one band per line, `x`
// from the area's left edge; a page break comes between lines, never inside one.
void printDocument(rt::report::Report& report, const Document& doc, double x, double width);

}  // namespace rt::richtext
