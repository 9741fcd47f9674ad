/*
 * Prints two documents for the dividend described by the warrant hand-over globals.
 * PRINT_DIVIDEND_LIST runs PROCESSDIVIDENDS under the workstation lock, then prints one line per
 * SORT row followed by totals. Each line shows the holder's folio and name, joint names, holding,
 * tax credit, net dividend and waiver note. PRINT_DEEDSOFWAIVER does not use SORT. deedsToPrint
 * reads waivers and movements itself and builds one Deed per waiving member, and each deed prints
 * on its own page.
 */
#include "reports/sharedocs/dividend_list.h"

#include <map>
#include <string>
#include <vector>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/registers/workstation_lock.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/dividend_rows.h"
#include "reports/sharedocs/dividend_rules.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/holder.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {
using namespace sharedocs;
using namespace sharedocs::layout;

// Formats by the picture and trims left padding for the right-aligned columns.
std::string dividendListFigure(const rt::Decimal& v, std::string_view picture) { return rt::trimLeft(rt::format(v, picture)); }
}  // namespace

void PRINT_DIVIDEND_LIST() {
  // The lock lasts until the function returns, after run.run(). The rows read from SORT stay those
  // this call wrote while they print.
  registers::WorkstationLock lock;
  COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
  NO_DATA = 1;
  PDF_SETTEMPFILENAME("Dividend schedule");
  ensureSortFile();
  rt::TableUse members(MEMBERS), persons(PERSON), types(SHARETYPES), sort(SORT);
  // A refusal has already emptied SORT and shown its message. Only GLOBALRESPONSE is set, and
  // nothing prints.
  if (!PROCESSDIVIDENDS()) {
    GLOBALRESPONSE = 2;
    return;
  }
  SHARETYPES.clear();
  SHA.SHARETYPEID = WARRANT_SHARE_TYPEID;
  // An unreadable class leaves the header's class description blank.
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  const std::string shareType = SHA.DESCRIPTION.clip();
  const std::vector<DividendRow> rows = readDividendRows();
  PDF_LONGDESCRIPTION = "Dividend Schedule - " + WARRANT_DESCRIPTION.clip() + "\r\n" + shareType + ".";

  const std::string companyName = COMP_NAME.clip(), companyNumber = COMP_NUMBER.clip(),
                    description = WARRANT_DESCRIPTION.clip(), paid = rt::format(WARRANT_PAY_DATE, "@d06"),
                    registered = rt::format(TO_DATE, "@d06"), rate = dividendListFigure(WARRANT_RATE.value(), "@N19.8"),
                    tax = WARRANT_TAX_RATE.value().toString(2) + "%";
  std::string memberName, joint, holding, taxCredit, net, note, holdingSum, taxSum, netSum;
  rt::Decimal holdings, taxes, nets;

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 500, report.bodyY = 2844, report.bodyW = 7250, report.bodyH = 8083;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 479, h.w = 7260, h.h = 2354;
  h.add(field(&companyName, 52, 83, 3094, 200, arial(10, BOLD)));
  h.add(field(&companyNumber, 52, 283, 3000, 170, arial(8, BOLD)));
  h.add(field(&shareType, 3250, 83, 3906, 230, arial(12, BOLD), rr::Align::Right));
  h.add(field(&description, 2552, 281, 4604, 198, arial(10, BOLD), rr::Align::Right));
  h.add(rule(52, 708, 7104));
  h.add(label("Paid on:", 52, 1052, 1400, 170, arial(8)));
  h.add(field(&paid, 2042 - 800, 1052, 800, 170, arial(8), rr::Align::Right));
  h.add(label("Re holdings registered as at:", 52, 1250, 1600, 170, arial(8)));
  h.add(field(&registered, 2042 - 800, 1250, 800, 170, arial(8), rr::Align::Right));
  h.add(label("Rate of Dividend per Share:", 52, 1448, 1450, 170, arial(8)));
  h.add(field(&rate, 1510, 1448, 1300, 170, arial(8, BOLD), rr::Align::Right));
  h.add(label("Tax Rate:", 52, 1677, 1000, 170, arial(8)));
  h.add(field(&tax, 2229 - 800, 1677, 800, 170, arial(8, BOLD), rr::Align::Right));
  h.add(label("Folio/Member Name", 52, 2115, 2000, 170, arial(8, BOLD)));
  // The column headings start 100 to the left of their figures and are centred over them.
  h.add(label("Holding", 4594 - 100, 2115, 700, 170, arial(8, BOLD), rr::Align::Centre));
  h.add(label("Tax Credit", 5490 - 100, 2115, 800, 170, arial(8, BOLD), rr::Align::Centre));
  h.add(label("Dividend Payable", 6302 - 100, 2115, 1050, 170, arial(8, BOLD), rr::Align::Centre));

  rr::Band line{rr::BandKind::Detail};
  line.h = 323;
  line.add(field(&memberName, 52, 10, 3865, 177, arial(8)));
  line.add(field(&holding, 3990, 10, 969, 208, arial(8, BOLD), rr::Align::Right));
  line.add(field(&taxCredit, 5073, 21, 927, 208, arial(8, BOLD), rr::Align::Right));
  line.add(field(&net, 6229, 21, 927, 208, arial(8, BOLD), rr::Align::Right));
  line.add(field(&joint, 365, 156, 3865, 208, arial(8)));
  line.add(field(&note, 4094, 156, 3063, 167, arial(7, ITALIC), rr::Align::Right));
  rr::Band totals{rr::BandKind::Detail};
  totals.h = 438;
  totals.add(rule(4094, 31, 3125));
  totals.add(field(&holdingSum, 3990, 73, 969, 208, arial(8), rr::Align::Right));
  totals.add(field(&taxSum, 5073, 73, 927, 208, arial(8), rr::Align::Right));
  totals.add(field(&netSum, 6229, 73, 927, 208, arial(8), rr::Align::Right));
  totals.add(rule(4094, 292, 3125));

  size_t count = rows.size();
  ListSource source("Sort", count);
  rr::View view(source);
  // The expected record count passed on is the number of SORT rows.
  DocumentRun run(report, view, "Dividend List", static_cast<long>(count), {.company = sharedocs::currentCompany()});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    const DividendRow& row = rows[source.index()];
    Holder hd = readHolder(row.member);
    memberName = hd.folio + ": " + hd.name;
    joint = hd.joint;
    // STOCK_FROM_NAME2 is overwritten by each row, so after the run it holds the joint names of
    // the last row printed.
    STOCK_FROM_NAME2 = joint;
    holding = dividendListFigure(row.holding, "@n-22");
    taxCredit = dividendListFigure(row.taxCredit, "@N-22.2");
    net = dividendListFigure(row.net, "@N-22.2");
    note = row.note;
    // The sums build up per printed row; afterLast prints them once.
    holdings += row.holding;
    taxes += row.taxCredit;
    nets += row.net;
    r.print(line);
    NO_DATA = 0;
  };
  run.frame.afterLast = [&](rr::Report& r) {
    holdingSum = dividendListFigure(holdings, "@N-22.0");
    taxSum = dividendListFigure(taxes, "@N-22.2");
    netSum = dividendListFigure(nets, "@N-22.2");
    r.print(totals);
  };
  run.run();
}

