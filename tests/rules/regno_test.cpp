// Registration numbers: accepted, split for e-filing or refused with the
// exact message; country codes to names.
#include <gtest/gtest.h>

#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "functions/regno/LOOKUPCOUNTRYISO.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "functions/regno/VERIFYCONUMBERFORMAT.h"
#include "rules_fixture.h"

namespace {

// Every message ends with a carriage return and line feed.
const std::string kEnd = "\r\n";
const std::string kOnlyLetters = " can only contain letters A-Z and numbers 0-9." + kEnd;
const std::string kAfterR = " starts with \"R\" but contains other non-numeric characters." + kEnd;
const std::string kAfterPrefix =
    " starts \"EW\", \"SC\", \"OC\", \"NI\", \"SO\" or \"NC\", but contains other non-numeric characters." + kEnd;
const std::string kOtherForm =
    " must be all numeric, or start with \"R\", \"EW\", \"SC\", \"OC\", \"NI\", \"SO\" or \"NC\" followed by digits "
    "only." + kEnd;

// An empty verify field means VERIFYCONUMBERFORMAT accepts the number. FORMATREGNOFOREFILING then
// gives its own refusal, or splits the number into prefix and digits, for example "EW001234" gives
// "EW" and "001234". Lower-case prefixes, "R" with nothing after it and unknown two-letter
// prefixes pass the first check but are refused by the second.
TEST(RegistrationNumbers, EveryFormAcceptedSplitOrRefused) {
  struct Case {
    std::string number, verify, prefix, digits, format;
  } cases[] = {
      {"01234567", "", "", "01234567", ""},
      {"R0000123", "", "R", "0000123", ""},
      {"EW001234", "", "EW", "001234", ""},
      {"SC123456", "", "SC", "123456", ""},
      {"OC301234", "", "OC", "301234", ""},
      {"NI012345", "", "NI", "012345", ""},
      {"SO301234", "", "SO", "301234", ""},
      {"NC000123", "", "NC", "000123", ""},
      {"SO30123X", "", "", "", "Company Registration Number SO30123X" + kAfterPrefix},
      {"sc123456", "", "", "", "Company Registration Number sc123456" + kOtherForm},
      {"r123", "", "", "", "Company Registration Number r123" + kOtherForm},
      {"NI0A1234", "", "", "", "Company Registration Number NI0A1234" + kAfterPrefix},
      {"RX12", "", "", "", "Company Registration Number RX12" + kAfterR},
      {"R", "", "", "", "Company Registration Number R" + kAfterR},
      {"AB123456", "", "", "", "Company Registration Number AB123456" + kOtherForm},
      {"00000000", "The Company Registration Number is zero." + kEnd, "", "", ""},
      {"", "The Company Registration Number is blank." + kEnd, "", "", ""},
      {"    ", "The Company Registration Number is blank." + kEnd, "", "", ""},
      {"SC-12345", "Company Registration Number SC-12345" + kOnlyLetters, "", "", ""},
      {"12 34", "Company Registration Number 12 34" + kOnlyLetters, "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tq::VERIFYCONUMBERFORMAT(c.number), c.verify) << c.number;
    // Both outputs start as "x", so each case shows they were overwritten, with empty strings when
    // the number is refused.
    std::string digits = "x", prefix = "x";
    // A refusal from verification is returned unchanged by the splitter in place of its own
    // result.
    std::string expected = c.verify.empty() ? c.format : c.verify;
    EXPECT_EQ(tq::FORMATREGNOFOREFILING(c.number, digits, prefix), expected) << c.number;
    EXPECT_EQ(prefix, c.prefix) << c.number;
    EXPECT_EQ(digits, c.digits) << c.number;
  }
}

using CountryCodes = RulesTest;

TEST_F(CountryCodes, CodesGiveNamesUndefIsNotSpecified) {
  // Both settings tables stay open for the scope of this test only.
  rt::TableUse uk(UKCOUNTRIES), world(COUNTRIES);
  UKCOUNTRIES.clear();
  UKCOU.CODE = "GB-SCT";
  UKCOU.NAME = "Scotland";
  ASSERT_EQ(UKCOUNTRIES.add(), 0);
  UKCOU.CODE = "UNDEF";
  UKCOU.NAME = "Undefined";
  ASSERT_EQ(UKCOUNTRIES.add(), 0);
  COUNTRIES.clear();
  COU.CODE = "FRA";
  COU.NAME = "France";
  ASSERT_EQ(COUNTRIES.add(), 0);

  // UK codes must match exactly, and UNDEF maps to "* Not Specified *" rather than its stored
  // name. World codes match regardless of case ("fra" finds "FRA"), and UNDEF there gives "".
  EXPECT_EQ(tq::LOOKUPUK_COUNTRYISO("GB-SCT"), "Scotland");
  EXPECT_EQ(tq::LOOKUPUK_COUNTRYISO("UNDEF"), "* Not Specified *");
  EXPECT_EQ(tq::LOOKUPUK_COUNTRYISO("XYZ"), "");
  EXPECT_EQ(tq::LOOKUPCOUNTRYISO("fra"), "France");
  EXPECT_EQ(tq::LOOKUPCOUNTRYISO("UNDEF"), "");
}

}  // namespace
