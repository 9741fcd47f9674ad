#pragma once
// The A4 sheet of 18 address labels (3 across, 6 down) and the place of a
// window envelope's address, in thousandths of an inch from the page's top
// left corner; the margin adjustments (inches, signed) move the whole grid.
#include <cstdint>

namespace tq::registers {

struct LabelSheet {
  static constexpr double kLeft = 300, kTop = 600;       // the first label's corner
  static constexpr double kAcross = 2615, kDown = 1833;  // pitch
  static constexpr int kColumns = 3, kRows = 6;
  static constexpr int kPerSheet = kColumns * kRows;
};

struct Point {
  double x = 0, y = 0;
};

// Thousandths of an inch of an adjustment in inches (two places).
double adjustment(double inches);

// The top left corner of the label with 0-based number `n` on its sheet.
Point labelCorner(long n, double leftInches, double topInches);

// The 0-based sheet that label `n` lies on.
long sheetOf(long n);

}  // namespace tq::registers

namespace tq::registers {

// The officers of a label or sheet run: every appointment with an identifier
// when `all`, else those appointed on or before `date` and not left by it.
bool officerOnDate(bool all, int32_t date, int32_t appointed, int32_t left, int32_t directorId);
// The members: those with a folio, all of them or those entered on or before
// `date` and not ceased by it.
bool memberOnDate(bool all, int32_t date, int32_t entered, int32_t ceased, bool hasFolio);

}  // namespace tq::registers
