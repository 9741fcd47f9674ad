/*
 * The date, form-set and text rules of the annual return, worked out from arguments alone with no
 * table or window. Dates are int32_t day numbers built and split by the runtime date helpers, and
 * several functions treat 0 or less as no date. The two cut-over dates choose the form set, whose
 * part names the caller calls as procedures. Two separate mappings turn the company type text into
 * the printed box and the e-filing code. The bulk-list helpers build fixed-column lines around
 * groupedNumber and dmy.
 */
#include "main/annual_return/return_rules.h"

#include <cstdio>

#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::annual_return {

int32_t revisedFormsDate() { return rt::makeDate(1, 10, 2008); }
int32_t ar01Date() { return rt::makeDate(1, 10, 2009); }

// Moves the year and keeps the month, clamping the day to that month's length: 29/02/2012 with
// years 1 gives 28/02/2011. A negative count moves forward.
int32_t yearsBefore(int32_t date, int years) {
  if (date <= 0) return 0;
  const int day = rt::dayOf(date), month = rt::monthOf(date), year = rt::yearOf(date) - years;
  return rt::makeDate(std::min(day, rt::daysInMonth(month, year)), month, year);
}

int32_t anniversary(int32_t date) { return yearsBefore(date, -1); }

// With last 31/03/2010 and next 31/03/2011 the next date is returned. With last equal or later,
// its anniversary is returned. With last 0 and next positive, next wins, and both 0 give 0.
int32_t proposedReturnDate(int32_t lastReturn, int32_t nextMadeUpTo) {
  if (lastReturn < nextMadeUpTo) return nextMadeUpTo;
  if (lastReturn != 0) return anniversary(lastReturn);
  return 0;
}

// Adding 1 to a day number gives the next day, with month and year ends handled by the day count.
int32_t proposedMovementsFrom(int32_t lastReturn, int32_t incorporated) {
  if (lastReturn != 0) return lastReturn + 1;
  return incorporated;
}

// Return 30/06/2010 with no next date gives next made up to 30/06/2011 and due 28/07/2011.
// lastFullList stays 0, meaning unchanged, unless the full list went on paper.
DateMove moveDates(int32_t returnDate, int32_t nextReturnDate, bool fullListOnPaper) {
  DateMove m;
  m.lastReturn = returnDate;
  m.nextMadeUpTo = nextReturnDate != 0 ? nextReturnDate : anniversary(returnDate);
  m.nextDue = m.nextMadeUpTo + 28;
  if (fullListOnPaper) m.lastFullList = returnDate;
  return m;
}

std::string dmy(int32_t date) {
  if (date <= 0) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return buf;
}

// Each "|" separates a line of the message, and the full-list line appears only when that date
// moved.
std::string dateMoveText(const DateMove& m) {
  std::string t = "The following dates have been changed:|\"Last Annual Return\" is now " + dmy(m.lastReturn) +
                  "|\"Next Annual Return made up to\" is now " + dmy(m.nextMadeUpTo) +
                  "|\"Next Annual Return Due\" is now " + dmy(m.nextDue);
  if (m.lastFullList != 0) t += "|\"Last Full Members List Sent\" is now " + dmy(m.lastFullList);
  return t;
}

// The AR01 test comes first, so an LLP from 1 October 2009 gets LL AR01. An earlier LLP gets
// LLP363 whatever its date, and only other companies use the 2008 split.
FormSet formSet(int32_t returnDate, bool llp) {
  if (returnDate >= ar01Date()) return llp ? FormSet::LLAR01 : FormSet::AR01;
  if (llp) return FormSet::LLP363;
  return returnDate >= revisedFormsDate() ? FormSet::Form363aRevised : FormSet::Form363a;
}

