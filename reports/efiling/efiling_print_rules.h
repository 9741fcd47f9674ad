#pragma once
// Rules of the e-filing print-outs, callable without a screen: hiding the
// secrets of stored XML, the selection of the e-filing log list, the bands an
// instruction's transaction prints, where an authority attachment may be read
// from, the date in words of the authentication-code letter, the names and
// addresses of the e-filing data print-outs and the Companies House company type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reports/office/office_rules.h"

namespace tq::efiling_reports {

// Stored XML as it may be printed: every character of the value of each
// <CompanyAuthenticationCode> (whatever code it holds), and of the SenderID and
// the authentication Value inside <IDAuthentication>, made "*". Tags and the
// rest stay as stored; a value without its end tag is masked up to the next "<".
std::string maskPrintedSecrets(std::string_view xml);

// --- The e-filing log list ---

// The title line of the filter: "\"All\" entries", "\"Submitted - awaiting response\" entries".
std::string logTitle(std::string_view filterType);
// "All Managers" / "Manager: x" and "All Presenters" / "Presenter: x".
std::string managerFilterText(const office::Selection& s);
std::string presenterFilterText(const office::Selection& s);

struct LogListOptions {
  int32_t companyId = 0;        // 0: all companies
  bool showAllCompanies = false;
  bool showHiddenEntries = false;
  int32_t fromDate = 0, toDate = 0;
  std::string filterType;       // GLO:FILTER_TYPE
  office::Selection selection;  // the Company List's presenter and manager selection
};
struct LogEntry {
  int32_t dateCreated = 0;
  int32_t companyId = 0;
  int32_t envelopeNumber = 0;
  std::string status;
  bool hidden = false;
  bool manuallyCreated = false;
  std::string presenterName;  // of the entry's company; blank when there is none
  std::string managerRef;     // COM:T3 of the entry's company
};
// The status filter alone.
bool statusFilterPasses(std::string_view filterType, const LogEntry& e);
// Every step of the selection, in order.
bool logEntryPasses(const LogListOptions& o, const LogEntry& e);

// --- The instruction report ---

// "Detail (n) Created:" for the report type "Instruction", else "Detail Created:".
std::string detailHeading(std::string_view reportType, int32_t counter);
// True for the entry types whose full detail prints To, Subject and the e-mail
// text; false for those that print "Transaction Data:" and the stored body.
bool isEmailEntryType(std::string_view typeEntry);
// The authority PDF of an instruction: only a plain file name inside the data
// folder's "Consentry" folder, found whatever its letter case; nullopt for any
// other name (separators, "..") or a file that is not there.
std::optional<std::string> consentryAttachment(std::string_view dataPath, std::string_view fileName);

// --- The authentication-code letter ---

// "st", "nd", "rd" or "th" for a day of the month.
std::string daySuffix(int day);
// "1st January 2026": day without leading zero, suffix, month name, year.
std::string dateInWords(int32_t date);
// The non-blank lines, each but the last ended by CR LF.
std::string addressLines(std::initializer_list<std::string_view> lines);

// --- The e-filing data print-outs ---

// Surname, ", " forenames, " & " joint surname, ", " joint forenames (blank parts left out).
std::string holderName(std::string_view surname, std::string_view forenames, std::string_view jointSurname,
                       std::string_view jointForenames);
// Surname, ", " forenames, " - " title.
std::string officerName(std::string_view surname, std::string_view forenames, std::string_view title);
// The first line (also when blank), then ", " and each later line that is not blank.
std::string fullAddress(std::string_view add1, std::string_view add2, std::string_view add3, std::string_view town,
                        std::string_view county, std::string_view country, std::string_view postcode);
// "Company Secretaries:" for more than one secretary, else "Company Secretary:".
std::string secretariesHeading(int32_t numberOfSecretaries);
// "List of Shareholders Supplied" / "... Not Supplied".
std::string supplyText(int16_t shlist);
// A number held as text with thousands separators and `places` decimals;
// blank for zero when `blankZero`.
std::string numberText(std::string_view value, int places = 0, bool blankZero = false);

// --- The Companies House data print-outs ---

// The company type printed for a Companies House company category.
std::string companyTypeOfCategory(std::string_view category);
// "For the period d to d", or "For the period ended d" when `from` is 0.
std::string filingsPeriod(int32_t from, int32_t to);

}  // namespace tq::efiling_reports
