/*
 * Gathers the record counts and the folder and version texts, and lays them out as one report.
 * countDataUsage reads each table's record count and walks COMPANY once for the flag counts.
 * countText formats a count for display. UsageLayout builds a page header and one tall detail
 * band, and its lines are placed at a running y. DATAUSAGEREPORT fills that band and prints it
 * through an OfficeFrame over CERT, whose printRecord prints the detail band.
 */
#include "reports/office/data_usage.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace office {

DataUsageCounts countDataUsage() {
  DataUsageCounts c;
  // A negative record count is reported as 0.
  c.companies = std::max(0, COMPANY.records());
  c.persons = std::max(0, PERSON.records());
  c.members = std::max(0, MEMBERS.records());
  c.officers = std::max(0, DIRECTORS.records());
  c.presenters = std::max(0, PRESENTERS.records());
  // The sub-counts count any nonzero flag. If the read cannot be set up they stay 0.
  if (COMPANY.set(-1) == 0) {
    COMPANY.stream();
    while (COMPANY.next() == 0) {
      if (COM.ARCHIVE_FLAG != 0) ++c.hidden;
      if (COM.DORMANT_FLAG != 0) ++c.dormant;
      if (COM.REG_OFFICE_FLAG != 0) ++c.regOffice;
    }
    COMPANY.flush();
  }
  return c;
}

// Example: 1234567 gives digits "1234567", and commas go before i = 1 and i = 4, making
// "1,234,567". That is 9 characters, so five spaces pad it to 14. The sign is added after
// grouping. A text of 14 or more characters is left unpadded.
std::string countText(long n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  if (n < 0) out = "-" + out;
  return out.size() < 14 ? std::string(14 - out.size(), ' ') + out : out;
}

namespace {

using namespace layout;
namespace rr = rt::report;

struct UsageLayout {
  rr::Report report;
  rr::Band detail{rr::BandKind::Detail};
  std::string date;
  // Each value lives in its own heap string, so the address a field holds stays valid when the
  // vector reallocates as lines are added.
  std::vector<std::unique_ptr<std::string>> values;

  UsageLayout() {
    a4Portrait(report, 1000);
    rr::Band& h = report.pageHeader;
    h.h = 400;
    h.add(label("Data Usage Report", 0, 0, 4000, 260, arial(14, BOLD)));
    h.add(field(&date, 4268, 40, 3000, 220, arial(10), rr::Align::Right));
    h.add(rule(0, 320, 7268));
  }
  // Adds a label and its value at `y`; returns the value to fill.
  std::string& line(double y, const char* text, double labelX = 300, double valueX = 2600, bool count = true) {
    values.push_back(std::make_unique<std::string>());
    detail.add(label(text, labelX, y, valueX - labelX, 200, arial(10)));
    detail.add(field(values.back().get(), valueX, y, count ? 1400 : 4668, 200, arial(10),
                     count ? rr::Align::Right : rr::Align::Left));
    return *values.back();
  }
  void heading(double y, const char* text) {
    detail.add(label(text, 0, y, 3000, 220, arial(11, BOLD)));
    // The rule sits 240 below the heading's top, just under its 220-high text.
    detail.add(rule(0, y + 240, 7268));
  }
};

}  // namespace

}  // namespace office

void DATAUSAGEREPORT() {
  using namespace office;
  PDF_LONGDESCRIPTION = "Data Usage.";
  PDF_SETTEMPFILENAME("Data Usage");
  rt::TableUse useCert(CERT, rt::AccessMode::ReadOnlyShared), useCompany(COMPANY), useOfficers(DIRECTORS),
      useMembers(MEMBERS), usePersons(PERSON), usePresenters(PRESENTERS);
  DataUsageCounts counts = countDataUsage();

  UsageLayout layout;
  layout.date = dmy(rt::today());
  // y runs down the one detail band. Each line takes 220, each group adds 100 after it, and each
  // heading takes 350.
  double y = 0;
  layout.heading(y, "Records");
  y += 350;
  struct Group {
    const char* name;
    std::vector<std::pair<const char*, long>> lines;
  } groups[] = {{"Companies:",
                 {{"Total:", counts.companies},
                  {"Hidden:", counts.hidden},
                  {"Dormant:", counts.dormant},
                  {"Reg Office at Presenter:", counts.regOffice}}},
                {"Persons:", {{"Total:", counts.persons}}},
                {"Members:", {{"Total:", counts.members}}},
                {"Directors/Secretaries etc:", {{"Total:", counts.officers}}},
                {"Presenters:", {{"Total:", counts.presenters}}}};
  for (const Group& g : groups) {
    layout.detail.add(layout::label(g.name, 0, y, 3000, 200, layout::arial(10, layout::BOLD)));
    y += 220;
    for (const auto& [text, n] : g.lines) {
      // line returns the new value string, which is filled by assignment.
      layout.line(y, text) = countText(n);
      y += 220;
    }
    y += 100;
  }
  y += 150;
  layout.heading(y, "Folders");
  y += 350;
  const std::pair<const char*, std::string> folders[] = {
      {"Program Folder:", GLO::PROGPATH.clip()},
      {"Data Folder:", GLO::DATAPATH.clip()},
      {"Windows Folder:", rt::clip(GLO::WINDOWSDIRECTORY.str())},
      {"Windows Temp Folder:", rt::clip(GLO::TEMPFOLDER.str())}};
  for (const auto& [text, path] : folders) {
    // Folder paths use a label at 0 and a left-aligned value from 2000.
    layout.line(y, text, 0, 2000, false) = path;
    y += 220;
  }
  y += 250;
  layout.heading(y, "Program");
  y += 350;
  layout.line(y, "Version:", 0, 2000, false) = GLO::MAJORVERSION.clip();
  layout.line(y + 220, "Build:", 0, 2000, false) = VERNO.clip();
  // The band ends 500 below the version line, past the build line, which starts at y + 220 and is
  // 200 high.
  layout.detail.h = y + 500;

  TableSource source(CERT, -1, "Cert");
  rt::report::View view(source);
  // The progress total is at least 1, even when CERT has no records.
  OfficeFrame run(layout.report, view, "", std::max(1, CERT.records()), 0, 1);
  run.frame.recordsPerCycle = 1000;
  run.frame.printRecord = [&](rt::report::Report& report) { report.print(layout.detail); };
  run.run();
}

static ProcedureRegistration registerDataUsage("DATAUSAGEREPORT", [](const rt::ThreadParameters&) { DATAUSAGEREPORT(); });

}  // namespace tq
