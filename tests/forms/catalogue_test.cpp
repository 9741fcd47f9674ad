// The catalogue update: the published date against the stored one, the
// download and the merge of the catalogue file, and its export.
#include <algorithm>
#include <atomic>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_standard_export.h"
#include "dictionary/tables/settings/forms_types.h"
#include "forms/data_update.h"
#include "forms/forms_globals.h"
#include "forms/forms_merge.h"
#include "forms_fixture.h"
#include "http_test_server.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/storage/data_file_copy.h"
#include "runtime/storage/file_callback.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::forms;
using rt::ui::TestDriver;

// Writes the catalogue file at GLO:FORMSEXP.
void writeExport(const std::vector<StdForm>& rows) {
  // Creates a fresh table file at the export path and adds each row. Any non-zero status fails the
  // test at that point.
  ASSERT_EQ(FORMS_STANDARD_EXPORT.create(), 0);
  ASSERT_EQ(FORMS_STANDARD_EXPORT.open(), 0);
  for (const auto& f : rows) {
    FORMS_STANDARD_EXPORT.clear();
    FOREXP.ID = f.id;
    FOREXP.TYPE = f.type;
    FOREXP.CATEGORY = f.category;
    FOREXP.DESCRIPTION = f.description;
    FOREXP.FORMNUMBER = f.formNumber;
    FOREXP.URL = f.url;
    FOREXP.LOCALFILENAME = f.localFilename;
    FOREXP.DATE = f.date;
    ASSERT_EQ(FORMS_STANDARD_EXPORT.add(), 0);
  }
  FORMS_STANDARD_EXPORT.close();
}

std::vector<std::string> exportRows() {
  std::vector<std::string> out;
  // Reads back every row as "id:description:date" in stored order, opened read-only and shared.
  EXPECT_EQ(FORMS_STANDARD_EXPORT.open(rt::AccessMode::ReadOnlyShared), 0);
  FORMS_STANDARD_EXPORT.set();
  while (FORMS_STANDARD_EXPORT.next() == 0)
    out.push_back(std::to_string(FOREXP.ID) + ":" + FOREXP.DESCRIPTION.clip() + ":" + std::to_string(FOREXP.DATE));
  FORMS_STANDARD_EXPORT.close();
  return out;
}

// Refuses `op` on the table it watches once `allowed` of them went through.
class Refuse : public rt::FileCallback {
 public:
  Refuse(rt::TableOp op, int allowed) : op_(op), allowed_(allowed) {}
  // Other operations always pass. For the watched one, the post-decrement lets `allowed` calls
  // through. With allowed 2, the checks see 2 and 1 and pass, then 0 and refuse.
  bool functionCalled(rt::Table&, rt::TableOp op, bool) override { return op != op_ || allowed_-- > 0; }
  // Never refuses after an operation has run, so only functionCalled decides.
  bool functionDone(rt::Table&, rt::TableOp, int, bool) override { return true; }

 private:
  rt::TableOp op_;
  int allowed_;
};

// The files of `folder` but the storage layer's own (named with a leading dot).
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string()[0] != '.') out.push_back(e.path().filename().string());
  // Sorted so the comparison does not depend on directory order.
  std::sort(out.begin(), out.end());
  return out;
}

class Catalogue : public FormsTest {};

// Row 1 is replaced, row 2 is deleted by a marker, row 3's zero date becomes today, row 7 is
// added, marker 8 names no stored row, and row 9 is absent from the export and kept.
TEST_F(Catalogue, MergeReplacesAddsDeletesAndAdjustsFavourites) {
  addStandard({{1, "Company", "Officers", "Appointment", "AP01", "http://old/AP01.pdf", "AP01.pdf", 100},
               {2, "Company", "Officers", "Termination", "TM01", "http://x/TM01.pdf", "TM01.pdf", 100},
               {3, "Company", "Capital", "Allotment", "SH01", "http://x/SH01.pdf", "SH01.pdf", 100},
               {9, "Company", "Other", "Kept", "ZZ99", "http://x/ZZ99.pdf", "ZZ99.pdf", 100}});
  addFavourite(1, "http://new/AP01.pdf", 1);  // equals the catalogue's new address: dropped
  addFavourite(2, "http://mine/TM01.pdf", 1);  // its form is deleted: the favourite stays
  addFavourite(3, "http://mine/SH01.pdf", 0);  // differs: stays
  writeExport({{1, "Company", "Officers", "Appointment", "AP01", "http://new/AP01.pdf", "AP01a.pdf", 200},
               {2, "", "", "*DELETED*", "", "", "", 200},
               {3, "Company", "Capital", "Allotment", "SH01", "http://x/SH01.pdf", "SH01.pdf", 0},
               {7, "Company", "Capital", "Return", "SH03", "http://x/SH03.pdf", "SH03.pdf", 200},
               {8, "", "", "*DELETED*", "", "", "", 200}});
  EXPECT_TRUE(UPDATESTANDARDDATABASE());
  const std::string today = std::to_string(rt::today());
  EXPECT_EQ(standardRows(), (std::vector<std::string>{"1:AP01:Company:Officers:AP01a.pdf:200",
                                                      "3:SH01:Company:Capital:SH01.pdf:" + today,
                                                      "7:SH03:Company:Capital:SH03.pdf:200",
                                                      "9:ZZ99:Company:Other:ZZ99.pdf:100"}));
  // Favourite 1 loses its override because it now equals the catalogue's address, and it keeps its
  // flag. The other favourites stay as they were.
  EXPECT_EQ(favouriteRows(), (std::vector<std::string>{"1::1", "2:http://mine/TM01.pdf:1", "3:http://mine/SH01.pdf:0"}));
}

