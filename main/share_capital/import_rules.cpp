/*
 * Imports share transactions in steps over the IMPORTSHARETX work table and the shared record
 * buffers IMPSH, MEM, PER and MOV. readImportFile empties the table, then for each line runs
 * splitCsvLine, rowFromLine and matchMember and adds the row. importTotals and rowShown count what
 * the window lists. importRows copies the rows without a problem into MOVEMENTS inside one
 * transaction, numbering identifiers and references and building the log text that logHead and
 * logFoot frame.
 */
#include "main/share_capital/import_rules.h"

#include <fstream>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/members/folio_rules.h"
#include "main/members/form42_recalc.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::share_capital {

namespace {

constexpr std::size_t kValueWidth = 200;

std::string clip(std::string_view s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string trimmed(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return clip(s.substr(b));
}

std::string cutTo(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// A blank value or one that does not read under the picture gives 0, which rowFromLine treats as
// having no date.
int32_t dateOf(const std::string& v) {
  std::string t = trimmed(v);
  if (t.empty()) return 0;
  auto d = rt::readDate(t, "@d06");
  return d ? *d : 0;
}

rt::Decimal numberOf(const std::string& v) {
  auto d = rt::Decimal::parse(trimmed(v));
  return d ? *d : rt::Decimal(0);
}

std::string importDate(int32_t date) { return rt::format(date, "@d06b"); }

}  // namespace

// Scans one character at a time: outside quotes a comma ends the value, a quote opens a quoted
// value only when nothing but spaces came before it in this value, and after a closing quote only
// spaces may follow. Example: "a,b" ,c gives a,b and c; "x"y gives just x and sets malformed; ab"c
// keeps the quote as text.
CsvLine splitCsvLine(std::string_view line) {
  CsvLine out;
  std::string value;
  bool quoted = false, closed = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"') {
        // Inside quotes a doubled quote stands for one and the second is skipped, so "a""b" gives
        // a"b.
        if (i + 1 < line.size() && line[i + 1] == '"') {
          value += '"';
          ++i;
        } else {
          quoted = false;
          closed = true;
        }
      } else {
        value += c;
      }
    } else if (c == ',') {
      out.values.push_back(cutTo(std::move(value), kValueWidth));
      value.clear();
      closed = false;
    } else if (c == '"' && trimmed(value).empty() && !closed) {
      value.clear();
      quoted = true;
    } else if (closed) {
      if (c != ' ') out.malformed = true;
    } else {
      value += c;
    }
  }
  // An unclosed quote at the end of the line marks it malformed, but the text collected so far is
  // still kept as the last value.
  if (quoted) out.malformed = true;
  out.values.push_back(cutTo(std::move(value), kValueWidth));
  return out;
}

IMPORTSHARETX_RECORD rowFromLine(const CsvLine& line) {
  // col is 1-based; a column past the end of the line gives an empty string, so short lines become
  // rows with empty or zero fields.
  auto col = [&](std::size_t n) -> std::string { return n <= line.values.size() ? line.values[n - 1] : std::string(); };
  IMPORTSHARETX_RECORD r{};
  r.MEMBERID = cutTo(col(1), 10);
  r.TRANSACTIONDATE = dateOf(col(2));
  r.NOSHARES = numberOf(col(3));
  r.DISTINCTIVE_NUMBERS_FROM = numberOf(col(4));
  r.DISTINCTIVE_NUMBERS_TO = numberOf(col(5));
  r.DATE_PAID = dateOf(col(6));
  r.PAID_REF = cutTo(col(7), 100);
  r.PAYABLE_TOTAL = numberOf(col(8));
  r.AMOUNT_CREDITED = numberOf(col(9));
  r.COMMENTS = cutTo(col(10), 150);
  rt::Decimal shares = r.NOSHARES;
  // The per-share amount is the total over the share count to 7 places, e.g. total 100 and 3
  // shares give 33.3333333; zero shares give 0 instead of dividing.
  r.PAYABLE_PER_SHARE = shares == rt::Decimal(0) ? rt::Decimal(0) : (rt::Decimal(r.PAYABLE_TOTAL) / shares).round(7);
  if (r.TRANSACTIONDATE == 0 || shares == rt::Decimal(0) || line.malformed) r.PROBLEM = 1;
  if (line.malformed) r.MEMBERNAME = kLineNotReadable;
  return r;
}

bool memberOnDate(int32_t entered, int32_t ceased, int32_t date) {
  // A row with no date counts as a member here; rowFromLine has already made it a problem row.
  // Example: entered 100, ceased 200: date 200 is true, 201 and 99 are false.
  if (date == 0) return true;
  if (date < entered) return false;
  return ceased == 0 || date <= ceased;
}

std::string notMemberText(std::string_view name, int32_t date) {
  return "*** " + clip(name) + " (Not a member as at " + importDate(date) + ") ***";
}

