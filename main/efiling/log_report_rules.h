#pragma once
// What the e-filing log report options decide without a window: the sections
// each report type includes, and which choices the highlighted instruction
// and row leave to the user.
#include <string>

namespace tq::efiling {

struct ReportSwitches {
  std::string type = "Instruction";
  int hNotes = 1, hEmailBody = 1, hData = 1, hHeaders = 1, hPdf = 0, fullDetail = 1;
  int tCodes = 0, tEmailBody = 0, tHeaders = 0, tNotes = 0;
};
// The switches after the report type or the display was chosen.
void applyReportType(ReportSwitches& s);

// What the highlighted instruction and row hold.
struct ReportFacts {
  bool emailText = false, emailHeaders = false, pdf = false, otherEmail = false;
  bool ownRow = false;  // the highlighted row belongs to the highlighted instruction
  std::string entryType;
};
// The choices shown (a hidden switch is also off).
struct ReportChoices {
  bool hEmailBody = true, hHeaders = true, hPdf = true, hData = true, display = true, displayEnabled = true;
  bool rowOnly = true;                  // "Highlighted detail only"
  bool tHeaders = true, tCodes = true;  // only for the row's report
  bool summaryOnly = false;             // the transactions only as a summary
};
ReportChoices reportChoices(const ReportFacts& f, const std::string& type);

}  // namespace tq::efiling