TEST_F(Catalogue, ExportCarriesEveryIdentifierAndMarkersMergeAsDeletes) {
  addStandard({{1, "T", "C", "One", "F1", "u1", "f1.pdf", 50},
               {2, "T", "C", "Two", "F2", "u2", "f2.pdf", 50},
               {5, "T", "C", "Five", "F5", "u5", "f5.pdf", 50}});
  EXPORTDATA();
  const std::string today = std::to_string(rt::today());
  // The missing ids 3 and 4 are filled with *DELETED* markers dated today, so every id up to the
  // highest appears once.
  EXPECT_EQ(exportRows(), (std::vector<std::string>{"1:One:50", "2:Two:50", "3:*DELETED*:" + today,
                                                    "4:*DELETED*:" + today, "5:Five:50"}));
  {
    // The scope releases the table before the merge opens it.
    rt::TableUse use(FORMS_STANDARD);
    FORMS_STANDARD.clear();
    FOR.ID = 5;
    ASSERT_EQ(FORMS_STANDARD.get(FOR.IDKEY), 0);
    ASSERT_EQ(FORMS_STANDARD.deleteRecord(), 0);
  }
  // Merging the earlier export then deletes the new 3 and 4 through their markers and restores 5
  // from its row.
  addStandard({{3, "T", "C", "Three", "F3", "u3", "f3.pdf", 50}, {4, "T", "C", "Four", "F4", "u4", "f4.pdf", 50}});
  EXPECT_TRUE(UPDATESTANDARDDATABASE());
  EXPECT_EQ(standardRows(), (std::vector<std::string>{"1:F1:T:C:f1.pdf:50", "2:F2:T:C:f2.pdf:50",
                                                      "5:F5:T:C:f5.pdf:50"}));
}