void matchMember(IMPORTSHARETX_RECORD& row, std::string_view coid) {
  const bool unreadable = row.MEMBERNAME.view() == kLineNotReadable;
  MEMBERS.clear();
  // Members are keyed by folio, "C" and company id, e.g. folio A12 in company 7 gives A12C7; a
  // failed lookup marks the row a problem and keeps any unreadable marker.
  MEM.MEMBER_COMPANYID = clip(row.MEMBERID.view()) + "C" + clip(coid);
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) {
    row.PROBLEM = 1;
    if (!unreadable) row.MEMBERNAME = kMemberNotFound;
    return;
  }
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  row.PERSONID = PER.PERSONID;
  row.FILEDAS = PER.FILEDAS;
  std::string name;
  for (std::string part : {clip(PER.TITLE.view()), clip(PER.FORENAMES.view()), clip(PER.SURNAME.view())})
    if (!part.empty()) name += (name.empty() ? "" : " ") + part;
  if (!unreadable) row.MEMBERNAME = name;
  if (!memberOnDate(MEM.DATE_ENTERED, MEM.DATE_CEASED, row.TRANSACTIONDATE)) {
    row.PROBLEM = 1;
    if (!unreadable) row.MEMBERNAME = notMemberText(name, row.TRANSACTIONDATE);
  }
  const bool acquires = rt::Decimal(row.NOSHARES) > rt::Decimal(0);
  // Form 42 applies only to a row that adds shares (more than zero) for a member who is an
  // employee or, by officerOn, an officer on the transaction date.
  row.FORM42APPLIES = acquires && (MEM.EMPLOYEE != 0 ||
                                   members::officerOn(MEM.COMPANYID, MEM.PERSONID, row.TRANSACTIONDATE))
                          ? 1
                          : 0;
}

std::string importReference(std::string_view prefix, int n) {
  std::string digits = std::to_string(n);
  // Pads n to six digits and lets it grow past 999999; e.g. prefix INV and n 12 give INV_000012.
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return clip(prefix) + "_" + digits;
}

std::string importComment(std::string_view comments) {
  std::string c = clip(comments);
  return cutTo(c.empty() ? std::string("Bulk-import CSV") : "Bulk-import CSV: " + c, 150);
}

MOVEMENTS_RECORD movementFromRow(const IMPORTSHARETX_RECORD& row, std::string_view coid, int32_t shareTypeId,
                                 std::string_view typeOfSecurities, std::string_view transactionType) {
  MOVEMENTS_RECORD m{};
  m.MEMBE_COMPANYRID = clip(row.MEMBERID.view()) + "C" + clip(coid);
  m.COMPANYID = std::atoi(clip(coid).c_str());
  m.SHARETYPEID = shareTypeId;
  m.DATE = row.TRANSACTIONDATE;
  m.TYPE = transactionType;
  m.NOSHARES = row.NOSHARES;
  m.DISTINCTIVE_NUMBERS_FROM = row.DISTINCTIVE_NUMBERS_FROM;
  m.DISTINCTIVE_NUMBERS_TO = row.DISTINCTIVE_NUMBERS_TO;
  m.DATE_PAID = row.DATE_PAID;
  m.PAID_REF = row.PAID_REF;
  m.PAYABLE_PER_SHARE = row.PAYABLE_PER_SHARE;
  m.PAYABLE_TOTAL = row.PAYABLE_TOTAL;
  m.AMOUNT_CREDITED = row.AMOUNT_CREDITED;
  m.COMMENTS = importComment(row.COMMENTS.view());
  // The Form 42 fields are set only when matchMember decided Form 42 applies; the extra fields
  // depend on the class's type-of-securities code.
  if (row.FORM42APPLIES == 1) {
    m.FORM42APPLIES = 1;
    m.FORM42CONVERSIONFLAG = "N";
    if (typeOfSecurities == "B" || typeOfSecurities == "C" || typeOfSecurities == "D")
      m.F42_RESTRICTIONELECTIONS = "1";
    if (typeOfSecurities == "F") m.F42_NATUREOFREDUCTION = "x";
  }
  return m;
}

std::string logLine(const IMPORTSHARETX_RECORD& row, std::string_view transactionType) {
  return clip(row.MEMBERNAME.view()) + " (Folio: " + clip(row.MEMBERID.view()) + ") - " + importDate(row.TRANSACTIONDATE) +
         " - " + clip(transactionType) + ": " + rt::Decimal(row.NOSHARES).toString(0) + " shares " +
         (row.FORM42APPLIES == 1 ? "(Form 42 Applies)" : "") + "\r\n";
}

int readImportFile(const std::string& path, bool skipHeading, std::string_view coid) {
  IMPORTSHARETX.clear();
  IMPORTSHARETX.set();
  std::vector<int64_t> old;
  while (IMPORTSHARETX.next() == 0) old.push_back(IMPORTSHARETX.recordNumber());
  for (int64_t r : old)
    if (IMPORTSHARETX.getRecordNumber(r) == 0) IMPORTSHARETX.deleteRecord();
  std::ifstream in(path, std::ios::binary);
  // The table is already empty when this returns -1, which is why callers pass an empty path just
  // to clear it.
  if (clip(path).empty() || !in) return -1;
  std::string line;
  int count = 0;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && skipHeading) {
      first = false;
      continue;
    }
    first = false;
    // Every line after the heading counts, blank ones too; a blank line becomes a problem row with
    // no date and no shares.
    ++count;
    IMPORTSHARETX_RECORD row = rowFromLine(splitCsvLine(line));
    matchMember(row, coid);
    IMPSH = row;
    IMPORTSHARETX.add();
  }
  return count;
}

