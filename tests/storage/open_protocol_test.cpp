// The opening protocol: creation, the stops with their messages, key rebuild,
// owner passwords and encryption, use counters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <thread>

#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "storage_fixture.h"
#include "test_tables.h"

namespace {

using OpenProtocol = DataFolderTest;

// This returns the text of the Halted that f throws, or an empty string when f returns normally.
std::string protocolHaltReason(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::Halted& h) {
    return h.what();
  }
  return "";
}

// The first 16 bytes are read; a plain SQLite database begins with "SQLite format 3" and a zero
// byte, and a shorter file leaves the rest zero.
std::string header(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string h(16, '\0');
  in.read(h.data(), 16);
  return h;
}

void addProtocolWork(int id, const char* code, int date) {
  WORK.clear();
  WRK.ID = id;
  WRK.CODE = code;
  WRK.DATE = date;
  // A failing ASSERT here returns only from this helper, and the test goes on.
  ASSERT_EQ(WORK.add(), 0) << WORK.errorText();
}

TEST_F(OpenProtocol, CreatesAMissingTableEmpty) {
  rt::openTable(COMPANY, true);
  EXPECT_TRUE(COMPANY.isOpen());
  EXPECT_EQ(COMPANY.records(), 0);
  COMPANY.close();
  EXPECT_TRUE(std::filesystem::exists(path("COMPANY.TPS")));
  // Indexed files declared without an extension get ".tps".
  rt::openTable(WORK, true);
  WORK.close();
  EXPECT_TRUE(std::filesystem::exists(path("work.tps")));
}

// Two threads that both find a data file missing create it at the same
// moment: each opens the one file the first of them made, and the record each
// adds is in it.
TEST_F(OpenProtocol, ThreadsCreatingAMissingFileTogetherBothUseOneFile) {
  // The race is run 12 times, because one run may not land both creations at the same moment.
  for (int round = 0; round < 12; ++round) {
    // The latch of 2 releases both threads together, so each finds the file missing at once.
    std::latch start(2);
    std::string outcome[2];
    auto creator = [&](int id) {
      start.arrive_and_wait();
      try {
        rt::openTable(COMPANY, true);
        COMPANY.clear();
        COM.COMPANYID = id;
        COM.NAME = "Company " + std::to_string(id);
        if (COMPANY.add() != 0) outcome[id - 1] = "add: " + COMPANY.errorText();
        COMPANY.close();
      } catch (const rt::Halted& h) {
        outcome[id - 1] = h.what();
      }
    };
    std::thread first(creator, 1), second(creator, 2);
    first.join();
    second.join();
    EXPECT_EQ(outcome[0], "") << "round " << round;
    EXPECT_EQ(outcome[1], "") << "round " << round;
    ASSERT_EQ(COMPANY.open(), 0) << COMPANY.errorText();
    EXPECT_EQ(COMPANY.records(), 2) << "round " << round;
    COMPANY.close();
    // Removing the file makes the next round find it missing again.
    ASSERT_EQ(COMPANY.remove(), 0);
  }
  // No round may have shown any message.
  EXPECT_TRUE(rt::headless::shownMessages().empty());
  // Nothing of the work files is left beside the data file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);  // the anchor
}

TEST_F(OpenProtocol, MissingContactsStopsTheProgram) {
  // CONTACTS' own createWhenMissing is passed, and with it a missing file stops the program rather
  // than being made.
  EXPECT_EQ(protocolHaltReason([] { rt::openTable(CONTACTS, CONTACTS.decl().createWhenMissing); }), "File Creation Error!");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "File Creation Error");
  EXPECT_EQ(shown[0].text, "Error: (File Not Found (2)) creating Contacts.tps.  Press OK to end this application.");
  EXPECT_FALSE(std::filesystem::exists(path("Contacts.tps")));
}

TEST_F(OpenProtocol, FileNamesMatchWithoutRegardToCase) {
  rt::openTable(WORK, true);
  addProtocolWork(1, "A", 10);
  WORK.close();
  // WORK2 names the same file "WORK.tps": found (its keys differ), not missing.
  EXPECT_EQ(WORK2.open(), rt::kInvalidKeyFile);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 2);  // work.tps and the anchor
}

TEST_F(OpenProtocol, InvalidKeysAreRebuiltOnlyWhenTheUserAgrees) {
  rt::openTable(WORK, true);
  addProtocolWork(1, "A", 10);
  addProtocolWork(2, "B", 20);
  WORK.close();

  // The scripted answer No to the rebuild question ends in the halt "Invalid Key!".
  rt::headless::scriptAnswer(rt::BUTTON_NO);
  EXPECT_EQ(protocolHaltReason([] { rt::openTable(WORK2, true); }), "Invalid Key!");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Invalid Key");
  EXPECT_EQ(shown[0].text, "WORK.tps key file is invalid.  Do you want to rebuild the key?");

  rt::headless::scriptAnswer(rt::BUTTON_YES);
  // With the answer Yes the keys are rebuilt to WORK2's declaration, and its CODEKEY then finds
  // record 2 by code "B".
  rt::openTable(WORK2, true);
  ASSERT_TRUE(WORK2.isOpen());
  WORK2.clear();
  WRK2.CODE = "B";
  ASSERT_EQ(WORK2.get(WRK2.CODEKEY), 0);
  EXPECT_EQ(WRK2.ID, 2);
  WORK2.close();
  // The old declaration now finds keys it does not know.
  EXPECT_EQ(WORK.open(), rt::kInvalidKeyFile);
}

