// The sensitive words of a proposed name: whole words and phrases, case,
// punctuation, key order and the cut to the capacity; the SENSNAME table read
// once per name, and a table that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/tables/formation/sensname.h"
#include "formations/instructions/price_matrix.h"
#include "formations/instructions/sensitive_words.h"
#include "instructions_fixture.h"

using tq::ef::matchSensitiveWords;

namespace {

// Each list entry matches only as a whole word, with case ignored, bounded by spaces or the ends
// of the name. A hyphen, full stop or bracket touching the word stops the match, and a phrase
// matches only with single spaces between its words. Words found come back upper-cased and joined
// by ", ". Blank and all-space names find nothing.
TEST(SensitiveWords, WholeWordsAndPhrasesOnly) {
  const std::vector<std::string> list = {"Bank", "British", "Chamber of Commerce", "Royal"};
  struct Case {
    const char* name;
    bool found;
    const char* words;
  } cases[] = {
      {"", false, ""},
      {"   ", false, ""},
      {"royal widgets", true, "ROYAL"},
      {"Widgets Royal", true, "ROYAL"},
      {"Royal", true, "ROYAL"},
      {"Royalty Widgets", false, ""},
      {"Royal-Widgets", false, ""},
      {"Widgets Royal.", false, ""},
      {"(Royal) Widgets", false, ""},
      {"Leeds Chamber of Commerce", true, "CHAMBER OF COMMERCE"},
      {"Leeds Chamber  of Commerce", false, ""},
      {"Royal British Bank", true, "BANK, BRITISH, ROYAL"},
  };
  for (const auto& c : cases) {
    const auto got = matchSensitiveWords(c.name, list, 255);
    EXPECT_EQ(got.found, c.found) << c.name;
    EXPECT_EQ(got.words, c.words) << c.name;
  }
  // The third argument caps the length of the result: "BANK, BRITISH, ROYAL" cut to 8 characters
  // is "BANK, BR".
  EXPECT_EQ(matchSensitiveWords("Royal British Bank", list, 8).words, "BANK, BR");
}

// Only the http and https schemes pass, in any case and with trailing spaces allowed, and only
// with a host after "//". Embedded spaces, control characters, other schemes and the empty string
// are refused.
TEST(WebLinks, OnlyPlainHttpAddressesReachTheShell) {
  struct Case {
    const char* address;
    bool ok;
  } cases[] = {{"https://agent.test/x", true}, {"http://agent.test", true}, {"HTTPS://Agent.test  ", true},
               {"file:///etc/passwd", false},  {"javascript:alert(1)", false}, {"https://", false},
               {"https://a b.test", false},    {"https://a.test/\x01", false}, {"", false},
               {"ftp://agent.test", false}};
  for (const auto& c : cases) EXPECT_EQ(tq::ef::isWebLink(c.address), c.ok) << c.address;
}

class SensitiveTable : public InstructionTest {};

TEST_F(SensitiveTable, TheTableIsReadOncePerNameAndAFailedReadIsReported) {
  eft::addWords({"Royal", "Bank"});
  // The table comes back in key order, so BANK precedes ROYAL although Royal was added first.
  EXPECT_EQ(tq::ef::find_sensitive_words("Royal Bank Widgets", 255).words, "BANK, ROYAL");
  EXPECT_FALSE(tq::ef::find_sensitive_words("", 255).found);

  // The cache reads the table again only when the name differs from the last one looked up. A word
  // added in between is therefore not seen for a repeated name.
  tq::ef::SensitiveWordsCache cache;
  EXPECT_EQ(cache.lookup("Imperial Widgets", 255).found, false);
  eft::addWords({"Imperial"});
  EXPECT_EQ(cache.lookup("Imperial Widgets", 255).found, false) << "the same name is not read again";
  EXPECT_EQ(cache.lookup("Imperial Widgets Two", 255).words, "IMPERIAL") << "a new name is";

  // A file that is not a data file: the failure is reported, not taken as "no words".
  std::filesystem::remove(data() + "/sensname.tps");
  std::ofstream(data() + "/sensname.tps") << "this is not a data file of the system, only a few bytes of text";
  // "Imperial Widgets" differs from the last name looked up ("Imperial Widgets Two"), so the table
  // is read again and meets the bad file.
  const auto failed = cache.lookup("Imperial Widgets", 255);
  EXPECT_TRUE(failed.readFailed);
  EXPECT_FALSE(failed.error.empty());
}

}  // namespace
