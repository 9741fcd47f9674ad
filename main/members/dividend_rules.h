#pragma once
// What the dividend windows and the dividend mail-merge file work out without
// a screen: the dividend form's defaults and checks, the signatory taken from
// the company's secretaries, the tax year of the annual vouchers, the rules of
// a waiver, and the amounts, words and names of a mail-merge line.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/common/paged_list.h"
#include "runtime/core/decimal.h"

namespace tq::members {

// "Final dividend for the year ended " + the year end (trailing blanks off) + " xxxx".
std::string defaultDividendDescription(std::string_view yearEndText);

// The tax rate is a percentage from 0 to 100.
bool taxRateInRange(const rt::Decimal& rate);

// One officer row as the signatory rule reads it.
struct OfficerForSignature {
  std::string flag;  // DIR:DIRECTORFLAG
  int32_t dateLeft = 0;
  std::string forenames, surname;
};
// "Company Secretary", replaced by each current secretary in turn (the last
// one wins) with "J. Smith (Company Secretary)" (the surname alone without
// forenames), cut to `width` characters.
std::string secretarySignature(const std::vector<OfficerForSignature>& officers, size_t width);
// The same over the officer rows of company `companyId`, in the order of
// their company key, each with its person.
std::string companySecretarySignature(int32_t companyId, size_t width);

// The tax year ending 5 April of `year`: 6 April of the year before to 5 April.
std::pair<int32_t, int32_t> taxYearDates(int year);

// A waiver as its form keeps it: "P" takes a percentage (0 becomes 100) and
// no money; "M" takes money and no percentage.
void normaliseWaiver(std::string& type, rt::Decimal& percentage, rt::Decimal& money);
// Why a waiver cannot be saved ("" when it can): a percentage above 100 or a
// negative amount of money waives more than the dividend or adds to it.
std::string waiverProblem(std::string_view type, const rt::Decimal& percentage, const rt::Decimal& money);

// The waiver a member's standing waiver gives (type, percentage, money), "P"
// with 0 per cent taken as 100.
struct DefaultWaiver {
  std::string type;
  rt::Decimal percentage, money;
};
DefaultWaiver defaultWaiverOf(std::string_view memberType, const rt::Decimal& memberPercent,
                              const rt::Decimal& memberMoney);

// A number through a display picture, without the blanks that pad it.
std::string figures(const rt::Decimal& value, std::string_view picture);

// Mail-merge amounts: two decimals with commas between thousands and a leading
// minus ("1,234.05"); the same right-aligned in 12 with asterisks in front
// ("****1,234.05").
std::string moneyText(const rt::Decimal& amount);
std::string paddedMoneyText(const rt::Decimal& amount);

// The net dividend in words: the whole pounds ("Zero" when none), the pence as
// a plain number ("00" when none), and the words of each digit of the pounds
// and of the millions, each between four asterisks ("****Four****").
struct NetInWords {
  std::string pounds, pence;
  std::string units, tens, hundreds, thousands, tenThousands, hundredThousands, millions;
};
NetInWords netInWords(const rt::Decimal& net);

// Title, forenames and surname, the parts present joined by single blanks.
std::string joinedName(std::string_view title, std::string_view forenames, std::string_view surname);
// The shareholder's name for a voucher: the member's name, then "& " and the
// joint holders' names when there are any, on one line.
std::string shareholderName(std::string_view memberName, std::string_view jointName);

// A value on one line of a comma-separated file: line breaks become blanks.
std::string oneLine(std::string_view value);

// The folder of a company under the mail-merge folder's "companies": the name
// with unsafe characters as "_"; a name that would be "." or ".." (or nothing)
// becomes "_", so the file stays inside the mail-merge folder.
std::string companyFolderName(std::string_view companyName);

// The previous dividends of company `companyId` (DIVIDENDS open), by date paid
// and share class; rows: date paid, registered date, class, description, rate.
common::PagedView dividendListView(int32_t companyId);
// The waivers of dividend `diviId` (DIVI_WAIVERS, MEMBERS and PERSON open), by
// member reference; rows: folio, surname, forenames, percentage, money.
common::PagedView waiverListView(int32_t diviId);

}  // namespace tq::members
