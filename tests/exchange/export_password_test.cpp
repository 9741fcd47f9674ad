// The password a protected company asks before it is exported.
#include <gtest/gtest.h>

#include "exchange/export_password.h"

namespace {

using tq::exchange::passwordAccepted;
using tq::exchange::passwordNote;

TEST(ExportPassword, EntriesAcceptedAndRefused) {
  struct Case {
    const char* entered;
    const char* company;
    const char* master;
    bool accepted;
  } cases[] = {
      {"secret", "secret", "", true},
      {"secret  ", "secret", "", true},  // trailing blanks of the 20-character entry
      {"master", "secret", "master", true},
      {"wrong", "secret", "master", false},
      {"Secret", "secret", "", false},
      {"", "secret", "", false},   // blank is refused without a master password
      {"", "secret", "master", false},
      {"   ", "", "", false},       // also when both passwords are blank
      {"master", "secret", "", false},
  };
  for (const auto& c : cases) {
    std::string entered = c.entered;
    EXPECT_EQ(passwordAccepted(entered, c.company, c.master), c.accepted) << c.entered << "/" << c.master;
    EXPECT_EQ(entered.find_first_not_of('\0'), std::string::npos) << "entry not wiped";
  }
}

TEST(ExportPassword, NoteNamesTheMasterPasswordOnlyWhenThereIsOne) {
  const std::string first = "A password has previously been created for this Company. Please enter this password below.";
  EXPECT_EQ(passwordNote(""), first);
  EXPECT_EQ(passwordNote("    "), first);
  EXPECT_EQ(passwordNote("m"), first +
                                   "\r\n\r\nYou may also gain access by entering the system \"Master Password\" that "
                                   "has previously been created.");
}

}  // namespace
