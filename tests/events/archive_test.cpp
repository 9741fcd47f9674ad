// The two archive runs over fixture folders: where each file and record ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "events_fixture.h"
#include "main/events/archive_rules.h"
#include "runtime/core/crc32.h"

namespace {

using namespace tq::events;

bool eventExists(int32_t id) {
  EVENTS.clear();
  EVE.EVENTID = id;
  return EVENTS.get(EVE.BYEVENTID) == 0;
}

bool documentExists(int64_t number) {
  DOCUMENT.clear();
  DOC.DOCUMENTNUMBER = rt::Decimal(static_cast<long long>(number));
  return DOCUMENT.get(DOC.DOCUMENTNUMBER_KEY) == 0;
}

class EventArchive : public EventsTest {
 protected:
  // Events of company 1 on days 100..104 with reports; one of company 2; one undated.
  void SetUp() override {
    EventsTest::SetUp();
    archive = scratch("archive");
    for (int i = 1; i <= 4; ++i) {
      std::string name = "report" + std::to_string(i) + ".pdf";
      writeFile(reports(name), "PDF " + std::to_string(i));
      addEvent(i, 1, 99 + i, name);
    }
    addEvent(5, 1, 104);                   // no file
    addEvent(6, 1, 104, "missing.pdf");    // file name without a file
    addEvent(7, 2, 101, "other.pdf");
    writeFile(reports("other.pdf"), "other");
    addEvent(8, 1, 0, "undated.pdf");
    writeFile(reports("undated.pdf"), "undated");
  }
  EventArchiveOptions options() {
    EventArchiveOptions o;
    o.companyId = 1;
    o.fromDate = 100;
    o.toDate = 104;
    o.folder = archive;
    return o;
  }
  std::vector<std::string> asked;
  CopyErrorQuestion goOn = [this](const std::string& source, const CopyResult& r) {
    asked.push_back(source + ": " + std::to_string(r.code));
    return true;
  };
  std::string archive;
};

TEST_F(EventArchive, CountsTheCompanysEventsInTheRangeWithTheirFileSizes) {
  EventArchiveOptions o = options();
  ArchiveTotals t = countEventArchive(o);
  EXPECT_EQ(t.records, 6);
  EXPECT_EQ(t.bytes, 4 * 5);
  o.companyId = 0;
  EXPECT_EQ(countEventArchive(o).records, 7);
  o.fromDate = o.toDate = 0;  // both blank: only undated events
  EXPECT_EQ(countEventArchive(o).records, 1);
}

TEST_F(EventArchive, CopyOnlyChangesNothingInReportsOrEvents) {
  EventArchiveOptions o = options();
  o.copy = true;
  ArchiveOutcome r = runEventArchive(o, goOn);
  EXPECT_EQ(r.copied, 4);
  EXPECT_TRUE(asked.empty());
  for (int i = 1; i <= 4; ++i) {
    std::string name = "report" + std::to_string(i) + ".pdf";
    EXPECT_EQ(readFile(archive + "/" + name), "PDF " + std::to_string(i));
    EXPECT_TRUE(exists(reports(name)));
    ASSERT_TRUE(eventExists(i));
    EXPECT_EQ(EVE.ARCHIVEFLAG, 0);
  }
}

TEST_F(EventArchive, CopyDeleteAndDeleteEventsWithFailuresKeepWhatFailed) {
  // report2 fails while it is read (a file that gives an I/O error even to
  // root), report3 is already in the archive, event 4 belongs to a share
  // certificate, event 5 names a file outside Reports.
  std::filesystem::remove(reports("report2.pdf"));
  std::filesystem::create_symlink("/proc/self/mem", reports("report2.pdf"));
  writeFile(archive + "/report3.pdf", "older archive copy");
  CERTLOG.clear();
  CERTLOG.ID = 1;
  CERTLOG.EVENTLOGID = 4;
  ASSERT_EQ(CERTLOG.add(), 0);
  writeFile(data() + "/secret.pdf", "not a report");
  EVENTS.clear();
  EVE.EVENTID = 5;
  ASSERT_EQ(EVENTS.get(EVE.BYEVENTID), 0);
  EVE.PDF_FILENAME = "../secret.pdf";
  ASSERT_EQ(EVENTS.put(), 0);

  EventArchiveOptions o = options();
  o.copy = o.deleteReports = o.deleteEvents = true;
  std::vector<long> steps;
  ArchiveOutcome r = runEventArchive(o, goOn, [&](long n, long total) { steps.push_back(n * 100 / total); });

  // Event 1: copied, report deleted, event deleted.
  EXPECT_EQ(readFile(archive + "/report1.pdf"), "PDF 1");
  EXPECT_FALSE(exists(reports("report1.pdf")));
  EXPECT_FALSE(eventExists(1));
  // Event 2: the half-written copy is removed; the report and event stay.
  EXPECT_TRUE(exists(reports("report2.pdf")));
  EXPECT_FALSE(exists(archive + "/report2.pdf"));
  EXPECT_TRUE(eventExists(2));
  // Event 3: the archive's own copy is not replaced; the report and event stay.
  EXPECT_EQ(readFile(archive + "/report3.pdf"), "older archive copy");
  EXPECT_EQ(readFile(reports("report3.pdf")), "PDF 3");
  EXPECT_TRUE(eventExists(3));
  EXPECT_EQ(EVE.ARCHIVEFLAG, 0);
  // Event 4: its report is archived, the event stays for its certificate.
  EXPECT_EQ(readFile(archive + "/report4.pdf"), "PDF 4");
  EXPECT_FALSE(exists(reports("report4.pdf")));
  ASSERT_TRUE(eventExists(4));
  EXPECT_EQ(EVE.ARCHIVEFLAG, 1);
  EXPECT_EQ(r.keptForCertificate, 1);
  // Event 5: the name outside Reports is a copy error; nothing is touched.
  EXPECT_EQ(readFile(data() + "/secret.pdf"), "not a report");
  EXPECT_FALSE(exists(archive + "/secret.pdf"));
  EXPECT_TRUE(eventExists(5));
  // Event 6: no file; the event goes.
  EXPECT_FALSE(eventExists(6));
  // Other company and undated: untouched.
  EXPECT_TRUE(eventExists(7) && eventExists(8));
  EXPECT_TRUE(exists(reports("other.pdf")));

  EXPECT_EQ(r.copyErrors, 3);
  EXPECT_EQ(asked, (std::vector<std::string>{reports("report2.pdf") + ": 5", reports("report3.pdf") + ": 17",
                                             reports("../secret.pdf") + ": 22"}));
  EXPECT_EQ(asked.size(), size_t(r.copyErrors));
  EXPECT_EQ(steps.back(), 100);
  std::string text = archiveFinishedText(r, "reports");
  EXPECT_NE(text.find("could not be copied and were left in place."), std::string::npos);
  EXPECT_NE(text.find("1 events were not deleted: they belong to Share Certificate Log entries."), std::string::npos);
}

TEST_F(EventArchive, NoAtACopyErrorStopsTheRun) {
  writeFile(archive + "/report1.pdf", "already");
  EventArchiveOptions o = options();
  o.copy = o.deleteReports = o.deleteEvents = true;
  ArchiveOutcome r = runEventArchive(o, [](const std::string&, const CopyResult&) { return false; });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.handled, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(eventExists(i));
  EXPECT_TRUE(exists(reports("report2.pdf")));
}

TEST_F(EventArchive, DeleteReportsWithoutCopyLeavesTheEventsMissingTheirFiles) {
  EventArchiveOptions o = options();
  o.deleteReports = true;
  runEventArchive(o, goOn);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(exists(reports("report" + std::to_string(i) + ".pdf")));
    ASSERT_TRUE(eventExists(i));
    EXPECT_EQ(EVE.ARCHIVEFLAG, 0);
    EXPECT_FALSE(EVE.PDF_FILENAME.blank());
  }
}

