/*
 * Prints the filing action reminders. REPORTFILINGACTION shows a note about the order, then passes
 * the parsed sort number and direction on. printFilingActionReport captures the owner names and
 * has EXTRACTFILINGACTIONSORT fill REPORTSORT. It counts the printable rows and fills
 * ReminderLayout. It then reads REPORTSORT in sort order, backwards when reversed. readReminderRow
 * serves both as the row count and as the print filter, so the "entries" figure matches the rows
 * that print, and each row loads its reminder, company and officer into the buffers first.
 */
#include "reports/office/filing_action_report.h"

#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/reportsort.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/messages/INFOMESSAGE.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/filing_action_rules.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/office/office_rules.h"
#include "reports/office/report_sort.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace office {

namespace {

using namespace layout;
namespace rr = rt::report;

// The column widths add up to 10890, just within this width.
constexpr double kFilingActionWidth = 10893;

struct Column {
  const char* heading;
  double width;
};
// Each field is drawn 40 narrower than its column, which leaves a gap before the next one.
const Column kColumns[] = {{"Event Date", 800},  {"Company Name", 2300}, {"Reg No.", 900},
                           {"Client Ref.", 900}, {"Form No.", 700},      {"Form Name", 2500},
                           {"Person", 1500},     {"Date / Time Created", 1290}};

struct ReminderLayout {
  rr::Report report;
  rr::Band detail{rr::BandKind::Detail};
  std::string title = "Filing Action Reminders", managerPresenter, description, sortDescription, reverseDescription,
              entries, footerText, versionFooter;
  // One text per column, in the column order, replaced for each printed row.
  std::array<std::string, 8> values;

  ReminderLayout() {
    a4Landscape(report, 300 + 1150);
    rr::Band& h = report.pageHeader;
    h.h = 1100;
    h.add(field(&title, kFilingActionWidth - 3000, 0, 3000, 220, arial(12, BOLD), rr::Align::Right));
    h.add(field(&managerPresenter, 0, 0, 7000, 180, arial(9, BOLD)));
    // A block, so the filter description can wrap over up to 560 of height, from 200 to 760.
    h.add(block(&description, 0, 200, 7000, 560, arial(8)));
    // The sort, reverse and entries lines stack at 280, 450 and 620, right-aligned to the page
    // edge.
    h.add(field(&sortDescription, kFilingActionWidth - 3000, 280, 3000, 170, arial(8), rr::Align::Right));
    h.add(field(&reverseDescription, kFilingActionWidth - 3000, 450, 3000, 170, arial(8), rr::Align::Right));
    h.add(field(&entries, kFilingActionWidth - 3000, 620, 3000, 170, arial(8), rr::Align::Right));
    detail.h = 200;
    double x = 0;
    for (size_t i = 0; i < 8; ++i) {
      h.add(label(kColumns[i].heading, x, 880, kColumns[i].width - 40, 170, arial(8, BOLD)));
      detail.add(field(&values[i], x, 10, kColumns[i].width - 40, 170, arial(8)));
      x += kColumns[i].width;
    }
    h.add(rule(0, 1070, kFilingActionWidth));
    rr::Band& f = report.pageFooter;
    f.h = 300;
    f.add(rule(0, 0, kFilingActionWidth));
    f.add(field(&footerText, 0, 80, 3000, 160, arial(7)));
    f.add(field(&versionFooter, 4000, 80, 3000, 160, arial(7), rr::Align::Centre));
    addPageNumber(f, kFilingActionWidth - 1000, 80, 1000, arial(7));
  }
};

// trimLeft drops the leading space left by a blank title.
std::string actionPersonName() {
  return rt::clip(rt::trimLeft(PER.TITLE.clip() + " " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " "));
}

// Reads the reminder of the work-table row with its company and officer;
// false when one of them cannot be read: such a row is left out, never
// printed with the values of the record read before.
bool readReminderRow() {
  FILINGACTION.clear();
  FIA.FILINGACTIONID = RSRT.ID;
  if (FILINGACTION.get(FIA.BYFILINGACTIONID) != 0) return false;
  COMPANY.clear();
  COM.REGNO = FIA.COMPANYREGNO;
  if (COMPANY.get(COM.REGNOKEY) != 0) return false;
  DIRECTORS.clear();
  // The officer is read only when the reminder names one. Otherwise DIRECTORS stays cleared and
  // the row still passes.
  if (!FIA.DIRECTORUNIQUEREF.blank()) {
    DIR.UNIQUEREF = FIA.DIRECTORUNIQUEREF;
    if (DIRECTORS.get(DIR.UNIQUEREFKEY) != 0) return false;
  }
  return true;
}

// The rows that will print.
long printableRows() {
  long n = 0;
  if (REPORTSORT.set(REPORTSORT_RECORD::BYSORTORDER) != 0) return 0;
  while (REPORTSORT.next() == 0)
    if (readReminderRow()) ++n;
  return n;
}

}  // namespace

