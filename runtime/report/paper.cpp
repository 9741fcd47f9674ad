/*
 * Maps standard paper codes to portrait sizes in points and to display names through one table
 * kept in code order. Code n reads row n − 1, so inserting or reordering rows renumbers every code
 * after them; any code outside 1 to 41, including 0 and the custom code 256, gives nothing from
 * paperSize and an empty name from paperName.
 */
#include "runtime/report/paper.h"

namespace rt::report {

namespace {

struct PaperRow {
  std::string_view name;
  double width;
  double height;
};

// Sizes are points (1/72 inch), width before height. Example: code 9 reads row 8, A4, 595.276 by
// 841.89 points, which Report turns into about 8268 by 11693 thousandths of an inch.
constexpr PaperRow kPapers[] = {
    {"Letter 8 1/2 x 11 in", 612, 792},
    {"Letter Small 8 1/2 x 11 in", 612, 792},
    {"Tabloid 11 x 17 in", 792, 1224},
    {"Ledger 17 x 11 in", 1224, 792},
    {"Legal 8 1/2 x 14 in", 612, 1008},
    {"Statement 5 1/2 x 8 1/2 in", 396, 612},
    {"Executive 7 1/4 x 10 1/2 in", 522, 756},
    {"A3 297 x 420 mm", 841.89, 1190.551},
    {"A4 210 x 297 mm", 595.276, 841.89},
    {"A4 Small 210 x 297 mm", 595.276, 841.89},
    {"A5 148 x 210 mm", 419.528, 595.276},
    {"B4 250 x 354 mm", 708.661, 1003.465},
    {"B5 182 x 257 mm", 515.906, 728.504},
    {"Folio 8 1/2 x 13 in", 612, 936},
    {"Quarto 215 x 275 mm", 609.449, 779.528},
    {"10 x 14 in", 720, 1008},
    {"11 x 17 in", 792, 1224},
    {"Note 8 1/2 x 11 in", 612, 792},
    {"Envelope #9 3 7/8 x 8 7/8 in", 279, 639},
    {"Envelope #10 4 1/8 x 9 1/2 in", 297, 684},
    {"Envelope #11 4 1/2 x 10 3/8 in", 324, 747},
    {"Envelope #12 4 3/4 x 11 in", 342, 792},
    {"Envelope #14 5 x 11 1/2 in", 360, 828},
    {"C size sheet", 720, 720},
    {"D size sheet", 720, 720},
    {"E size sheet", 720, 720},
    {"Envelope DL 110 x 220 mm", 311.811, 623.622},
    {"Envelope C5 162 x 229 mm", 459.213, 649.134},
    {"Envelope C3 324 x 458 mm", 918.425, 1298.268},
    {"Envelope C4 229 x 324 mm", 649.134, 918.425},
    {"Envelope C6 114 x 162 mm", 323.15, 459.213},
    {"Envelope C65 114 x 229 mm", 323.15, 649.134},
    {"Envelope B4 250 x 353 mm", 708.661, 1000.63},
    {"Envelope B5 176 x 250 mm", 498.898, 708.661},
    {"Envelope B6 176 x 125 mm", 498.898, 354.331},
    {"Envelope 110 x 230 mm", 311.811, 651.969},
    {"Envelope Monarch 3 7/8 x 7 1/2 in", 279, 540},
    {"6 3/4 Envelope 3 5/8 x 6 1/2 in", 261, 468},
    {"US Std Fanfold 14 7/8 x 11 in", 1071, 792},
    {"German Std Fanfold 8 1/2 x 12 in", 612, 864},
    {"German Legal Fanfold 8 1/2 x 13 in", 612, 936},
};

}  // namespace

std::optional<PaperSize> paperSize(int code) {
  if (code < 1 || code > static_cast<int>(std::size(kPapers))) return std::nullopt;
  const PaperRow& row = kPapers[code - 1];
  return PaperSize{row.width, row.height};
}

std::string_view paperName(int code) {
  // The same bounds as paperSize; an empty view means the code is not in the table.
  if (code < 1 || code > static_cast<int>(std::size(kPapers))) return {};
  return kPapers[code - 1].name;
}

}  // namespace rt::report