TEST_F(Catalogue, FailedExportSaysSoAndLeavesNoPartialFile) {
  addStandard({{1, "T", "C", "One", "F1", "u1", "f1.pdf", 50},
               {2, "T", "C", "Two", "F2", "u2", "f2.pdf", 50},
               {4, "T", "C", "Four", "F4", "u4", "f4.pdf", 50}});
  struct Case {
    const char* name;
    rt::TableOp op;
    int allowed;
    bool earlierExport;
  } cases[] = {
      {"the file not made", rt::TableOp::Create, 0, false},
      {"a row not added", rt::TableOp::Add, 2, false},
      {"a row not added over an earlier export", rt::TableOp::Add, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without an export file unless it writes one. That earlier export is written
    // before the callback is set, so it is never refused.
    std::filesystem::remove(GLO::FORMSEXP.clip());
    if (c.earlierExport) writeExport({{9, "T", "C", "Earlier", "F9", "u9", "f9.pdf", 40}});
    rt::headless::clearMessages();
    Refuse refuse(c.op, c.allowed);
    FORMS_STANDARD_EXPORT.setCallback(&refuse);
    EXPORTDATA();
    FORMS_STANDARD_EXPORT.setCallback(nullptr);
    ASSERT_FALSE(rt::headless::shownMessages().empty());
    const auto told = rt::headless::shownMessages().back();
    EXPECT_EQ(told.title, "Export Data");
    // The message must quote the export path.
    EXPECT_NE(told.text.find("\"" + GLO::FORMSEXP.clip() + "\""), std::string::npos) << told.text;
    if (c.earlierExport) {
      EXPECT_EQ(exportRows(), std::vector<std::string>{"9:Earlier:40"});
      // The earlier export is still intact and is the only file in tmp, so the failed attempt left
      // no partial file beside it.
      EXPECT_EQ(filesIn(path("tmp")), std::vector<std::string>{"FormsExp.tps"});
    } else {
      EXPECT_TRUE(filesIn(path("tmp")).empty());
    }
  }
  // With the callback removed, the export succeeds and replaces the earlier file in place.
  EXPORTDATA();  // with nothing refused it replaces the earlier export
  const std::string today = std::to_string(rt::today());
  // Row 4 now exists, so only id 3 is filled with a marker.
  EXPECT_EQ(exportRows(), (std::vector<std::string>{"1:One:50", "2:Two:50", "3:*DELETED*:" + today, "4:Four:50"}));
  EXPECT_EQ(filesIn(path("tmp")), std::vector<std::string>{"FormsExp.tps"});
}

TEST_F(Catalogue, UnusableFilesChangeNothing) {
  addStandard({{1, "T", "C", "One", "F1", "u1", "f1.pdf", 50}});
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"not a data file", [] { writeFile(GLO::FORMSEXP.clip(), std::string(4096, 'x')); }},
      {"another table's layout",
       [] {
         std::filesystem::remove(GLO::FORMSEXP.clip());
         { rt::TableUse types(FORMS_TYPES); }
         ASSERT_TRUE(rt::copyDataFile(rt::currentFolder() + "/FormsTyp.tps", GLO::FORMSEXP.clip()).ok());
       }},
      {"a local file name outside the forms folder",
       [] { writeExport({{1, "T", "C", "Changed", "F1", "u1", "ok.pdf", 60}, {2, "T", "C", "Two", "F2", "u", "../x.pdf", 60}}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::headless::clearMessages();
    c.make();
    EXPECT_FALSE(UPDATESTANDARDDATABASE());
    ASSERT_FALSE(rt::headless::shownMessages().empty());
    EXPECT_EQ(rt::headless::shownMessages().back().title, kUnusableTitle);
    // Row 1 is unchanged in every case, even when the export carried a changed description for it.
    EXPECT_EQ(standardRows(), std::vector<std::string>{"1:F1:T:C:f1.pdf:50"});
  }
}

class CatalogueCheck : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // Points the catalogue's base address at the loopback server.
    rt::putIni("Catalogue", "Base Address", "http://127.0.0.1:" + std::to_string(http.port()), "Forms.ini");
    addStandard({{1, "T", "C", "One", "F1", "u1", "f1.pdf", 50}});
  }
  // Publishes a date and a catalogue file (written at GLO:FORMSEXP, then moved aside).
  void publish(const std::string& date, const std::vector<StdForm>& rows) {
    // The date is served as plain text. The export file is built locally, served as bytes and then
    // removed, so an update can only use the downloaded copy.
    http.rawAnswers["/FormsDatabase/FormsDate.txt"] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                                      std::to_string(date.size()) + "\r\n\r\n" + date;
    writeExport(rows);
    std::string bytes = readFile(GLO::FORMSEXP.clip());
    std::filesystem::remove(GLO::FORMSEXP.clip());
    http.rawAnswers["/FormsDatabase/FormsExp.tps"] =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(bytes.size()) +
        "\r\n\r\n" + bytes;
  }
  void run(void (*check)()) {
    int t = rt::start([check](const rt::ThreadParameters&) { check(); });
    // Polls for up to 40 rounds of 50 ms, about two seconds, and answers any unusable-catalogue
    // message with OK so the check can return.
    for (int i = 0; i < 40 && !rt::waitThread(t, std::chrono::milliseconds(50)); ++i) {
      rt::net::waitTransfersIdle();
      drv.settle();
      for (const auto& m : drv.pendingMessages())
        if (m.title == kUnusableTitle) drv.answer(m.text, rt::BUTTON_OK);
    }
    EXPECT_TRUE(rt::waitThread(t));
  }
  size_t catalogueRequests() const {
    size_t n = 0;
    // Counts every request naming the catalogue file.
    for (const auto& r : http.requests()) n += r.find("FormsExp.tps") != std::string::npos;
    return n;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& m : drv.shownMessages()) out.push_back(m.title);
    return out;
  }

  testnet::HttpTestServer http;
  TestDriver drv;
};

