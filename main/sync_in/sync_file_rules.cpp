#include "main/sync_in/sync_file_rules.h"

#include <algorithm>
#include <array>

#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::sync_in {

namespace {

// Sets which check cellFault runs on a cell; Text cells are never refused.
enum class CellKind { Text, Date, Time, Number, Role };

bool endsWithNoCase(std::string_view name, std::string_view suffix) {
  return name.size() >= suffix.size() && rt::equalNoCase(name.substr(name.size() - suffix.size()), suffix);
}

// Company dates are the ten user dates DATE1..DATE10 (41–50), the four columns
// LASTFULLMEMDATE..NEXTACSTODATE and the single date columns listed. The flags are whole numbers,
// and so is the COMPANYSEAL..ARCHIVE_FLAG range. Every other column passes unchecked as Text.
CellKind companyCell(int c) {
  using namespace co;
  if (c == DATEINCORP || c == DATE_LAST_AR || c == DATE_LAST_ACS || c == N1 || (c >= DATE1 && c < DATE1 + 10) ||
      (c >= LASTFULLMEMDATE && c <= NEXTACSTODATE) || c == DATECHECKED || c == DATECHANGED)
    return CellKind::Date;
  if (c == TIMECHANGED) return CellKind::Time;
  if (c == REG_OFFICE_FLAG || c == YEAR_END_DAY || (c >= COMPANYSEAL && c <= ARCHIVE_FLAG) || c == N2 || c == N3 ||
      c == TODO || c == BANK_LETTERFLAG || c == CHDATAFLAG)
    return CellKind::Number;
  return CellKind::Text;
}

// DATE_APPOINTED..DATE_LEFT_FILED covers six appointment, change and leaving dates.
// DIRECTORSECRETARY is the only column checked against the role list. Share-type and trailing
// columns are Text.
CellKind personCell(int c) {
  using namespace pe;
  if (c == DATE_BIRTH || (c >= DATE_APPOINTED && c <= DATE_LEFT_FILED) || c == DATECHANGED) return CellKind::Date;
  if (c == TIMECHANGED) return CellKind::Time;
  if (c == CORPORATE_INDICATOR || c == FIRSTDIRECTOR || c == SERVICEADDRESSOPTION) return CellKind::Number;
  if (c == DIRECTORSECRETARY) return CellKind::Role;
  return CellKind::Text;
}

// The width a person cell is cut to after it passes its check. COUNT - 1 is column 102, the last
// one. Columns SHARETYPE1 (55) up to FILEACTION (75), not included, get 100, and anything not
// listed gets 200.
size_t personWidth(int c) {
  using namespace pe;
  switch (c) {
    case DIRUNIQUEREF: case FILEDAS: return 250;
    case DIRECTORGUID_3RDPARTY: case COMPANYGUID_3RDPARTY: case PAYEENAME: return 100;
    case SURNAME: case PREVIOUS_NAME: case COMPANY_PERSON_SURNAME: return 160;
    case MEMBERFOLIO: return 20;
    case CH_MEMBERREFERENCENO: case LLP_DESIGNATEDMEMBER: return 50;
    case SERVICEADDRESS1: case SERVICEADDRESS2: case SERVICEADDRESS3: case SERVICEADDRESSTOWN:
    case SERVICEADDRESSCOUNTY: case SERVICEADDRESSCOUNTRY: return 50;
    case SERVICEADDRESSPOSTCODE: return 15;
    case COUNT - 1: return 1000;
    default: return c >= SHARETYPE1 && c < FILEACTION ? 100 : 200;
  }
}

size_t companyWidth(int c) {
  if (c == co::GUID_3RDPARTY) return 100;
  if (c == co::NOTES) return 1000;
  return 200;
}

// Indexed by the co enum, so the order must match it. A misplaced name only gives a wrong name in
// describe's message.
const char* const kCompanyNames[co::COUNT] = {
    "NAME", "CORRESPADDRESS", "OLDNAME", "OLDLONGNAME", "REGNO", "GUID_3RDPARTY", "GROUPNAME", "DATEINCORP",
    "PRESENTERNAME", "ADD1", "ADD2", "ADD3", "ADD4", "ADD5", "ADD_COUNTRY", "TELEPHONE", "FAX", "DATE_LAST_AR",
    "DATE_LAST_ACS", "SICODE", "SICODE2", "SICODE3", "SICODE4", "CLIENTREF", "PAYE_REFERENCE", "TYPECOMPANY",
    "PLACEREG", "CONTACT", "REG_OFFICE_FLAG", "YEAR_END_DAY", "YEAR_END_MONTH", "COMPANYSEAL", "EXPORTED",
    "DORMANT_FLAG", "ARCHIVE_FLAG", "CLIENT_REF", "T1", "N1", "N2", "N3", "TODO", "DATE1", "DATE2", "DATE3",
    "DATE4", "DATE5", "DATE6", "DATE7", "DATE8", "DATE9", "DATE10", "DCOM1", "DCOM2", "DCOM3", "DCOM4", "DCOM5",
    "DCOM6", "DCOM7", "DCOM8", "DCOM9", "DCOM10", "DCOM_LAR", "DCOM_NEXTAR", "DCOMP_NEXTAC", "BANKNAME",
    "BANKADD1", "BANKADD2", "BANKADD3", "BANKADD4", "BANKADD5", "BANKADD6", "BANK_LETTERFLAG",
    "CONTACTSALUTATION", "CONTACTADD1", "CONTACTADD2", "CONTACTADD3", "CONTACTADD4", "CONTACTADD5",
    "LASTFULLMEMDATE", "NEXTARDUEDATE", "NEXTARTODATE", "NEXTACSTODATE", "CHDATAFLAG", "DATECHECKED",
    "COMPANYID", "FILEACTION", "DATECHANGED", "TIMECHANGED", "SOFTWAREBUILDNO", "NOTES"};

// Names only columns 0..54. The share types and the columns after TIMECHANGED have no name here.
const char* const kPersonNames[pe::SHARETYPE1] = {
    "COMPANYNAME", "COMPANYREGNO", "DIRUNIQUEREF", "DIRECTORGUID_3RDPARTY", "COMPANYGUID_3RDPARTY", "REFERENCE",
    "SURNAME", "FORENAMES", "FILEDAS", "TITLE", "HONOURS", "MEMBERFOLIO", "CH_MEMBERREFERENCENO",
    "LLP_DESIGNATEDMEMBER", "PREVIOUS_NAME", "PREVIOUS_FORENAME", "PREVIOUS_TITLE", "PREVIOUS_HONOURS",
    "BUSINESS_OCCUPATION", "NATIONAILTY", "DATE_BIRTH", "ADDRESS1", "ADDRESS2", "ADDRESS3", "ADDRESSTOWN",
    "ADDRESSCOUNTY", "ADDRESSPOSTCODE", "ADDRESSCOUNTRY", "SERVICEADDRESSOPTION", "SERVICEADDRESS1",
    "SERVICEADDRESS2", "SERVICEADDRESS3", "SERVICEADDRESSTOWN", "SERVICEADDRESSCOUNTY", "SERVICEADDRESSPOSTCODE",
    "SERVICEADDRESSCOUNTRY", "EMAIL", "PAYEENAME", "NI_NUMBER", "BACSREF", "SORTCODE", "ACCOUNTNO",
    "PAYEECOMMENTS", "CORPORATE_INDICATOR", "COMPANY_PERSON_SURNAME", "COMPANY_PERSON_FORENAMES",
    "DIRECTORSECRETARY", "DATE_APPOINTED", "DATE_APP_FILED", "DATE_CHANGED", "DATE_CHANGE_FILED", "DATE_LEFT",
    "DATE_LEFT_FILED", "REASON_LEFT", "FIRSTDIRECTOR"};

// Example: person column 80 gives an empty name, so describe prints "Line n, column 81: ..." with
// no name in brackets.
std::string columnName(FileKind kind, int c) {
  if (kind == FileKind::Company) return c >= 0 && c < co::COUNT ? kCompanyNames[c] : std::string();
  if (c >= 0 && c < pe::SHARETYPE1) return kPersonNames[c];
  switch (c) {
    case pe::FILEACTION: return "FILEACTION";
    case pe::DATECHANGED: return "DATECHANGED";
    case pe::TIMECHANGED: return "TIMECHANGED";
    default: return {};
  }
}

// Leading blanks are trimmed first, then at most one sign is allowed. "+12" passes, while "+",
// "1.5" and an empty cell fail.
bool wholeNumber(std::string_view s) {
  s = rt::clip(rt::trimLeft(s));
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Case is ignored, so "director" passes, but any extra inner word or spacing fails.
bool knownRole(std::string_view role) {
  std::string r = rt::upper(rt::clip(role));
  return r == "DIRECTOR" || r == "COMPANY SECRETARY" || r == "MEMBER" || r == "DESIGNATED MEMBER";
}

// Checks one cell; blank and "|" always pass.
const char* cellFault(CellKind kind, std::string_view cell) {
  std::string c = rt::clip(cell);
  if (c.empty() || c == "|") return nullptr;
  switch (kind) {
    case CellKind::Date: return readDate(c) < 0 ? "is not a date in the form dd/mm/yyyy" : nullptr;
    case CellKind::Time: return readTime(c) < 0 ? "is not a time in the form hh:mm:ss" : nullptr;
    case CellKind::Number: return wholeNumber(c) ? nullptr : "is not a whole number";
    case CellKind::Role:
      return knownRole(c) ? nullptr
                          : "is not a role (DIRECTOR, COMPANY SECRETARY, MEMBER or DESIGNATED MEMBER)";
    case CellKind::Text: return nullptr;
  }
  return nullptr;
}

// Needs at + n characters in s; readDate and readTime check the length first. Any non-digit gives
// -1, so no sign is accepted.
int digits(std::string_view s, size_t at, size_t n) {
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

}  // namespace

// Example: "acme_com.csv" gives Company. A name ending in anything else, such as "_COM.TXT", gives
// None and is not read as either kind.
FileKind fileKind(std::string_view fileName) {
  if (endsWithNoCase(fileName, "_COM.CSV")) return FileKind::Company;
  if (endsWithNoCase(fileName, "_PER.CSV")) return FileKind::Person;
  return FileKind::None;
}

// Quotes are optional on each cell. Leading blanks are dropped only before an opening quote, so an
// unquoted cell keeps them. Example: ` "a""b"x,c` gives the cells `a"bx` and `c`.
bool splitCsvLine(std::string_view line, std::vector<std::string>& cells) {
  cells.clear();
  std::string cell;
  size_t i = 0;
  for (;;) {
    cell.clear();
    // Blanks before an opening quote belong to no cell.
    size_t start = i;
    while (start < line.size() && line[start] == ' ') ++start;
    if (start < line.size() && line[start] == '"') {
      i = start + 1;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // Inside quotes a doubled quote stands for one quote character and does not close the
          // cell.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        cell += line[i++];
      }
      // At this point cells holds only the completed cells, which lets parseSyncFile report the
      // cut cell's own 1-based column.
      if (!closed) return false;
      // Anything up to the next comma after the closing quote is kept.
      while (i < line.size() && line[i] != ',') cell += line[i++];
    } else {
      while (i < line.size() && line[i] != ',') cell += line[i++];
    }
    cells.push_back(cell);
    // A trailing comma yields a final empty cell, so "a," gives two cells. An empty line gives one
    // empty cell.
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return true;
}

// Example: "05/03/2021" gives rt::makeDate(5, 3, 2021), while "5/3/2021" fails the shape test and
// gives -1. Leading and trailing blanks are ignored.
int32_t readDate(std::string_view cell) {
  std::string c = rt::clip(rt::trimLeft(cell));
  if (c.empty()) return 0;
  if (c == "|") return kLeaveDate;
  if (c.size() != 10 || c[2] != '/' || c[5] != '/') return -1;
  int d = digits(c, 0, 2), m = digits(c, 3, 2), y = digits(c, 6, 4);
  if (d < 0 || m < 0 || y < 0 || !rt::isValidDate(d, m, y)) return -1;
  return rt::makeDate(d, m, y);
}

int32_t readTime(std::string_view cell) {
  std::string c = rt::clip(rt::trimLeft(cell));
  // Unlike readDate, "|" reads as 0 here; there is no separate leave marker for times.
  if (c.empty() || c == "|") return 0;
  if (c.size() != 8 || c[2] != ':' || c[5] != ':') return -1;
  int h = digits(c, 0, 2), m = digits(c, 3, 2), s = digits(c, 6, 2);
  if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59) return -1;
  return rt::makeTime(h, m, s);
}

bool parseSyncFile(std::string_view content, FileKind kind, SyncFile& file, SyncFileError& error) {
  // The file is reset at the start. On failure it holds whatever was read before the fault, so
  // only the return value says whether it is complete.
  file = SyncFile{};
  file.kind = kind;
  const int columns = kind == FileKind::Company ? int(co::COUNT) : int(pe::COUNT);
  // A text file holds no byte below a blank but tab, line feed and return.
  for (size_t i = 0; i < content.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(content[i]);
    // This scan runs before any line is split, so a binary file is refused as a whole, with line
    // and column 0 and only the byte's offset.
    if (ch < 32 && ch != '\t' && ch != '\n' && ch != '\r') {
      error = {0, 0, "The file is not a text file (byte " + std::to_string(ch) + " at offset " + std::to_string(i) + ")."};
      return false;
    }
  }
  std::vector<std::string> cells;
  size_t at = 0;
  int lineNo = 0;
  while (at < content.size()) {
    size_t end = content.find('\n', at);
    std::string_view line = content.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? content.size() : end + 1;
    // Handles both LF and CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNo;
    // A company file's lines after the company are not read.
    if (kind == FileKind::Company && lineNo > 2) break;
    if (lineNo > 1 && rt::clip(line).empty()) continue;  // an empty line holds no row
    if (!splitCsvLine(line, cells)) {
      error = {lineNo, static_cast<int>(cells.size()) + 1, "The line ends inside a quoted cell (a cut line)."};
      return false;
    }
    // The header line must also have the full column count.
    if (static_cast<int>(cells.size()) != columns) {
      error = {lineNo, 0,
               "The line has " + std::to_string(cells.size()) + " columns; " + std::to_string(columns) + " are expected."};
      return false;
    }
    if (lineNo == 1) {
      file.hasHeader = true;
      file.supplied.resize(cells.size());
      // A header cell that is blank after trimming marks the column as not supplied;
      // RowView::supplied reads this.
      for (size_t c = 0; c < cells.size(); ++c) file.supplied[c] = !rt::clip(rt::trimLeft(cells[c])).empty();
      continue;
    }
    SyncRow row;
    row.line = lineNo;
    row.cells.resize(cells.size());
    for (int c = 0; c < columns; ++c) {
      const std::string& cell = cells[static_cast<size_t>(c)];
      CellKind ck = kind == FileKind::Company ? companyCell(c) : personCell(c);
      // The first faulty cell refuses the whole file; later cells are not checked.
      if (const char* fault = cellFault(ck, cell)) {
        error = {lineNo, c + 1, "\"" + cell + "\" " + fault + "."};
        return false;
      }
      size_t width = kind == FileKind::Company ? companyWidth(c) : personWidth(c);
      // The cut comes after the check, so a date or number is checked at its full length.
      row.cells[static_cast<size_t>(c)] = cell.substr(0, width);
    }
    file.rows.push_back(std::move(row));
  }
  return true;
}

std::string describe(const SyncFileError& error, FileKind kind) {
  std::string out;
  if (error.line > 0) {
    out = "Line " + std::to_string(error.line);
    if (error.column > 0) {
      out += ", column " + std::to_string(error.column);
      std::string name = columnName(kind, error.column - 1);
      if (!name.empty()) out += " (" + name + ")";
    }
    out += ": ";
  }
  return out + error.text;
}

// Matching is done on the trimmed, upper-cased text, so "u.k." gives "United Kingdom". Any other
// name is returned exactly as given, untrimmed.
std::string normaliseCountry(std::string_view country) {
  std::string up = rt::upper(rt::clip(rt::trimLeft(country)));
  static constexpr std::array<std::string_view, 5> kGb{"GREAT BRITAIN", "G.B.", "GB", "U.K.", "UK"};
  static constexpr std::array<std::string_view, 5> kNi{"N IRELAND", "N.IRELAND", "N. IRELAND", "N.I.", "NI"};
  if (up.empty() || std::find(kGb.begin(), kGb.end(), up) != kGb.end()) return "United Kingdom";
  if (std::find(kNi.begin(), kNi.end(), up) != kNi.end()) return "Northern Ireland";
  return std::string(country);
}

// Example: 30 September 2009 gives true, while 1 October 2009 gives false.
bool beforeNewForms(int32_t date) { return date < rt::makeDate(1, 10, 2009); }

std::string stampNow() {
  // Pads day, month, hour, minute and second to two digits; the year is printed as it is.
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  int32_t d = rt::today(), t = rt::clockNow();
  return two(rt::dayOf(d)) + "/" + two(rt::monthOf(d)) + "/" + std::to_string(rt::yearOf(d)) + " at " +
         two(rt::hourOf(t)) + ":" + two(rt::minuteOf(t)) + ":" + two(rt::secondOf(t));
}

}  // namespace tq::sync_in