bool rowShown(const IMPORTSHARETX_RECORD& row, bool problemsOnly, bool excludeNil) {
  if (problemsOnly && row.PROBLEM != 1) return false;
  if (excludeNil && rt::Decimal(row.NOSHARES) == rt::Decimal(0)) return false;
  return true;
}

ImportTotals importTotals(bool problemsOnly, bool excludeNil) {
  ImportTotals t;
  IMPORTSHARETX.clear();
  IMPORTSHARETX.set();
  while (IMPORTSHARETX.next() == 0) {
    if (!rowShown(IMPSH, problemsOnly, excludeNil)) continue;
    ++t.displayed;
    // Shares are summed from their no-decimal text, so each row adds a whole number.
    t.shares += std::atoll(rt::Decimal(IMPSH.NOSHARES).toString(0).c_str());
    if (IMPSH.PROBLEM == 1) ++t.problems;
  }
  return t;
}

bool importEnabled(std::string_view reference, int linesRead, int problems) {
  // At least one line read must be free of problems: 5 lines with 4 problems enables Import, 5
  // with 5 does not.
  return !clip(reference).empty() && linesRead - problems >= 1;
}

ImportResult importRows(std::string_view coid, int32_t shareTypeId, std::string_view typeOfSecurities,
                        std::string_view transactionType, std::string_view reference) {
  ImportResult result;
  std::vector<IMPORTSHARETX_RECORD> rows;
  IMPORTSHARETX.clear();
  // Good rows are copied out in filed-as name and date order before the transaction starts, so the
  // scan of IMPORTSHARETX does not interleave with the writes.
  IMPORTSHARETX.set(IMPSH.BYFILEDASTXDATE);
  while (IMPORTSHARETX.next() == 0)
    if (IMPSH.PROBLEM == 0) rows.push_back(IMPSH);
  rt::Transaction tx({&MOVEMENTS}, 5);
  if (!tx.active()) {
    result.failure = "The share transactions could not be locked for the import: " + tx.status().text;
    return result;
  }
  // The highest identifier is read inside the transaction, so no other
  // station can take the same numbers meanwhile.
  MOVEMENTS.clear();
  int32_t next = 1;
  // Identifiers continue from the highest MOVEMENTID, or start at 1 when MOVEMENTS is empty or the
  // key cannot be positioned.
  if (MOVEMENTS.setEnd(MOV.BYMOVEMENTID) == 0 && MOVEMENTS.previous() == 0) next = MOV.MOVEMENTID + 1;
  for (const IMPORTSHARETX_RECORD& row : rows) {
    MOV = movementFromRow(row, coid, shareTypeId, typeOfSecurities, transactionType);
    MOV.MOVEMENTID = next++;
    // The reference number is imported+1, so the first row gets _000001, and the numbers stay
    // consecutive because a failed add ends the loop.
    MOV.ALLOT_TRANSFER_NUMBER = importReference(reference, result.imported + 1);
    if (MOVEMENTS.add() != 0) {
      result.failure = "The row of folio " + clip(row.MEMBERID.view()) + " dated " + importDate(row.TRANSACTIONDATE) +
                       " could not be written (" + MOVEMENTS.errorText() + ").";
      // On any failed write the transaction is rolled back and the counts and log are reset, so
      // the caller reports nothing imported.
      tx.rollback();
      result.imported = 0;
      result.shares = 0;
      result.log.clear();
      return result;
    }
    ++result.imported;
    result.shares += std::atoll(rt::Decimal(row.NOSHARES).toString(0).c_str());
    result.log += logLine(row, transactionType);
  }
  if (tx.commit() != 0) {
    result.failure = "The import could not be completed: " + MOVEMENTS.errorText();
    result.imported = 0;
    result.shares = 0;
    result.log.clear();
    return result;
  }
  result.ok = true;
  return result;
}

std::string logHead(std::string_view companyName, std::string_view classDescription, int32_t today,
                    std::string_view fileName) {
  return "Company: " + clip(companyName) + "\r\nShare Type: " + clip(classDescription) + "\r\nDate Imported: " +
         importDate(today) + "\r\n\r\nThe following Share Transactions have been created on import from csv file: " +
         clip(fileName) + "\r\n\r\n";
}

std::string logFoot(int imported, long long shares) {
  std::string dashes;
  for (int i = 0; i < 30; ++i) dashes += i ? " -" : "-";
  return "\r\n\r\n" + dashes + "\r\nRecords imported: " + std::to_string(imported) +
         "\r\n\r\nNo. Shares imported: " + std::to_string(shares);
}

}  // namespace tq::share_capital