std::vector<std::string> printedParts(FormSet set) {
  switch (set) {
    case FormSet::Form363a:
      return {"F363A_1_PDF", "F363A_2_PDF", "F363A_3_PDF", "F363A_4_PDF", "F363A_DIRCONT_PDF",
              "F363A_SECRETARIESCONT_PDF", "F363A_ISSUEDSHARES_PDF"};
    case FormSet::Form363aRevised:
      return {"F363A_1_NEW_PDF", "F363A_2_NEW_PDF", "F363A_3_NEW_PDF", "F363A_4_NEW_PDF", "F363A_DIRCONT_NEW_PDF",
              "F363A_SECRETARIESCONT_NEW_PDF", "F363A_ISSUEDSHARES_PDF"};
    case FormSet::LLP363:
      return {"F363A_1_LLP_PDF", "F363A_2_LLP_PDF", "F363A_MEMBERS_LLP_PDF", "F363A_ISSUEDSHARES_PDF"};
    case FormSet::AR01:
      return {"FORM_AR01_PART1", "FORM_AR01_PART2_SEC", "FORM_AR01_PART2_DIR", "FORM_AR01_PART3",
              "FORM_AR01_PART3_VR", "FORM_AR01_PART4_FRONTPAGE", "FORM_AR01_PART4_PRIVATE",
              "FORM_AR01_PART4_TRADEDPLC", "FORM_AR01_PART5"};
    case FormSet::LLAR01:
      return {"FORM_LLAR01_PART1", "FORM_LLAR01_PART2_1", "FORM_LLAR01_PART2_2", "FORM_LLAR01_PART3"};
  }
  return {};
}

// Built once on first call; the order here is the merge order.
const std::vector<std::string>& form363aPartFiles() {
  static const std::vector<std::string> files = {"363a_1.pdf",       "363a_2.pdf",       "363a_3.pdf",
                                                 "363a_4.pdf",       "363a_dircont.pdf", "363a_seccont.pdf",
                                                 "363a_issshares.pdf", "363a_ppmembers.pdf"};
  return files;
}

namespace {
// Clips the text, then compares without regard to case.
bool is(std::string_view text, std::string_view want) { return rt::equalNoCase(rt::clip(text), want); }
}  // namespace

// Each test runs on its own, so a later match overwrites an earlier box, and unmatched text keeps
// box 2. "PLC" in any case matches both PLC tests and so also takes the traded flag. Any text
// beginning "public" gives box 1.
TypeBox printedCompanyType(std::string_view t, bool tradedFlag) {
  TypeBox b;
  const std::string lower = rt::lower(rt::clip(t));
  if (is(t, "Private Company Limited by Guarantee")) b.box = 3;
  if (is(t, "Private Unlimited Company")) b.box = 6;
  if (is(t, "Private Company Limited by Shares (No share capital)")) b.box = 2;
  if (is(t, "Private Company Limited by Guarantee (No share capital)")) b.box = 3;
  if (is(t, "Public Limited Company") || is(t, "plc") || lower.substr(0, 6) == "public") b.box = 1;
  if (is(t, "PLC")) {
    b.box = 1;
    if (tradedFlag) b.traded = true;
  }
  if (is(t, "Private Company Limited by Guarantee (no share cap)")) b.box = 3;
  if (is(t, "Private Company Limited by Shares (exempt)")) b.box = 4;
  if (is(t, "Private Company Limited by Guarantee (exempt)")) b.box = 5;
  if (is(t, "Private Unlimited Company with Share Capital")) b.box = 6;
  if (is(t, "Private Unlimited Company without Share Capital")) b.box = 7;
  if (is(t, "LLP")) b.box = 8;
  return b;
}

// Starts at 2 and runs two separate if/else chains on the clipped lower-case text, each needing an
// exact match; a match in the second chain overwrites the first. Example: "private unlimited
// company with share capital" misses the first chain and gets 6 from the second. Codes differ from
// the printed boxes: a guarantee company is 5 here and box 3 in print.
int16_t efileCompanyType(std::string_view typeText) {
  const std::string t = rt::lower(rt::clip(typeText));
  int16_t type = 2;
  if (t == "private company limited by guarantee") type = 5;
  else if (t == "private unlimited company") type = 6;
  else if (t == "private company limited by shares (no share capital)") type = 4;
  else if (t == "private company limited by guarantee (no share capital)") type = 3;
  else if (t == "public limited company" || t == "plc" || t.substr(0, 6) == "public") type = 1;
  if (t == "plc") type = 1;
  else if (t == "private company limited by guarantee (no share cap)") type = 3;
  else if (t == "private company limited by shares (exempt)") type = 4;
  else if (t == "private company limited by guarantee (exempt)") type = 5;
  else if (t == "private unlimited company with share capital") type = 6;
  else if (t == "private unlimited company without share capital") type = 7;
  return type;
}

