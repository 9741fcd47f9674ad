#pragma once
// The live data check of one company: the Companies House details in
// GLO:CH_DATA held up against the company in the COMPANY buffer, row by row,
// graded as critical (name, registered office, type) or advisory (the rest),
// and the ticked rows copied into the buffer. Nothing here writes a record:
// the caller does.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tq::chdata {

enum LiveRow : int {
  kRowName, kRowRegOffice, kRowType, kRowPlaceReg, kRowIncorp, kRowYearEnd, kRowAccNext, kRowLastAcc,
  kRowLastAr, kRowNextAr, kRowNextArMadeUp, kRowLastFullMembers, kRowSic1, kRowSic2, kRowSic3, kRowSic4,
  kLiveRows
};

// Grades returned by the check.
constexpr uint8_t kLiveMatches = 0, kLiveCritical = 1, kLiveAdvisory = 20;

// The Companies House side made ready for comparing.
struct LivePrepared {
  std::array<std::string, 4> lines;  // registered office as four own lines
  std::string postcode, country;
  std::string chAddress;   // the lines and postcode joined by CR LF
  std::string ownAddress;  // COM:ADD1..ADD5 without blank lines, joined by CR LF
  std::string ownLongName;
  std::string typeCompany, placeReg;
};

struct LiveComparison {
  std::array<bool, kLiveRows> differs{}, ticked{}, dateWarning{};
  bool regOfficeAtPresenter = false;  // addresses differ but the office is the presenter's
  bool critical = false, advisory = false;
  uint8_t grade = kLiveMatches;
  bool detailsMatch() const { return !critical && !advisory; }
};

// Companies House address lines (postcodes removed) over the four own lines.
std::array<std::string, 4> distributeAddressLines(const std::vector<std::string>& lines);
// "Scotland", "England and Wales" or blank from a registration number.
std::string placeOfRegistration(std::string_view regNo);
// The own company type for a Companies House category.
std::string companyTypeFromCategory(std::string_view category);
// COM:COUNTRYISO for a registered office country.
std::string countryIsoOf(std::string_view country);
// Four SIC codes sorted ascending, blanks last.
std::array<std::string, 4> sortSicCodes(std::array<std::string, 4> codes);
// The four-character code of a Companies House SIC text; blank for "none...".
std::string sicCodeOfText(std::string_view text);
// Both halves of a transaction identifier are numbers above 0.
bool transactionIdUsable(std::string_view id);

// Rewrites GLO:CH_DATA (name, SIC codes, next made-up date, address) and the
// own SIC order in the COMPANY buffer, and returns the prepared values.
LivePrepared prepareLiveCheck();
// Compares the COMPANY buffer with the prepared Companies House details.
LiveComparison compareLive(const LivePrepared& p);
// Copies the ticked rows into the COMPANY buffer.
void applyLiveUpdate(const LivePrepared& p, const LiveComparison& c, bool upperCaseName);

// The own and Companies House values of a row as the window shows them.
std::pair<std::string, std::string> liveRowTexts(const LivePrepared& p, int row);
// Why the detailed check cannot run from the live check (title, text); blank
// when it can. The company is in the COMPANY buffer, its presenter in PRESENTERS.
std::pair<std::string, std::string> detailedCheckRefusal();

// CHLiveDataCheck: mode 0 asks the user, 1 applies every difference, 2 only
// grades. Returns the grade found before any update.
uint8_t CHLiveDataCheck(int mode, bool readOnly = false);

}  // namespace tq::chdata