namespace {

// The members who waive the dividend, with their holdings at its registration
// date, in the order of the class's movements.
std::vector<Deed> deedsToPrint() {
  std::vector<Deed> out;
  const int32_t company = sharedocs::currentCompany();
  // The currency is "£" unless the dividend's class can be read.
  std::string currency = "£";
  std::string shareType;
  SHARETYPES.clear();
  SHA.SHARETYPEID = WARRANT_SHARE_TYPEID;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0) {
    currency = currencyText(SHA.S_2.clip());
    shareType = SHA.DESCRIPTION.clip();
  }
  readCompany(company);
  // ARLONGCONAME is set here; PRINT_DEEDSOFWAIVER reads it after this call, so this must run
  // first.
  ARLONGCONAME = companyFullName();
  const std::string companyName = COM.NAME.clip(), regNo = COM.REGNO.clip();
  // The last waiver row of each member wins.
  std::map<std::string, Waiver> waivers;
  DIVI_WAIVERS.clear();
  DIVW.DIVIID = DIVIID;
  if (DIVI_WAIVERS.setAt(DIVW.DIVIIDKEY) == 0)
    while (DIVI_WAIVERS.next() == 0 && DIVW.DIVIID == DIVIID) {
      Waiver w;
      w.present = true;
      w.percentage = DIVW.WAIVERTYPE.clip() == "P";
      w.percent = DIVW.PERCENTAGE.value();
      w.amount = DIVW.MONETARYVALUE.value();
      waivers[rt::upper(DIVW.MEMBER_CO_ID.clip())] = w;
    }
  MOVEMENTS.clear();
  MOV.SHARETYPEID = WARRANT_SHARE_TYPEID;
  // If no movement of the class can be positioned on, no deeds are made.
  if (MOVEMENTS.setAt(MOV.SHARETYPEKEY) != 0) return out;
  std::string previous;
  bool counting = false;  // the member of these movements gets a deed
  while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID == WARRANT_SHARE_TYPEID) {
    // The same movement filter applies as for the calculation, with holdings taken as at TO_DATE.
    if (MOV.COMPANYID != company || MOV.DATE > TO_DATE || MOV.UNREGISTERED != 0) continue;
    const std::string member = rt::upper(MOV.MEMBE_COMPANYRID.clip());
    // previous changes even for members without a waiver. Their later movements are then skipped
    // without another lookup.
    if (member != previous) {
      previous = member;
      counting = false;
      auto w = waivers.find(member);
      if (w == waivers.end()) continue;
      Holder hd = readHolder(member);
      // An unknown holder, or a member who ceased on or before TO_DATE, gets no deed, and counting
      // stays false for that member's movements.
      if (!hd.found || (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= TO_DATE)) continue;
      Deed d;
      d.name = rt::clip(hd.forenames + " " + hd.surname);
      d.address = deedAddress(hd.address);
      d.phrase = waiverPhrase(w->second, currency);
      d.shareType = shareType;
      d.companyName = companyName;
      d.regNo = regNo;
      d.registered = TO_DATE;
      d.dividend = WARRANT_DESCRIPTION.clip();
      d.currency = currency;
      d.rate = WARRANT_RATE.value();
      out.push_back(d);
      counting = true;
    }
    // The deed's holding sums every counted movement of the member. A member whose movements are
    // not adjacent would get a second deed.
    if (counting) out.back().holding += MOV.NOSHARES.value();
  }
  return out;
}

}  // namespace

