#pragma once
// What a member receives from a dividend, worked out on exact decimals: the
// net dividend after the member's waiver, the tax credit that goes with it and
// the waiver note; and the texts the dividend documents print from them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::sharedocs {

// The currency printed before amounts: the class's code when neither blank
// nor "GBP", else "£".
std::string currencyText(std::string_view code);

// A number in its shortest decimal form: 50, 12.5, 33.33.
std::string shortest(const rt::Decimal& value);

// Two decimals with thousands separators, in full however wide (1,000.00).
std::string money(const rt::Decimal& value);

// A member's waiver of one dividend.
struct Waiver {
  bool present = false;
  bool percentage = false;  // "P": a percentage of the dividend; else a sum of money
  rt::Decimal percent;
  rt::Decimal amount;
};

struct DividendShare {
  rt::Decimal net;        // after the waiver, rounded to 0.01
  rt::Decimal taxCredit;  // from the rounded net, rounded to 0.01
  std::string note;       // "After 25% Waived"; blank without a waiver
};

// A tax rate the tax-credit formula can take: below 100 percent.
bool taxRateUsable(const rt::Decimal& taxRate);

// holding × rate, less the waiver, rounded half away from zero to 0.01; the
// tax credit net × tax / (100 − tax), rounded likewise (0 for a no-tax
// member). The tax rate must be usable.
DividendShare dividendShare(const rt::Decimal& holding, const rt::Decimal& rate, const rt::Decimal& taxRate, bool noTax,
                            const Waiver& waiver, std::string_view currency);

// The rate printed on a voucher: net / holding for a member with a waiver
// note, else the dividend's rate; kept to 8 places; 0 for a holding of 0.
rt::Decimal rateAfterWaiver(const rt::Decimal& net, const rt::Decimal& holding, bool waived,
                            const rt::Decimal& rate);

// Decimal places a voucher prints a rate with: those of its shortest text,
// at least 2.
int ratePlaces(const rt::Decimal& rate);

// The voucher's tax paragraph for a tax rate and payment date.
std::string taxParagraph(const rt::Decimal& taxRate, int32_t payDate);

// The rate as a deed of waiver states it: two decimals for a whole number of
// one digit or one decimal place (5.00, 1.50), else its shortest form (10,
// 0.125, 0.05).
std::string deedRate(const rt::Decimal& rate);

// "1st March 2024"; ". . . ." (27 full stops) for a date of 0.
std::string longDate(int32_t date);

// Title, forenames and surname: the title, then the forenames after a blank
// when the title is not blank, then the surname after a blank when anything
// precedes it.
std::string personName(std::string_view title, std::string_view forenames, std::string_view surname);

// The joint holder's line: the same rule, prefixed "& " when not blank.
std::string jointHolderLine(std::string_view title, std::string_view forenames, std::string_view surname);

// A deed of waiver's address: the first line, then each further non-blank
// part after ", " (or after a single blank when the text so far ends with a comma).
std::string deedAddress(const std::array<std::string, 7>& parts);

// The waiver as a deed names it: "25% of", or "£150.00 of" for a sum.
std::string waiverPhrase(const Waiver& waiver, std::string_view currency);

struct Deed {
  std::string name, address, phrase;  // phrase as waiverPhrase gives it
  rt::Decimal holding;
  std::string shareType;              // SHA:DESCRIPTION
  std::string companyName, regNo;
  int32_t registered = 0;             // the registration date
  std::string dividend;               // WARRANT_DESCRIPTION
  std::string currency;
  rt::Decimal rate;
};

// "in the capital of <company> (Company Registration No. <number>) registered
// in my name as at <date>".
std::string capitalPhrase(const Deed& deed);

// The whole wording of a deed of waiver, lines separated by CR LF.
std::string deedText(const Deed& deed);

}  // namespace tq::sharedocs