TEST_F(OpenProtocol, AFailedRebuildStopsWithKeyRebuildError) {
  rt::openTable(WORK, true);
  addProtocolWork(1, "Same", 10);
  // Both records carry CODE "Same", which the rebuilt unique key cannot hold.
  addProtocolWork(2, "Same", 20);  // the new unique key cannot be built over these
  WORK.close();
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  EXPECT_EQ(protocolHaltReason([] { rt::openTable(WORK2, true); }), "Error Rebuilding Key!");
  auto shown = rt::headless::shownMessages();
  // Two messages are shown: first the rebuild question, then the error reporting code 40.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "Key Rebuild Error");
  EXPECT_EQ(shown[1].text, "Error: (Creates Duplicate Key (40)) repairing key for WORK.tps.  Press OK to end this application.");
  // Nothing was lost: the old declaration still opens the file with both records.
  rt::openTable(WORK, true);
  EXPECT_EQ(WORK.records(), 2);
  WORK.close();
}

TEST_F(OpenProtocol, ALayoutMismatchStopsWithInvalidFile) {
  rt::openTable(WORK, true);
  WORK.close();
  // WORK3 declares another record layout over the same file, which is reported as code 47 and
  // stops the program.
  EXPECT_EQ(protocolHaltReason([] { rt::openTable(WORK3, true); }), "Invalid File!");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Invalid File");
  EXPECT_EQ(shown[0].text, "Error: (Invalid Record Declaration (47)) accessing WORK.TPS.  Press OK to end this application.");
}

TEST_F(OpenProtocol, OtherFailuresStopWithFileAccessError) {
  { std::ofstream(path("COMPANY.TPS")) << "not a data file at all, just some text that fills a page"; }
  // A file of plain text in place of the data file ends in the general halt "Disk Error".
  EXPECT_EQ(protocolHaltReason([] { rt::openTable(COMPANY, true); }), "Disk Error");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "File Access Error");
  // Only the start of the text is fixed: rfind at position 0 returns 0 only when the text begins
  // with that prefix.
  EXPECT_EQ(shown[0].text.rfind("File (COMPANY.TPS) could not be opened.  Error: ", 0), 0u) << shown[0].text;
}

TEST_F(OpenProtocol, EncryptedFilesNeedTheOwnerPassword) {
  rt::openTable(COMPANY, true);
  COMPANY.clear();
  COM.COMPANYID = 1;
  COM.NAME = "Secret Holdings Ltd";
  ASSERT_EQ(COMPANY.add(), 0);
  COMPANY.close();

  std::string bytes;
  {
    std::ifstream in(path("COMPANY.TPS"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // An encrypted file does not begin with the plain SQLite header, and the company name does not
  // appear anywhere in its bytes.
  EXPECT_NE(header(path("COMPANY.TPS")), std::string("SQLite format 3\0", 16));
  EXPECT_EQ(bytes.find("Secret Holdings"), std::string::npos);

  setenv("TESSALON_OWNER_PASSWORD", "518", 1);
  // The owner password from the environment is used when set, and the wrong one gives
  // kAccessDenied.
  EXPECT_EQ(COMPANY.open(), rt::kAccessDenied);
  unsetenv("TESSALON_OWNER_PASSWORD");
  // With the variable unset the file opens again.
  ASSERT_EQ(COMPANY.open(), 0);
  EXPECT_EQ(COMPANY.records(), 1);
  COMPANY.close();
}

TEST_F(OpenProtocol, PasswordProtectedFilesInTheClearRefuseAnotherPassword) {
  rt::openTable(PLAIN, true);
  PLAIN.close();
  // PLAIN is written in the clear, so its header is the plain SQLite one, yet another owner
  // password is still refused.
  EXPECT_EQ(header(path("plain.tps")), std::string("SQLite format 3\0", 16));
  setenv("TESSALON_OWNER_PASSWORD", "999", 1);
  EXPECT_EQ(PLAIN.open(), rt::kAccessDenied);
  unsetenv("TESSALON_OWNER_PASSWORD");
  EXPECT_EQ(PLAIN.open(), 0);
  PLAIN.close();
}

TEST_F(OpenProtocol, NestedUsersShareOneOpenInstance) {
  {
    rt::TableUse outer(COMPANY);
    EXPECT_TRUE(COMPANY.isOpen());
    {
      rt::TableUse inner(COMPANY);
      // USED counts the nested TableUse objects sharing the one open instance.
      EXPECT_EQ(COMPANY.USED, 2);
    }
    EXPECT_TRUE(COMPANY.isOpen());
    EXPECT_EQ(COMPANY.USED, 1);
  }
  // The file closes only when the last user leaves and USED returns to 0.
  EXPECT_FALSE(COMPANY.isOpen());
  EXPECT_EQ(COMPANY.USED, 0);
}

}  // namespace