void printFilingActionReport(std::string_view ownerType, std::string_view ownerId, int sortNumber, bool reverse) {
  // The PDF names the window's current person, officer and company: taken
  // before the extract reads other records into the buffers.
  ReminderOwnerNames names{actionPersonName(), DIR.DIRECTORFLAG.clip(), rt::clip(FULLCONAME()),
                           GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.str(), GLO::ACTIONFILTERDESCRIPTION.str()};
  // The work table lives in memory while open: held open from the extract to the end of the report.
  rt::TableUse useSort(REPORTSORT);
  // The extract fills the work table that both the count and the print read, with the sort number
  // passed as text.
  EXTRACTFILINGACTIONSORT(ownerType, ownerId, std::to_string(sortNumber));
  FOOTER_TEXT = printedOn(PRINT_FOOTER == 1, rt::today());
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = reminderLongDescription(ownerType, names);
  PDF_SETTEMPFILENAME("Filing Action Report");

  rt::TableUse useCompany(COMPANY), useOfficers(DIRECTORS), useReminders(FILINGACTION);
  // Counted after COMPANY, DIRECTORS and FILINGACTION are opened, because readReminderRow reads
  // them.
  const long rows = printableRows();
  ReminderLayout layout;
  layout.managerPresenter = GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip();
  layout.description = GLO::ACTIONFILTERDESCRIPTION.clip();
  layout.sortDescription = reminderSortDescription(sortNumber);
  layout.reverseDescription = reverse ? "In Reverse Order" : "";
  layout.entries = std::to_string(rows) + " entries";
  layout.footerText = FOOTER_TEXT.clip();
  layout.versionFooter = VERSION_FOOTER.clip();

  TableSource source(REPORTSORT, REPORTSORT_RECORD::BYSORTORDER, "ReportSort");
  // A reverse run reads the same key from its end.
  source.backwards = reverse;
  rr::View view(source);
  view.setFilter(readReminderRow);
  // The counted rows serve as the progress total.
  OfficeFrame run(layout.report, view, "Filing Action Report", rows, 0, 1);
  run.frame.printRecord = [&](rr::Report& report) {
    // The order must match the column headings.
    layout.values = {dmy(FIA.EVENTDATE),
                     COM.NAME.clip(),
                     COM.REGNO.clip(),
                     COM.CLIENTREF.clip(),
                     FIA.FORMNO.clip(),
                     reminderFormName(FIA.FORMNO.str(), FIA.NOTES.view(), DIR.DIRECTORFLAG.str()),
                     FIA.PERSONFILEDAS.clip(),
                     createdText(FIA.DATE, FIA.TIME)};
    report.print(layout.detail);
    NO_DATA = 0;
  };
  run.run();
  if (NO_DATA == 1) noReportInformation();
}

}  // namespace office

void REPORTFILINGACTION(std::string_view ownerType, std::string_view ownerId, std::string_view sortNumber,
                        std::string_view direction) {
  INFOMESSAGE("The Filing Action Report will be printed in the same order as you have specified on the Filing "
              "Action Reminders window.\r\n\r\nNB: You can change the order of the Reminders list by clicking on "
              "the column headings.",
              "Filing Action Report Sort Order", "~ICON:I");
  // atoi gives 0 for text that is not a number.
  int number = std::atoi(std::string(sortNumber).c_str());
  // Only "1" reverses the order.
  office::printFilingActionReport(ownerType, ownerId, number, direction == "1");
}

static ProcedureRegistration registerReminders("REPORTFILINGACTION", [](const rt::ThreadParameters& p) {
  // Started by name with three texts: the direction is then ascending.
  REPORTFILINGACTION(p.p1, p.p2, p.p3, "0");
});

}  // namespace tq