TEST_F(CatalogueCheck, PublishedDateAgainstTheStoredOne) {
  const int32_t stored = rt::makeDate(1, 3, 2010);
  struct Case {
    const char* published;
    bool force;
    bool offered;
  } cases[] = {{"01/03/2010", false, false}, {"01/02/2010", false, false}, {"02/03/2010", false, true},
               {"01/03/2010", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.published) + (c.force ? " forced" : ""));
    storeCatalogueDate(stored);
    publish(c.published, {{1, "T", "C", "One", "F1", "u1", "f1.pdf", 60}});
    const size_t before = catalogueRequests();
    // Answers are queued for each prompt the check may show: yes to the offer, no to refreshing
    // local copies, and OK to the up-to-date notice.
    drv.answerInAdvance("An updated forms database was found.||Would you like to download the update?",
                        rt::BUTTON_YES);
    drv.answerInAdvance("The forms database has been successfully updated.||Would you like to download updated local "
                        "copies all previously downloaded forms that have changed?",
                        rt::BUTTON_NO);
    drv.answerInAdvance("You already have the latest version of the forms database on your system.||Press OK to exit.",
                        rt::BUTTON_OK);
    run(c.force ? &forceDataUpdate : &CHECKFORDATAUPDATES);
    EXPECT_EQ(catalogueRequests() - before, c.offered ? 1u : 0u);
    const int32_t published = *rt::readDate(c.published, "@d06");
    // The stored date moves to the published one only when the catalogue was fetched and merged.
    EXPECT_EQ(storedCatalogueDate(), c.offered ? published : stored);
    EXPECT_EQ(titles().back(), c.offered ? "Database Updated" : "Forms Database up to date");
    if (c.offered) {
      EXPECT_EQ(GLO::DATAVERSION.clip(), std::string("Forms Database: ") + c.published);
    }
  }
}

TEST_F(CatalogueCheck, UnusableCatalogueKeepsTheStoredDate) {
  storeCatalogueDate(rt::makeDate(1, 3, 2010));
  // The newer catalogue has a row naming a path, so it cannot be merged.
  publish("05/03/2010", {{1, "T", "C", "Changed", "F1", "u1", "../x.pdf", 60}});
  drv.answerInAdvance("An updated forms database was found.||Would you like to download the update?", rt::BUTTON_YES);
  run(&CHECKFORDATAUPDATES);
  EXPECT_EQ(titles().back(), std::string(kUnusableTitle));
  EXPECT_EQ(storedCatalogueDate(), rt::makeDate(1, 3, 2010));
  EXPECT_EQ(standardRows(), std::vector<std::string>{"1:F1:T:C:f1.pdf:50"});
}

TEST_F(CatalogueCheck, ForcedUpdateThatMergesNothingKeepsTheStoredDate) {
  const int32_t stored = rt::makeDate(1, 3, 2010);
  const std::string offer = "An updated forms database was found.||Would you like to download the update?";
  struct Case {
    const char* name;
    const char* published;
    const char* localName;  // of the published row; a path makes the catalogue unusable
    // Declining the offer, an unusable catalogue and a missing published date all leave the stored
    // date and the rows unchanged, even when forced.
    std::vector<std::pair<std::string, unsigned>> answers;
  } cases[] = {
      {"declined", "01/03/2010", "f1.pdf", {{offer, rt::BUTTON_NO}}},
      {"unusable catalogue", "01/03/2010", "../x.pdf", {{offer, rt::BUTTON_YES}}},
      {"no published date", "",  "f1.pdf",
       {{"There was a problem obtaining details of the latest version of the forms database.||This may be due to "
         "your not being connected to the Internet or some other Internet problem.||Press OK to exit.",
         rt::BUTTON_OK}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storeCatalogueDate(stored);
    publish(c.published, {{1, "T", "C", "Changed", "F1", "u1", c.localName, 60}});
    for (const auto& [text, button] : c.answers) drv.answerInAdvance(text, button);
    run(&forceDataUpdate);
    EXPECT_EQ(storedCatalogueDate(), stored);
    EXPECT_EQ(standardRows(), std::vector<std::string>{"1:F1:T:C:f1.pdf:50"});
  }
}

TEST_F(CatalogueCheck, NoDateOrNoServiceCannotCheck) {
  for (const char* date : {"", "not a date"}) {
    SCOPED_TRACE(date);
    // An empty or unparsable published date cannot be compared with the stored one.
    publish(date, {});
    const size_t shown = drv.shownMessages().size();
    // The automatic check reports nothing, so the count of shown messages stays the same.
    run(&AUTOCHECKFORDATAUPDATES);  // silent
    EXPECT_EQ(drv.shownMessages().size(), shown);
    drv.answerInAdvance("There was a problem obtaining details of the latest version of the forms database.||This may "
                        "be due to your not being connected to the Internet or some other Internet problem.||Press OK "
                        "to exit.",
                        rt::BUTTON_OK);
    run(&CHECKFORDATAUPDATES);
    EXPECT_EQ(titles().back(), "Cannot check for updated forms database");
  }
  // No date was ever stored in this test, and failed checks leave it at 0.
  EXPECT_EQ(storedCatalogueDate(), 0);
}

}  // namespace
