/*
 * Prints the Schedule to Form 42.2 after asking for the period. It walks the companies in
 * COM.NAMEKEY order within the chosen range and selection. For each company it builds a flat list:
 * a heading item, the company's qualifying share movements, an optional "no records" item and an
 * optional declaration item. One landscape report then prints that list. Every band reads a single
 * shared Item, current, which the print callback copies from the list before printing the matching
 * band. The company range globals are cleared both after printing and on cancel.
 */
#include "reports/sharedocs/form42_schedule.h"

#include <climits>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/date_range_rules.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/dividend_rules.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/holder.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace form42 {

// Worked example: today 4 April 2024 is before 5 April 2024, so the period ends in 2023, giving 6
// April 2022 to 5 April 2023. On 5 April 2024 or later it gives 6 April 2023 to 5 April 2024. A
// nonzero to date leaves both dates untouched, even when from is zero.
void defaultPeriod(int32_t& from, int32_t& to, int32_t today) {
  if (to != 0) return;
  const int year = rt::yearOf(today);
  const int ends = today < rt::makeDate(5, 4, year) ? year - 1 : year;
  from = rt::makeDate(6, 4, ends - 1);
  to = rt::makeDate(5, 4, ends);
}

void windowDefaults(int32_t& from, int32_t& to, int32_t today) { office::dateRangeDefaults(from, to, today); }

// A period starting on or before 5 April 2006 shows the NIC columns; one starting 6 April 2006 or
// later does not.
bool showsNicColumns(int32_t from) { return from <= rt::makeDate(5, 4, 2006); }

}  // namespace form42

