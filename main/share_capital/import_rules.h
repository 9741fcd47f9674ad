#pragma once
// The import of share transactions from a comma-separated file: reading the
// lines into the IMPORTSHARETX work table, matching each row with a member of
// the company, marking problem rows, deciding Form 42, and writing the good
// rows to MOVEMENTS in one transaction.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tables/member/importsharetx.h"
#include "dictionary/tables/member/movements.h"

namespace tq::share_capital {

inline constexpr const char* kMemberNotFound = "*** MEMBER NOT FOUND ***";
inline constexpr const char* kLineNotReadable = "*** LINE CANNOT BE READ ***";
inline constexpr const char* kImportTitle = "Import Share Transactions";

// One line of the file split into its values: commas separate, a value in
// double quotes may hold commas (a doubled quote inside stands for one), and
// every value is cut to 200 characters. `malformed` when a quote is left open
// or text follows a closing quote.
struct CsvLine {
  std::vector<std::string> values;
  bool malformed = false;
};
CsvLine splitCsvLine(std::string_view line);

// The work-table row of one line (columns 1 to 10; later ones ignored,
// missing ones empty). A row without a date or with no shares is a problem;
// so is a malformed line.
IMPORTSHARETX_RECORD rowFromLine(const CsvLine& line);

// True when a member who entered on `entered` and ceased on `ceased` (0: still
// a member) is a member on `date`; a member who ceased on the day still is.
bool memberOnDate(int32_t entered, int32_t ceased, int32_t date);

// "*** <name> (Not a member as at dd/mm/yyyy) ***".
std::string notMemberText(std::string_view name, int32_t date);

// Matches the row with a member of company `coid` by folio, fills the
// member's person, name and filed-as name, marks a problem and decides
// Form 42 (MEMBERS, PERSON and DIRECTORS open).
void matchMember(IMPORTSHARETX_RECORD& row, std::string_view coid);

// The reference of the n-th imported row: the batch reference, "_" and n in
// six digits ("INV_000001").
std::string importReference(std::string_view prefix, int n);

// "Bulk-import CSV", with ": " and the comments when there are any; 150 at most.
std::string importComment(std::string_view comments);

// The movement of an imported row (identifier and reference left to the caller).
MOVEMENTS_RECORD movementFromRow(const IMPORTSHARETX_RECORD& row, std::string_view coid, int32_t shareTypeId,
                                 std::string_view typeOfSecurities, std::string_view transactionType);

// The log line of an imported row, CR LF included.
std::string logLine(const IMPORTSHARETX_RECORD& row, std::string_view transactionType);

// Reads the file into IMPORTSHARETX (emptied first), skipping the first line
// when `skipHeading`. Returns the lines read, -1 when the file cannot be opened.
int readImportFile(const std::string& path, bool skipHeading, std::string_view coid);

// The totals of the rows that pass the check boxes.
struct ImportTotals {
  int displayed = 0, problems = 0;
  long long shares = 0;
};
ImportTotals importTotals(bool problemsOnly, bool excludeNil);

// True when a row passes the check boxes.
bool rowShown(const IMPORTSHARETX_RECORD& row, bool problemsOnly, bool excludeNil);

// Whether "Import" is enabled.
bool importEnabled(std::string_view reference, int linesRead, int problems);

// Writes every row without a problem, in filed-as name and date order, as a
// movement of the class, all in one transaction (MOVEMENTS, IMPORTSHARETX
// open). On a failed write nothing is imported and `failure` names the row.
struct ImportResult {
  bool ok = false;
  int imported = 0;
  long long shares = 0;
  std::string log, failure;
};
ImportResult importRows(std::string_view coid, int32_t shareTypeId, std::string_view typeOfSecurities,
                        std::string_view transactionType, std::string_view reference);

// The head of the log.
std::string logHead(std::string_view companyName, std::string_view classDescription, int32_t today,
                    std::string_view fileName);
// The foot of the log.
std::string logFoot(int imported, long long shares);

}  // namespace tq::share_capital