class ScanArchive : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    archive = scratch("scanarchive");
    addDocument(42, "Acme Ltd", 100, "Minutes", "Board meeting");
    addDocument(43, "ACME LTD", 101, "Minutes", "AGM");
    addDocument(44, "Acme Ltd", 102, "Letters", "../../escape");
    addDocument(45, "Acme Ltd", 103, "Letters", "No scan");
    addDocument(46, "Acme Ltd", 300, "Letters", "Out of range");
    addDocument(47, "Other Ltd", 100, "Letters", "Other company");
    for (int n : {42, 43, 44, 46, 47})
      writeFile(scans("000000" + std::to_string(n) + ".pdf"), "scan " + std::to_string(n));
  }
  ScanArchiveOptions options() {
    ScanArchiveOptions o;
    o.companyName = "Acme Ltd";
    o.fromDate = 100;
    o.toDate = 200;
    o.folder = archive;
    return o;
  }
  std::string archive;
};

TEST_F(ScanArchive, NamesAndCounts) {
  EXPECT_EQ(scannedFilePath(42), data() + "/pdfscans/00000042.pdf");
  EXPECT_EQ(scanArchiveName("Minutes  ", "Board meeting ", 42), "Minutes_Board meeting_42");
  ArchiveTotals t = countScanArchive(options());
  EXPECT_EQ(t.records, 4);
  EXPECT_EQ(t.bytes, 3 * 7);
  ScanArchiveOptions none = options();
  none.fromDate = none.toDate = 500;
  EXPECT_EQ(countScanArchive(none).records, 0);
}

