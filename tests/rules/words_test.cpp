// Amounts in words: the number of shares written out on share documents.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_shares.h"
#include "functions/words/NUMBER2TEXT2.h"
#include "functions/words/NUMBER_TO_TEXT.h"
#include "rules_fixture.h"

namespace {

// With a second argument of 1 only the whole part is written, so pence are ignored and "0.99"
// gives nothing. Words go in groups of three with a scale word, each word followed by a space. An
// all-zero group is skipped: 2000005 gives "Two Million Five ". The too-long message reports the
// digit count, here 25.
TEST(AmountsInWords, WholePartInGroupsOfThree) {
  struct Case {
    const char* amount;
    const char* words;
  } cases[] = {
      {"0", ""},
      {"0.99", ""},  // pence only: nothing
      {"12.75", "Twelve "},
      {"100", "One Hundred "},
      {"1234567", "One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven "},
      {"2000005", "Two Million Five "},
      {"1000001.01", "One Million One "},
      {"15000000", "Fifteen Million "},
      {"999999999999", "Nine Hundred Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine "
                       "Thousand Nine Hundred Ninety Nine "},
      {"100000000000000000000", "One Hundred Quintillion "},  // 21 digits: the seventh group
      {"1000000000000000000000000", "Too Many Digits (25) The limit is Decimal(23,2)."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tq::NUMBER2TEXT2(*rt::Decimal::parse(c.amount), 1), c.words) << c.amount;
}

// Decimal(23,2) leaves 21 digits before the point, so this 22-digit whole number is refused and
// the message gives its count.
TEST(AmountsInWords, TwentyTwoDigitsAreTooMany) {
  EXPECT_EQ(tq::NUMBER2TEXT2(*rt::Decimal::parse("1234567890123456789012")),
            "Too Many Digits (22) The limit is Decimal(23,2).");
}

// NUMBER_TO_TEXT works through globals: set NUMBER_TO_CONVERT, call it, then read NUMBER_IN_WORDS.
// Every result starts with a space. Decimals are spelled digit by digit ("point Seven Five").
// "150" is spelled digit by digit, while 100, 19 and 20 come out as words.
TEST(AmountsInWords, SmallNumbersAsWordsLargeOnesCharacterByCharacter) {
  struct Case {
    const char* number;
    const char* words;
  } cases[] = {
      {"42.75", " Forty two point Seven Five"},
      {"150", " One Five Zero"},
      {"100", " One hundred"},
      {"0", " Zero"},
      {"19", " Nineteen"},
      {"20", " Twenty"},
  };
  for (const auto& c : cases) {
    tq::NUMBER_TO_CONVERT = c.number;
    tq::NUMBER_TO_TEXT();
    EXPECT_EQ(tq::NUMBER_IN_WORDS.str(), c.words) << c.number;
  }
}

}  // namespace