bool withoutShareCapital(int16_t box) { return box == 3 || box == 5 || box == 7 || box == 8; }

// Unlike printedCompanyType, this comparison is case-sensitive, so "plc" is never traded here.
bool tradedPlc(std::string_view typeText, bool tradedFlag) { return rt::clip(typeText) == "PLC" && tradedFlag; }

// Parts are unpadded, so 5 March 1960 gives "5", "3" and "1960"; no date gives "__" in all three.
DobParts dobParts(int32_t date) {
  auto part = [](int v) { return v == 0 ? std::string("__") : std::to_string(v); };
  if (date <= 0) return {"__", "__", "__"};
  return {part(rt::dayOf(date)), part(rt::monthOf(date)), part(rt::yearOf(date))};
}

// For return 30/06/2010, a directorship ended 30/06/2005 does not count and one ended 01/07/2005
// does; an open one (to 0) counts once begun.
bool otherDirectorshipCounts(int32_t from, int32_t to, int32_t returnDate) {
  return from <= returnDate && (to == 0 || to > yearsBefore(returnDate, 5));
}

// Three or more names give the schedule line instead of any name.
std::pair<std::string, std::string> otherDirectorshipLines(const std::vector<std::string>& names) {
  if (names.empty()) return {"* None *", ""};
  if (names.size() == 1) return {names[0], ""};
  if (names.size() == 2) return {names[0], names[1]};
  return {"* Per schedule attached *", ""};
}

// Groups the digits of the magnitude and then adds the sign, so -1234567 gives "-1,234,567". The
// result is left-padded to width but never cut when longer.
std::string groupedNumber(int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit with a multiple of three digits left after it: 7 digits get
    // commas before index 1 and index 4.
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  if (value < 0) out = "-" + out;
  if (int(out.size()) < width) out = std::string(width - out.size(), ' ') + out;
  return out;
}

// After clipping, every character that is not an ASCII letter or digit, spaces included, becomes
// "_": "A & B Ltd" gives "Bulk_Shareholder_A___B_Ltd.txt".
std::string bulkFileName(std::string_view companyName) {
  std::string name = rt::clip(companyName);
  for (char& c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '_';
  return "Bulk_Shareholder_" + name + ".txt";
}

// The fixed space counts line the columns up with the transfer and balance lines. A blank from
// date is replaced by 10 spaces so " to" stays in its column.
std::vector<std::string> bulkHeading(bool full, std::string_view regNo, std::string_view fullName, int32_t from,
                                     int32_t to) {
  std::vector<std::string> lines;
  lines.push_back(full ? "List of past and present shareholders (full list)"
                       : "List of past and present shareholders (changes)");
  lines.push_back("");
  lines.push_back("Company Number:" + std::string(7, ' ') + rt::clip(regNo));
  lines.push_back("Company Name in full: " + rt::clip(fullName));
  lines.push_back("");
  lines.push_back(std::string(55, ' ') + "Shares transferred");
  std::string fromText = dmy(from);
  if (fromText.empty()) fromText = std::string(10, ' ');
  lines.push_back(std::string(49, ' ') + "from " + fromText + " to " + dmy(to));
  lines.push_back(std::string(78, ' '));
  lines.push_back(std::string(31, ' ') + "Number of shares  No. shares trans       Date  ");
  lines.push_back("Shareholders" + std::string(20, ' ') + "at " + dmy(to) + std::string(7, ' ') +
                  "from member       of trans.");
  lines.push_back("");
  lines.push_back("");
  return lines;
}

// The share count sits right-aligned in columns 46 to 61, followed by the date 8 spaces later.
std::string bulkTransferLine(int64_t shares, int32_t date) {
  return std::string(45, ' ') + groupedNumber(shares, 16) + std::string(8, ' ') + dmy(date);
}

std::string bulkBalanceLine(int32_t returnDate, int64_t holding) {
  return std::string(8, ' ') + "Balance at " + dmy(returnDate) + ": " + groupedNumber(holding, 12);
}

std::vector<std::string> bulkTrailer() {
  return {"", std::string(79, '='), std::string(35, ' ') + "END OF REPORT", std::string(79, '='), ""};
}

}  // namespace tq::annual_return