TEST_F(ScanArchive, CopyAndDeleteKeepsTheDocumentWhoseCopyFailed) {
  writeFile(archive + "/Minutes_AGM_43", "kept");
  ScanArchiveOptions o = options();
  o.copy = o.deleteDocuments = true;
  std::vector<std::string> asked;
  ArchiveOutcome r = runScanArchive(o, [&](const std::string& source, const CopyResult&) {
    asked.push_back(source);
    return true;
  });
  // 42: copied under its archive name, record and scan deleted.
  EXPECT_EQ(readFile(archive + "/Minutes_Board meeting_42"), "scan 42");
  EXPECT_FALSE(documentExists(42));
  EXPECT_FALSE(exists(scans("00000042.pdf")));
  // 43: the archive already has that name; everything stays.
  EXPECT_EQ(readFile(archive + "/Minutes_AGM_43"), "kept");
  EXPECT_TRUE(documentExists(43));
  EXPECT_TRUE(exists(scans("00000043.pdf")));
  // 44: a description with "/" never leaves the archive folder; everything stays.
  EXPECT_TRUE(documentExists(44));
  EXPECT_TRUE(exists(scans("00000044.pdf")));
  EXPECT_FALSE(exists(archive + "/../../escape_44"));
  // 45: no scanned file: skipped for the copy, its record deleted.
  EXPECT_FALSE(documentExists(45));
  // Outside the range or of another company: untouched.
  EXPECT_TRUE(documentExists(46) && documentExists(47));
  EXPECT_EQ(r.copyErrors, 2);
  EXPECT_EQ(asked, (std::vector<std::string>{scans("00000043.pdf"), scans("00000044.pdf")}));
}

TEST_F(ScanArchive, DeleteWithoutCopyKeepsTheScans) {
  ScanArchiveOptions o = options();
  o.deleteDocuments = true;
  runScanArchive(o, [](const std::string&, const CopyResult&) { return true; });
  EXPECT_FALSE(documentExists(42));
  EXPECT_FALSE(documentExists(44));
  EXPECT_TRUE(exists(scans("00000042.pdf")));
  EXPECT_TRUE(documentExists(46));
}

}  // namespace
