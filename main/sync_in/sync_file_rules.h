#pragma once
// The two kinds of file an outside program drops into the synchronisation-in
// folder, read and checked whole before anything is applied: a company file
// (name ending "_COM.CSV", 90 columns, line 2 the company) and an officer and
// member file (name ending "_PER.CSV", 103 columns, one row a line). Line 1 is
// the header: a blank header cell means the column is not supplied. A file
// that breaks the layout is refused with the line and column at fault.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::sync_in {

enum class FileKind { None, Company, Person };

// By the name's ending, case ignored.
FileKind fileKind(std::string_view fileName);

// Columns of the company file (0-based).
namespace co {
enum : int {
  NAME, CORRESPADDRESS, OLDNAME, OLDLONGNAME, REGNO, GUID_3RDPARTY, GROUPNAME, DATEINCORP, PRESENTERNAME,
  ADD1, ADD2, ADD3, ADD4, ADD5, ADD_COUNTRY, TELEPHONE, FAX, DATE_LAST_AR, DATE_LAST_ACS, SICODE, SICODE2,
  SICODE3, SICODE4, CLIENTREF, PAYE_REFERENCE, TYPECOMPANY, PLACEREG, CONTACT, REG_OFFICE_FLAG, YEAR_END_DAY,
  YEAR_END_MONTH, COMPANYSEAL, EXPORTED, DORMANT_FLAG, ARCHIVE_FLAG, CLIENT_REF, T1, N1, N2, N3, TODO, DATE1,
  DCOM1 = DATE1 + 10, DCOM_LAR = DCOM1 + 10, DCOM_NEXTAR, DCOMP_NEXTAC, BANKNAME, BANKADD1,
  BANK_LETTERFLAG = BANKADD1 + 6, CONTACTSALUTATION, CONTACTADD1, LASTFULLMEMDATE = CONTACTADD1 + 5,
  NEXTARDUEDATE, NEXTARTODATE, NEXTACSTODATE, CHDATAFLAG, DATECHECKED, COMPANYID, FILEACTION, DATECHANGED,
  TIMECHANGED, SOFTWAREBUILDNO, NOTES, COUNT
};
}  // namespace co

// Columns of the officer and member file (0-based).
namespace pe {
enum : int {
  COMPANYNAME, COMPANYREGNO, DIRUNIQUEREF, DIRECTORGUID_3RDPARTY, COMPANYGUID_3RDPARTY, REFERENCE, SURNAME,
  FORENAMES, FILEDAS, TITLE, HONOURS, MEMBERFOLIO, CH_MEMBERREFERENCENO, LLP_DESIGNATEDMEMBER, PREVIOUS_NAME,
  PREVIOUS_FORENAME, PREVIOUS_TITLE, PREVIOUS_HONOURS, BUSINESS_OCCUPATION, NATIONAILTY, DATE_BIRTH, ADDRESS1,
  ADDRESS2, ADDRESS3, ADDRESSTOWN, ADDRESSCOUNTY, ADDRESSPOSTCODE, ADDRESSCOUNTRY, SERVICEADDRESSOPTION,
  SERVICEADDRESS1, SERVICEADDRESS2, SERVICEADDRESS3, SERVICEADDRESSTOWN, SERVICEADDRESSCOUNTY,
  SERVICEADDRESSPOSTCODE, SERVICEADDRESSCOUNTRY, EMAIL, PAYEENAME, NI_NUMBER, BACSREF, SORTCODE, ACCOUNTNO,
  PAYEECOMMENTS, CORPORATE_INDICATOR, COMPANY_PERSON_SURNAME, COMPANY_PERSON_FORENAMES, DIRECTORSECRETARY,
  DATE_APPOINTED, DATE_APP_FILED, DATE_CHANGED, DATE_CHANGE_FILED, DATE_LEFT, DATE_LEFT_FILED, REASON_LEFT,
  FIRSTDIRECTOR, SHARETYPE1, FILEACTION = SHARETYPE1 + 20, DATECHANGED, TIMECHANGED, SOFTWAREBUILDNO,
  COUNT = 103
};
}  // namespace pe

// The day number that leaves a date unchanged (the "|" cell).
inline constexpr int32_t kLeaveDate = INT32_MIN;

// One data line: its cells (quotes removed, cut to the column's width) and its
// line number in the file.
struct SyncRow {
  int line = 0;
  std::vector<std::string> cells;
  const std::string& operator[](int column) const { return cells[static_cast<size_t>(column)]; }
};

struct SyncFile {
  FileKind kind = FileKind::None;
  std::vector<bool> supplied;  // per column: its header cell is not blank
  bool hasHeader = false;
  std::vector<SyncRow> rows;   // company file: at most one
};

struct SyncFileError {
  int line = 0;    // 0: the file as a whole
  int column = 0;  // 1-based; 0: the line as a whole
  std::string text;
};

// Reads a whole file's bytes. False with `error` set when the content breaks
// the layout: a binary byte, a cut (unclosed) quoted cell, a line of the wrong
// number of cells, a date that is not dd/mm/yyyy, a time that is not hh:mm:ss,
// a number that is not whole, an unknown role.
bool parseSyncFile(std::string_view content, FileKind kind, SyncFile& file, SyncFileError& error);

// "Line 4, column 21 (DATE_BIRTH): ..." for the report of a refused file.
std::string describe(const SyncFileError& error, FileKind kind);

// The cells of one line (double quotes optional, doubled inside quotes);
// false when a quoted cell is not closed.
bool splitCsvLine(std::string_view line, std::vector<std::string>& cells);

// dd/mm/yyyy to a day number: blank 0, "|" kLeaveDate; -1 when not a date.
int32_t readDate(std::string_view cell);
// hh:mm:ss to a clock time: blank 0; -1 when not a time.
int32_t readTime(std::string_view cell);

// A synchronised country: blank and the names of Great Britain give "United
// Kingdom", those of Northern Ireland "Northern Ireland", others unchanged.
std::string normaliseCountry(std::string_view country);

// "287"/"AD01" style choice: the pre-October 2009 number before 1 October 2009.
bool beforeNewForms(int32_t date);

// The note stamp "dd/mm/yyyy at hh:mm:ss" of now.
std::string stampNow();

}  // namespace tq::sync_in