namespace {

using namespace sharedocs;
using namespace sharedocs::layout;

// What the schedule prints, in order.
struct Item {
  // Every kind carries its company's name and registration number, because the page header, footer
  // and declaration read them from whichever item is being printed.
  enum Kind { Company, Entry, NoRecords, Declaration } kind = Entry;
  std::string companyName, regNo;
  // Entry.
  std::string person, ni, employer, paye, description, mark, date, shares, type, reduction, elections, price, paye2,
      nicElection, nicAgreement, nicByEmployee, nicPaid;
};

// Loads the current company's presenter into PRE, cleared when there is none or it is missing. The
// company is kept when its manager and presenter match the chosen ones, compared ignoring case,
// unless all are chosen. An archived company is kept only when ARCH includes hidden companies.
bool companySelected() {
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  return (ALLMANAGERS == 1 || rt::equalNoCase(MANAGERREF.clip(), COM.T3.clip())) &&
         (ALL_PRESENTERS == 1 || rt::equalNoCase(PRESENTER_SELECTED.clip(), PRE.NAME.clip())) &&
         (COM.ARCHIVE_FLAG != 1 || ARCH == 1);
}

std::string scheduleDate(int32_t date) { return rt::format(date, "@d06b"); }

// The entries of the current company in the period.
std::vector<Item> entriesOf(int32_t company, const Item& heading) {
  std::vector<Item> out;
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOV.DATE = GLO::FORM42FROMDATE;
  // Positions at the company's first movement on or after the from date. A failed positioning
  // yields no entries.
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) != 0) return out;
  const std::string paye = COM.PAYE_REFERENCE.blank() ? "(PAYE REF MISSING)" : COM.PAYE_REFERENCE.clip();
  const std::string employer = COM.NAME.clip();
  // Relies on the key keeping a company's movements together in date order. It stops at the first
  // movement of another company or one past the to date.
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company && MOV.DATE <= GLO::FORM42TODATE) {
    // Skips movements dated before the from date, those Form 42 does not apply to, those with zero
    // or negative shares, and unregistered ones.
    if (MOV.DATE < GLO::FORM42FROMDATE || MOV.FORM42APPLIES == 0 || !(MOV.NOSHARES.value() > rt::Decimal(0)) ||
        MOV.UNREGISTERED == 1)
      continue;
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    // A missing share type leaves its fields blank rather than showing those of a previous
    // movement.
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    // A member that cannot be read gives the name ", " and the NI text "(NI MISSING)".
    Holder h = readHolder(MOV.MEMBE_COMPANYRID.clip());
    // Starting from the heading copies the company name and number into the entry for the page
    // header and footer.
    Item e = heading;
    e.kind = Item::Entry;
    e.person = rt::clip(h.surname) + ", " + rt::clip(h.forenames);
    if (!h.title.empty()) e.person += " (" + h.title + ")";
    e.ni = h.niNumber.empty() ? "(NI MISSING)" : h.niNumber;
    e.employer = employer;
    e.paye = paye;
    e.description = SHA.DESCRIPTION.clip();
    // The asterisk marks movements whose conversion flag is not "A", and only when highlighting is
    // switched on.
    e.mark = MOV.FORM42CONVERSIONFLAG.clip() != "A" && GLO::SHOWFORM42FLAG != 0 ? "*" : "";
    e.date = scheduleDate(MOV.DATE);
    e.shares = rt::trimLeft(rt::format(MOV.NOSHARES.value(), "@n-14"));
    e.type = SHA.FORM42TYPEOFSECURITIES.clip();
    e.reduction = MOV.F42_NATUREOFREDUCTION.clip();
    e.elections = MOV.F42_RESTRICTIONELECTIONS.clip();
    std::string code = SHA.S_2.clip().substr(0, 20);
    // Uses at most 20 characters of the share type's currency code. A blank code or GBP prints the
    // pound sign; any other code becomes the picture's currency text.
    const std::string currency = code.empty() || code == "GBP" ? "£" : code;
    e.price = rt::trimLeft(rt::format(MOV.PAYABLE_TOTAL.value(), "@N~" + currency + "~15.2"));
    e.paye2 = MOV.F42_PAYE_OPERATED.clip();
    e.nicElection = rt::trimLeft(rt::format(MOV.F42_ERSNIC_PAID_ELECTION.value(), "@N~£~15.2"));
    e.nicAgreement = rt::trimLeft(rt::format(MOV.F42_ERSNIC_PAID_AGREEMENT.value(), "@N~£~15.2"));
    e.nicByEmployee = scheduleDate(MOV.F42_DATENIC_PAIDBYEMPLOYEE);
    e.nicPaid = scheduleDate(MOV.F42_DATENIC_PAID);
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace

void FORM42COMBINEDREPORT() {
  // Sets the last complete tax year only when no to date is set yet; the window may then change
  // it.
  form42::defaultPeriod(GLO::FORM42FROMDATE, GLO::FORM42TODATE, rt::today());
  // Without a date hook, the report runs with the period as it stands.
  const uint8_t cancelled = hooks().form42Dates ? hooks().form42Dates() : 0;
  auto resetRange = [] { GLO::FROMCOID = GLO::TOCOID = 0; };
  // Cancel clears the company range, leaves GLOBALRESPONSE at 2 and prints nothing.
  if (cancelled == 1) {
    resetRange();
    GLOBALRESPONSE = 2;
    return;
  }
  // With no range from the company list, the run covers the current company alone.
  if (GLO::TOCOID == 0) GLO::FROMCOID = GLO::TOCOID = currentCompany();
  // A single company gets its pages even with no entries, and its id goes to the print options. In
  // a range, companies without entries are left out and the print options get company 0.
  const bool single = GLO::FROMCOID == GLO::TOCOID;
  PDF_LONGDESCRIPTION = "Form 42 Schedules.";
  PDF_SETTEMPFILENAME("Form 42 schedules");
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), movements(MOVEMENTS), types(SHARETYPES), members(MEMBERS),
      persons(PERSON);

  std::vector<Item> items;
  if (COMPANY.set(COM.NAMEKEY) == 0) {
    // Ids are gathered first because readCompany and entriesOf reload the COMPANY buffer that this
    // walk reads from.
    std::vector<int32_t> ids;
    while (COMPANY.next() == 0)
      if (COM.COMPANYID >= GLO::FROMCOID && COM.COMPANYID <= GLO::TOCOID && companySelected())
        ids.push_back(COM.COMPANYID);
    for (int32_t id : ids) {
      readCompany(id);
      Item heading;
      heading.kind = Item::Company;
      heading.companyName = companyFullName();
      heading.regNo = COM.REGNO.clip();
      std::vector<Item> entries = entriesOf(id, heading);
      if (entries.empty() && !single) continue;
      items.push_back(heading);
      if (entries.empty()) {
        Item none = heading;
        none.kind = Item::NoRecords;
        items.push_back(none);
      }
      for (Item& e : entries) items.push_back(std::move(e));
      // The declaration follows the company's entries or its "no records" item, so it closes that
      // company's pages.
      if (GLO::INCLUDEFORM42DECLARATION == 1) {
        Item declaration = heading;
        declaration.kind = Item::Declaration;
        items.push_back(declaration);
      }
    }
  }

  Item current;
  // Decided once from the from date, so every company in the run shares one column layout.
  const bool nic = form42::showsNicColumns(GLO::FORM42FROMDATE);
  const bool shaded = GLO::DISABLESHADEDBOXES == 0;
  const std::string note =
      GLO::SHOWFORM42FLAG == 0 ? std::string()
                               : "* Form 42 information automatically created but not yet marked as \"accepted\".";
  const std::string declarationNote =
      "The Taxes Acts require that the Company Secretary or the person acting as the Company Secretary should "
      "complete the declaration.\r\nIf a liquidator has been appointed they should complete the declaration.  "
      "(S108(1) and (3) TMA 1970).\r\n\r\nTo the best of my knowledge and belief the information I have given on "
      "this return (and on any supplementary sheets) is correct and complete.";

  rr::Report report;
  report.paperCode = 9;
  report.landscape = true;
  report.font = arial(8);
  report.bodyX = 375, report.bodyY = 1813, report.bodyW = 11000, report.bodyH = 5635;
  // Shared by the page header and the declaration band. Both read current, so a declaration page
  // repeats the company name and number of the item being printed.
  auto headings = [&](rr::Band& b) {
    b.add(block(&current.companyName, 10, 104, 8031, 400, arial(10, BOLD)));
    b.add(label("Schedule to Form 42.2", 9188, 104, 1800, 230, arial(12, BOLD)));
    b.add(label("Company Registration No.", 10, 438, 1500, 170, arial(8)));
    b.add(field(&current.regNo, 1542, 438, 1500, 170, arial(8)));
    b.add(label("Acquisition of securities (including shares)", 8188, 417, 2800, 200, arial(10, BOLD)));
  };
  rr::Band& h = report.pageHeader;
  h.x = 375, h.y = 500, h.w = 11000, h.h = 1323;
  headings(h);
  // The grey strip sits behind the top row of column titles and is left out when shading is
  // disabled.
  if (shaded) h.add(box(0, 656, 10998, 208, 0xF0F0F0));
  // Draws three horizontal rules and two rows of dividers. The top row has five cells, one for
  // each of (2.01) to (2.05). The lower row has eight cells, the last spanning the NIC area, and
  // becomes eleven, one per box from (2.06) to (2.16), when the NIC columns show.
  auto cellRules = [&](rr::Band& b, double top, double split, double bottom) {
    b.add(rule(0, top, 10990));
    b.add(rule(0, split, 10990));
    b.add(rule(0, bottom, 10990));
    for (double x : {0.0, 3323.0, 4688.0, 7167.0, 8510.0, 10990.0}) b.add(vrule(x, top, split - top));
    for (double x : {0.0, 1010.0, 1844.0, 2708.0, 3635.0, 4521.0, 5458.0, 6531.0, 10990.0})
      b.add(vrule(x, split, bottom - split));
    if (nic)
      for (double x : {7563.0, 8750.0, 9896.0}) b.add(vrule(x, split, bottom - split));
  };
  h.add(label("(2.01)  Employee Name", 63, 677, 3200, 170, arial(8)));
  h.add(label("(2.02)  N.I. Number", 3375, 677, 1300, 170, arial(8)));
  h.add(label("(2.03)  Employer", 4740, 677, 2400, 170, arial(8)));
  h.add(label("(2.04)  PAYE Reference", 7219, 677, 1290, 170, arial(8)));
  h.add(label("(2.05)  Description", 8563, 677, 2400, 170, arial(8)));
  // The second line is added only when non-empty, in which case xb is ignored.
  auto two = [&h](const char* a, const char* b, double xa, double xb) {
    h.add(label(a, xa, 885, 1100, 170, arial(8)));
    if (*b) h.add(label(b, xb, 1010, 1100, 170, arial(8)));
  };
  two("(2.06)  Date Acq'd", "", 63, 0);
  two("(2.07)  Number", "of Securities", 1063, 1177);
  two("(2.08)  Security", "Type", 1896, 2260);
  two("(2.09)  Nature of", "artificial reducn", 2760, 2823);
  two("(2.10)  Elections", "", 3677, 0);
  two("(2.11)  Price Paid", "", 4573, 0);
  two("(2.12)  If tax arises", "PAYE/NIC operated?", 5510, 5490);
  if (nic) {
    two("(2.13)  NIC Election", "(amount paid)", 6560, 6560);
    two("(2.14)  NIC Agreement", "(amount paid)", 7590, 7590);
    two("(2.15)  Date NIC Paid", "paid by employee", 8780, 8780);
    two("(2.16) Date NIC Paid", "paid to HMRC", 9920, 9920);
  }
  // The header's cells span its two rows of titles, split where the lower titles start.
  cellRules(h, 656, 864, 1200);
  rr::Band& f = report.pageFooter;
  f.x = 375, f.y = 7500, f.w = 11000, f.h = 260;
  f.add(rule(0, 0, 10990));
  f.add(label(note, 10, 40, 5000, 170, arial(8)));
  f.add(field(&current.companyName, 281, 40, 8979 - 281, 170, arial(8), rr::Align::Right));
  f.add(label("- Schedule to Form 42.2 - Page:", 9010, 40, 1600, 170, arial(8)));
  f.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = 10635, .y = 40, .w = 350, .h = 170, .font = arial(8)});

  // Height 1 and empty. Printing it only forces a new page and restarts page numbering, so each
  // company's pages are counted from 1 in the footer.
  rr::Band companyBand{rr::BandKind::Detail};
  companyBand.h = 1;
  companyBand.pageBefore = true;
  companyBand.restartPageNumber = 1;
  rr::Band entry{rr::BandKind::Detail};
  entry.h = 729;
  if (shaded) entry.add(box(0, 31, 10998, 208, 0xF0F0F0));
  entry.add(field(&current.person, 63, 31, 3200, 170, arial(8)));
  entry.add(field(&current.ni, 3375, 31, 1300, 170, arial(8)));
  entry.add(field(&current.employer, 4740, 31, 2400, 170, arial(8)));
  entry.add(field(&current.paye, 7219, 31, 1290, 170, arial(8)));
  entry.add(field(&current.description, 8563, 31, 2400, 170, arial(8)));
  const char* boxLabels[] = {"(2.06)", "(2.07)", "(2.08)", "(2.09)", "(2.10)", "(2.11)", "(2.12)"};
  const double labelX[] = {375, 1333, 2167, 3083, 3990, 4854, 5885};
  for (int i = 0; i < 7; ++i) entry.add(label(boxLabels[i], labelX[i], 240, 500, 160, arial(7)));
  // The asterisk sits in the narrow space left of the acquisition date, in the first lower cell.
  entry.add(field(&current.mark, 10, 427, 150, 170, arial(8)));
  entry.add(field(&current.date, 188, 427, 800, 170, arial(8)));
  entry.add(field(&current.shares, 979, 427, 840, 170, arial(8), rr::Align::Right));
  entry.add(field(&current.type, 2219, 427, 400, 170, arial(8)));
  entry.add(field(&current.reduction, 3115, 427, 400, 170, arial(8)));
  entry.add(field(&current.elections, 4031, 427, 400, 170, arial(8)));
  entry.add(field(&current.price, 4500, 427, 940, 170, arial(8), rr::Align::Right));
  entry.add(field(&current.paye2, 5885, 427, 600, 170, arial(8)));
  if (nic) {
    const char* nicLabels[] = {"(2.13)", "(2.14)", "(2.15)", "(2.16)"};
    const double nicX[] = {6917, 8031, 9229, 10354};
    for (int i = 0; i < 4; ++i) entry.add(label(nicLabels[i], nicX[i], 240, 500, 160, arial(7)));
    entry.add(field(&current.nicElection, 6583, 427, 960, 170, arial(8), rr::Align::Right));
    entry.add(field(&current.nicAgreement, 7760, 427, 960, 170, arial(8), rr::Align::Right));
    entry.add(field(&current.nicByEmployee, 9052, 427, 800, 170, arial(8)));
    entry.add(field(&current.nicPaid, 10188, 427, 800, 170, arial(8)));
  }
  // Entry cells use the same dividers as the header, so values line up under their titles.
  cellRules(entry, 10, 239, 700);
  // Printed only for a single company with no qualifying movements.
  rr::Band none{rr::BandKind::Detail};
  none.h = 625;
  none.add(box(0, 20, 10990, 585));
  none.add(label("No records to print.", 0, 200, 10990, 240, arial(12, BOLD), rr::Align::Centre));
  rr::Band declaration{rr::BandKind::Detail};
  declaration.h = 4406;
  // Each declaration starts on its own page, with the company headings repeated above the
  // declaration text.
  declaration.pageBefore = true;
  headings(declaration);
  declaration.add(label("Declaration", 104, 594, 3000, 300, arial(14, BOLD)));
  declaration.add(label("Note:", 104, 1073, 1000, 200, arial(10, BOLD)));
  declaration.add(block(&declarationNote, 104, 1302, 10844, 170, arial(8)));
  const char* boxes[] = {"Name:", "Signature:", "Position in Company:", "Date (DD/MM/YYYY):", "Telephone:", "Email:"};
  // These arrays are read together by index, one per row. The signature box is the tall one, and
  // the date box is narrower.
  const double labelY[] = {2104, 2573, 3042, 3385, 3740, 4094};
  const double boxY[] = {2063, 2417, 3000, 3344, 3698, 4052};
  const double boxW[] = {4708, 4708, 4708, 1594, 4708, 4708};
  const double boxH[] = {281, 510, 281, 281, 281, 281};
  for (int i = 0; i < 6; ++i) {
    declaration.add(label(boxes[i], 135, labelY[i], 2200, 200, arial(10, BOLD)));
    declaration.add(box(2427, boxY[i], boxW[i], boxH[i]));
  }

  // The final item count; ListSource holds it by reference, so it must outlive run().
  size_t count = items.size();
  ListSource source("Company", count);
  rr::View view(source);
  DocumentRun run(report, view, "", 500, {.company = single ? GLO::FROMCOID : 0});
  run.frame.recordsPerCycle = 25;
  // For each record read, the source's index picks the item. Copying it into current updates every
  // field the bands point to, before the band for its kind prints.
  run.frame.printRecord = [&](rr::Report& r) {
    current = items[source.index()];
    switch (current.kind) {
      case Item::Company: r.print(companyBand); break;
      case Item::Entry: r.print(entry); break;
      case Item::NoRecords: r.print(none); break;
      case Item::Declaration: r.print(declaration); break;
    }
  };
  run.run();
  // The range is cleared as it is on cancel, so a later run with no range from the company list
  // covers the current company.
  resetRange();
}

namespace {
// Lets the report run by name on a thread.
ProcedureRegistration regForm42("FORM42COMBINEDREPORT", [](const rt::ThreadParameters&) { FORM42COMBINEDREPORT(); });
}  // namespace

}  // namespace tq
