// The progress of the export processes: each reads its records through the
// records runner (the "Processing Records" window) with the text, window
// name, warning name and estimate of its process, in the wizard's order.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/export_run.h"
#include "exchange_fixture.h"
#include "main/process/records_process.h"

using namespace tq::exchange;

namespace {

// One process as the records hook receives it: its text, window name, table name and estimate
// (`p.total`). The defaulted `==` lets whole lists of processes be compared with `EXPECT_EQ`.
struct Seen {
  std::string text, procedure, table;
  long long estimate;
  bool operator==(const Seen&) const = default;
};

// Lets gtest print each `Seen` when two lists differ, in the order text / window / table /
// estimate.
std::ostream& operator<<(std::ostream& o, const Seen& s) {
  return o << s.text << " / " << s.procedure << " / " << s.table << " / " << s.estimate;
}

// Runs one export of `company` into `folder` and returns the processes in the order the export
// started them. The export itself must complete, or the list would stop short.
std::vector<Seen> processesOf(int32_t company, const ExportOptions& options, const std::string& folder) {
  std::vector<Seen> seen;
  ExportScreen screen;
  // The hook records the process before it runs. It then hands the process on to
  // `runRecordsStraight` with the same table and `each`, so the records are still read and written
  // and the export can go on to the next process.
  screen.records = [&seen](const tq::RecordsProcess& p, rt::Table& t, bool started, const std::function<void()>& each) {
    seen.push_back({p.text, p.procedure, p.tableName, p.total});
    runRecordsStraight(p, t, started, each);
  };
  EXPECT_TRUE(exportCompanyRecord(company, folder, options, screen).complete);
  return seen;
}

// Company 7 from `addFixture` is exported twice, so both the register-only sequence and the full
// sequence are checked against the same data.
TEST_F(ExchangeTest, ProcessesShowTheirTextsAndEstimatesInTheirOrder) {
  addFixture();
  const std::vector<Seen> registers = {
      {"Exporting Company Info", "ExportCompany", "Company", 1},
      {"Exporting Presenters", "ExportPresenters", "Presenters", 2},
      {"Exporting Register Locations", "ExportRegisterLocations", "Registers", 2},
      {"Exporting Members", "ExportMembers", "Person", 2},
      {"Exporting Events Log", "ExportEvents", "Events", 2},
      {"Exporting Certificate Log", "ExportCertificateLog", "CertLog", 10},
      {"Exporting Share Types", "ExportShareTypes", "ShareTypes", 2},
      {"Exporting Share Movements", "ExportShareMovements", "Movements", 2},
      {"Exporting Dividends", "ExportDividends", "Dividends", 2},
      {"Exporting Directors", "ExportDirectors", "Person", 2},
      {"Exporting Other Directorships", "ExportOtherDirectorships", "Person", 10},
      {"Exporting Directors Interests in Shares", "ExportDirectorsInterests", "Directors", 10},
      {"Exporting Minutes", "ExportMinutes", "Minutes", 2},
      {"Exporting Mortgages", "ExportMortgages", "Mortgages", 2},
      {"Exporting Debentures", "ExportDebentures", "Debentures", 2},
      {"Exporting Filing Actions", "ExportFilingActions", "FilingAction", 20},
  };
  // Without the scanned documents the three document processes show nothing.
  EXPECT_EQ(processesOf(7, ExportOptions{true, true, false}, out()), registers);

  // The three document processes come after all sixteen register processes. The estimates follow
  // the process, not the table: "Document" shows 20 for the descriptions but 2 for the files
  // written.
  std::vector<Seen> all = registers;
  all.push_back({"Exporting Scanned Document Descriptions", "ExportDocuments", "Document", 20});
  all.push_back({"Exporting Scanned Document Types", "ExportDocumentTypes", "Doctype", 2});  // the two types
  all.push_back({"Exporting Scanned Documents", "ExportScannedDocuments", "Document", 2});  // the rows written
  EXPECT_EQ(processesOf(7, ExportOptions{false, false, true}, out()), all);
}

// Emptying "tslnpdf" and "tslnscan" shows each sub-folder's window with what
// it does; "Deleting ..." only where there are files, and the window closes.
TEST_F(ExchangeTest, SubFoldersAreEmptiedInTheirOwnWindows) {
  // The fixture's export has nothing in "tslnpdf" yet, so a file is placed there. That gives the
  // PDF step something to delete, while "tslnscan" stays empty and shows no "Deleting" line.
  addFixture();
  write(out() + "tslnpdf/placed-by-user.pdf", "x");
  std::vector<std::string> said;
  ExportScreen screen;
  // A null message is how the step reports that its window closed; it is recorded as "closed" so
  // the closing shows in the list.
  screen.folderStep = [&said](const FolderStep& step, const char* message) {
    said.push_back(std::string(step.procedure) + ", " + step.title + ": " + (message ? message : "closed"));
  };
  // Company 8 with every option off: the sub-folders are emptied even when neither PDFs nor scans
  // are exported.
  ASSERT_TRUE(exportCompanyRecord(8, out(), ExportOptions{}, screen).complete);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "ClearExportedReports, PDF Reports: Looking for existing PDF reports",
                      "ClearExportedReports, PDF Reports: Deleting previous exported PDF reports",
                      "ClearExportedReports, PDF Reports: closed",
                      "ClearExportedScans, Scanned Documents: Looking for existing document files",
                      "ClearExportedScans, Scanned Documents: closed",
                  }));
}

}  // namespace
