#pragma once
// The rules of the annual return that need no window and no table: its dates
// and their move after printing or filing, the form set a date asks for, the
// company types, the continuation-sheet slots, other directorships, and the
// lines of the bulk shareholder list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::annual_return {

// 1 October 2008: the revised 363a pages, the traded-PLC shareholder rule and
// the later XML schema. 1 October 2009: form AR01 in place of form 363a.
int32_t revisedFormsDate();
int32_t ar01Date();

// The same day and month one year later; 29 February gives 28 February.
int32_t anniversary(int32_t date);
// The same day and month `years` earlier; 29 February gives 28 February when
// that year has none.
int32_t yearsBefore(int32_t date, int years);

// The proposed date of a return: the next made-up date when the last return
// is earlier than it, else the anniversary of the last return, else 0.
int32_t proposedReturnDate(int32_t lastReturn, int32_t nextMadeUpTo);
// The proposed first day of share transactions: the day after the last
// return, else the date of incorporation, else 0.
int32_t proposedMovementsFrom(int32_t lastReturn, int32_t incorporated);

// The company's annual-return dates after a return made up to `returnDate`.
struct DateMove {
  int32_t lastReturn = 0, nextMadeUpTo = 0, nextDue = 0, lastFullList = 0;  // lastFullList 0: unchanged
};
DateMove moveDates(int32_t returnDate, int32_t nextReturnDate, bool fullListOnPaper);
// The message "The following dates have been changed:|..." of a move.
std::string dateMoveText(const DateMove& move);

// Which printed set a return gives.
enum class FormSet { Form363a, Form363aRevised, LLP363, AR01, LLAR01 };
FormSet formSet(int32_t returnDate, bool llp);
// The printed parts of a set in calling order (the members list of a 363a
// set and the parts an AR01 set skips are the caller's).
std::vector<std::string> printedParts(FormSet set);
// The part files a 363a set may leave in the temporary folder, in merge order.
const std::vector<std::string>& form363aPartFiles();

// The company type box of the printed return (1 to 8) from the type text,
// and whether the company is a PLC traded on a regulated market.
struct TypeBox {
  int16_t box = 2;
  bool traded = false;
};
TypeBox printedCompanyType(std::string_view typeText, bool tradedFlag);
// The company type of form 363a (1 to 7) from the type text.
int16_t efileCompanyType(std::string_view typeText);
// True for the boxes of a company without share capital (3, 5, 7, 8).
bool withoutShareCapital(int16_t box);

// A traded PLC: the type text exactly "PLC" with the traded mark.
bool tradedPlc(std::string_view typeText, bool tradedFlag);

// Day, month and year of a date of birth for a continuation sheet: plain
// numbers, "__" for a part that is 0.
struct DobParts {
  std::string day, month, year;
};
DobParts dobParts(int32_t date);

// Whether another directorship counts on a return: begun by the return date
// and not ended five years or more before it.
bool otherDirectorshipCounts(int32_t from, int32_t to, int32_t returnDate);
// The two lines of other directorships from the names that count, in order.
std::pair<std::string, std::string> otherDirectorshipLines(const std::vector<std::string>& names);

// Bulk shareholder list.
// A number right-aligned in `width` columns with thousands separated by commas.
std::string groupedNumber(int64_t value, int width);
// The list's file name: "Bulk_Shareholder_", the company name with every
// character other than letters and digits as "_", trailing blanks removed, ".txt".
std::string bulkFileName(std::string_view companyName);
// The heading lines 1 to 12.
std::vector<std::string> bulkHeading(bool full, std::string_view regNo, std::string_view fullName, int32_t from,
                                     int32_t to);
std::string bulkTransferLine(int64_t shares, int32_t date);
std::string bulkBalanceLine(int32_t returnDate, int64_t holding);
std::vector<std::string> bulkTrailer();

// dd/mm/yyyy, blank for 0.
std::string dmy(int32_t date);

}  // namespace tq::annual_return