void PRINT_DEEDSOFWAIVER() {
  NO_DATA = 1;
  PDF_SETTEMPFILENAME("Deeds of waiver");
  rt::TableUse movements(MOVEMENTS), members(MEMBERS), persons(PERSON), types(SHARETYPES), companies(COMPANY),
      waivers(DIVI_WAIVERS);
  // The deeds are built before the report so that ARLONGCONAME is already set when it is read on
  // the next line.
  const std::vector<Deed> deeds = deedsToPrint();
  const std::string companyName = ARLONGCONAME.clip();
  std::string text;

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(11);
  report.bodyX = 990, report.bodyY = 500, report.bodyW = 6021, report.bodyH = 10490;
  rr::Band deed{rr::BandKind::Detail};
  deed.h = 9708;
  // pageAfter puts each deed on its own page.
  deed.pageAfter = true;
  deed.add(block(&companyName, 94, 375, 5750, 302, arial(12, BOLD)));
  deed.add(label("DEED OF WAIVER", 104, 844, 3000, 230, arial(11, BOLD)));
  deed.add(block(&text, 104, 1135, 5792, 8396, arial(11)));

  size_t count = deeds.size();
  ListSource source("Movements", count);
  rr::View view(source);
  DocumentRun run(report, view, "Deeds of Waiver of Dividends", 500, {.company = sharedocs::currentCompany()});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    const Deed& d = deeds[source.index()];
    text = deedText(d);
    // Rewritten for every deed, so after the run PDF_LONGDESCRIPTION describes the last deed
    // printed.
    PDF_LONGDESCRIPTION = "Deeds of Waiver - \r\n\"" + capitalPhrase(d) + "\"";
    r.print(deed);
    NO_DATA = 0;
  };
  run.run();
}

namespace {
// Both documents are registered by name; the thread parameters are not used.
ProcedureRegistration regList("PRINT_DIVIDEND_LIST", [](const rt::ThreadParameters&) { PRINT_DIVIDEND_LIST(); });
ProcedureRegistration regDeeds("PRINT_DEEDSOFWAIVER", [](const rt::ThreadParameters&) { PRINT_DEEDSOFWAIVER(); });
}  // namespace

}  // namespace tq
