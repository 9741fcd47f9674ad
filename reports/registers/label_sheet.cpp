/*
 * Places address labels on the LabelSheet grid and decides who is listed on a date; a leaving or
 * ceased date of 0 means still current.
 */
#include "reports/registers/label_sheet.h"

#include <cmath>

namespace tq::registers {

double adjustment(double inches) { return std::round(inches * 100.0) * 10.0; }

// Example: n = 20 with no adjustment gives 20 % 18 = 2, which is column 2, row 0, so x = 300 + 2 ×
// 2615 = 5530 and y = 600.
Point labelCorner(long n, double leftInches, double topInches) {
  const long onSheet = n % LabelSheet::kPerSheet;
  return {LabelSheet::kLeft + adjustment(leftInches) + (onSheet % LabelSheet::kColumns) * LabelSheet::kAcross,
          LabelSheet::kTop + adjustment(topInches) + (onSheet / LabelSheet::kColumns) * LabelSheet::kDown};
}

long sheetOf(long n) { return n / LabelSheet::kPerSheet; }

}  // namespace tq::registers

namespace tq::registers {

bool officerOnDate(bool all, int32_t date, int32_t appointed, int32_t left, int32_t directorId) {
  if (directorId == 0) return false;
  return all || (appointed <= date && (left > date || left == 0));
}

bool memberOnDate(bool all, int32_t date, int32_t entered, int32_t ceased, bool hasFolio) {
  if (!hasFolio) return false;
  return all || (entered <= date && (ceased > date || ceased == 0));
}

}  // namespace tq::registers
