#pragma once
// The annual return's lists of past and present shareholders and its Part 4
// choices: the boxes of the front page from the members' choice, whether a
// list is filled in, the holders' names, and the lines a list prints for the
// share movements of its work table (transfers out in the period, then the
// holding at the made-up date of each member and class).
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::forms2009 {

// The members' choice of the return ("1" for the one chosen).
struct MembersChoice {
  bool listOnPaper = false, listOther = false, changesOnPaper = false, changesOther = false, noChanges = false;
  static MembersChoice fromGlobals();
};

// The front page's boxes, each "1" or "0".
struct FrontPageBoxes {
  std::string fullListPrivate = "0", fullListTraded = "0", changesEnclosed = "0", noChanges = "0",
              listOnPaper = "0", listOtherFormat = "0";
};
FrontPageBoxes frontPageBoxes(const MembersChoice& choice, bool traded);

// COM:TYPECOMPANY "PLC" (trailing blanks ignored) and COM:TRADEDPLC 1.
bool tradedPublicCompany(std::string_view typeCompany, int tradedFlag);

// Whether the G3 (`traded` false) or G4 list is filled in.
bool listFilledIn(const MembersChoice& choice, bool companyTraded, bool tradedList);

// Title and forenames joined by a space when the title is not blank, then the
// surname after a space when the forenames are not blank (else run together).
std::string holderName(std::string_view title, std::string_view forenames, std::string_view surname);

struct ShareholderRow {
  std::string memberCoid;  // the member's identifier
  int32_t shareTypeId = 0;
  std::string shareDescription, narrative;
  int32_t date = 0;
  rt::Decimal shares;
  std::string name;     // first holder, and "& " joint holder when there is one
  std::string address;  // joined lines (traded list)
};

enum class LineKind { Heading, Transfer, Total };

struct ShareholderLine {
  LineKind kind = LineKind::Total;
  std::string name, address, shareClass, shares, date;
};

// The lines of a list for rows in the work table's name order: a heading per
// member (`headings`, the traded list), a transfer line for each transfer out
// dated in from..to, and a total line per member and class with the holding
// at `to` (movements after it are left out).
std::vector<ShareholderLine> shareholderLines(const std::vector<ShareholderRow>& rows, int32_t from, int32_t to,
                                              bool headings);

// The lines in pages of 13 line heights; a heading takes three.
std::vector<std::vector<ShareholderLine>> shareholderPages(const std::vector<ShareholderLine>& lines);

}  // namespace tq::forms2009
