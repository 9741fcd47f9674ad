/*
 * Prints two dividend histories of the current company for a window of payment dates. Both begin
 * with startHistory, which runs the date window through a hook and stops if the user cancelled.
 * The company history collects the dividends in the window first. For each one it loads the
 * warrant hand-over globals and runs PROCESSDIVIDENDS, then sums the SORT rows of all members or
 * of one. The class history sums ranking shares straight from movements and merges adjacent
 * identical dividends. Each report is driven by DocumentRun over a ListSource that indexes a
 * vector prepared beforehand.
 */
#include "reports/sharedocs/dividend_history.h"

#include <string>
#include <vector>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/engine/report_frame.h"
#include "reports/registers/workstation_lock.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/dividend_rows.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/holder.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace sharedocs;
using namespace sharedocs::layout;

// Formats by the picture and trims left padding, so the result suits right-aligned fields.
std::string historyFigure(const rt::Decimal& v, std::string_view picture) { return rt::trimLeft(rt::format(v, picture)); }

// What both histories print at the start: the footer text, the period
// heading; false when the date window was cancelled.
bool startHistory(std::string& titleText) {
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  // printRecord clears NO_DATA when the first line prints, so it stays 1 when nothing is printed.
  NO_DATA = 1;
  // If no hook is set, no window is shown and the check below reads whatever CANCELFLAG already
  // holds.
  if (hooks().dividendDates) hooks().dividendDates();
  if (CANCELFLAG.clip() == "Y") {
    // Tells the caller through GLOBALRESPONSE that nothing was printed.
    GLOBALRESPONSE = 2;
    return false;
  }
  titleText = "For the Period " + rt::format(DIVIDATE_FROM, "@d06") + " to " + rt::format(DIVIDATE_TO, "@d06");
  return true;
}

// Builds the page footer both histories share: a rule, the version text, the footer text and a
// page number. Only their horizontal places differ; the page number starts 200 to the left of
// pageX.
void footer(rr::Report& report, double y, double versionX, double versionW, double textX, double textW,
            double pageX) {
  rr::Band& f = report.pageFooter;
  f.x = 490, f.y = y, f.w = 7354, f.h = 302;
  f.add(rule(52, 21, 7248));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, versionX, 63, versionW, 188, arial(8)));
  f.add(computed([] { return FOOTER_TEXT.clip(); }, textX, 63, textW, 188, arial(8)));
  office::layout::addPageNumber(f, pageX - 200, 63, 800, arial(8));
}

// One line of the company history.
struct CompanyLine {
  int32_t paid = 0, registered = 0;
  std::string shareType, description, companyName, companyNumber, remark;
  rt::Decimal rate, holding, taxCredit, net;
};

}  // namespace

namespace divi_dates {

void defaults(int32_t& from, int32_t& to, int32_t today) {
  // Only zero dates are replaced; a from date later than the to date is left as it is.
  if (to == 0) to = today;
  if (from == 0) from = rt::makeDate(1, 1, 1900);
}

}  // namespace divi_dates

void PRINT_DIVI_HISTORY_COMPANY(std::string_view memberCompanyId) {
  std::string titleText;
  // The date window runs before the lock is taken. A cancel returns without locking, opening
  // tables or touching SORT.
  if (!startHistory(titleText)) return;
  registers::WorkstationLock lock;
  PDF_SETTEMPFILENAME("Dividend history");
  ensureSortFile();
  rt::TableUse dividends(DIVIDENDS), types(SHARETYPES), companies(COMPANY), members(MEMBERS), persons(PERSON),
      sort(SORT);
  const std::string member = rt::clip(memberCompanyId);
  std::string title = "Dividends Paid for all Shareholders";
  if (!member.empty()) {
    Holder hd = readHolder(member);
    // The title is cut to 50 characters, then trailing blanks are clipped.
    title = rt::clip(("Dividends Paid for " + rt::clip(hd.forenames) + " " + rt::clip(hd.surname)).substr(0, 50));
  }
  PDF_LONGDESCRIPTION = title + "\r\nFor the period " + rt::format(DIVIDATE_FROM, "@d06") + " to " +
                        rt::format(DIVIDATE_TO, "@d06");
  const int32_t company = sharedocs::currentCompany();

  // The dividends of the window in payment-date order, each calculated.
  std::vector<CompanyLine> lines;
  struct Found {
    int32_t id, shareType, paid, registered;
    rt::Decimal rate, taxRate;
    std::string description, signedBy, narrative;
  };
  std::vector<Found> found;
  DIVIDENDS.clear();
  DIV.COID = company;
  DIV.DATE = DIVIDATE_FROM;
  // The dividends are collected before any is calculated because PROCESSDIVIDENDS clears and reads
  // DIVIDENDS itself, which would disturb this scan.
  if (DIVIDENDS.setAt(DIV.COIDKEY) == 0)
    while (DIVIDENDS.next() == 0 && DIV.COID == company && DIV.DATE <= DIVIDATE_TO)
      if (DIV.DATE >= DIVIDATE_FROM)
        found.push_back({DIV.DIVIID, DIV.SHARETYPEID, DIV.DATE, DIV.REGISTERED_DATE, DIV.RATE.value(),
                         DIV.TAXRATE.value(), DIV.DESCRIPTION.clip(), DIV.SIGNED_BY.clip(), DIV.NARRATIVE.str()});
  for (const Found& f : found) {
    CompanyLine l;
    SHARETYPES.clear();
    SHA.SHARETYPEID = f.shareType;
    // An unreadable class leaves a cleared record, so its description prints blank.
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    // Each line takes its company from the class's company, which may differ from COID.
    readCompany(SHA.COMPANYID);
    l.companyNumber = "Company Reg. No. " + COM.REGNO.clip();
    l.companyName = companyFullName();
    l.paid = f.paid;
    l.registered = f.registered;
    l.shareType = SHA.DESCRIPTION.clip();
    l.description = f.description;
    l.rate = f.rate;
    // TO_DATE is the holding date PROCESSDIVIDENDS uses, so holdings here count as at the
    // registration date, not the payment date.
    TO_DATE = f.registered;
    WARRANT_PAY_DATE = f.paid;
    WARRANT_DESCRIPTION = f.description;
    WARRANT_RATE = f.rate;
    WARRANT_TAX_RATE = f.taxRate;
    WARRANT_SIGNED_BY = f.signedBy;
    WARRANT_COMMENTS = f.narrative;
    WARRANT_SHARE_TYPEID = f.shareType;
    DIVIID = f.id;
    // The result is ignored. A refused dividend shows its message and its line is still added.
    PROCESSDIVIDENDS();
    for (const DividendRow& r : readDividendRows()) {
      // An empty member sums every row; otherwise only that member's rows count, case-blind.
      if (!member.empty() && !rt::equalNoCase(r.member, member)) continue;
      l.holding += r.holding;
      l.taxCredit += r.taxCredit;
      l.net += r.net;
      // A single row with a waiver note is enough to mark the whole line.
      if (!r.note.empty()) l.remark = "(After dividend waivers)";
    }
    lines.push_back(l);
  }

  // The globals give the header a company until the first line replaces it.
  std::string companyName = ARLONGCONAME.clip(), companyNumber = COMP_NUMBER.clip(), paid, registered, shareType,
              description, holding, rate, taxCredit, net, remark, taxSum, netSum;
  rt::Decimal taxes, nets;
  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 500, report.bodyY = 1615, report.bodyW = 7344, report.bodyH = 9375;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 479, h.w = 7354, h.h = 1104;
  h.add(block(&companyName, 52, 177, 3479, 156, arial(10, BOLD))).name = "ARLONGCONAME";
  h.add(field(&companyNumber, 52, 354, 3385, 177, arial(8, BOLD)));
  h.add(label(title, 3698, 167, 3573, 229, arial(12, BOLD), rr::Align::Right));
  h.add(label(titleText, 3396, 354, 3875, 198, arial(10), rr::Align::Right));
  h.add(rule(52, 542, 7248));
  h.add(label("Date Paid", 52, 885, 600, 170, arial(8, BOLD)));
  h.add(label("Date Reg'd", 677, 885, 600, 170, arial(8, BOLD)));
  h.add(label("Class of Shares / Description of Dividend", 1323, 885, 2771, 170, arial(8, BOLD)));
  h.add(label("No. Shares /", 4719, 781, 800, 170, arial(8, BOLD)));
  h.add(label("Rate per Share", 4552, 885, 950, 170, arial(8, BOLD)));
  h.add(label("Tax Credit", 5490 + 312, 885, 700, 170, arial(8, BOLD)));
  h.add(label("Net Dividend", 6604, 885, 750, 170, arial(8, BOLD)));
  footer(report, 11000, 63, 4229, 4354, 2260, 6698);

  rr::Band line{rr::BandKind::Detail};
  line.h = 375;
  line.add(field(&paid, 31, 10, 600, 170, arial(8), rr::Align::Right));
  line.add(field(&registered, 646, 10, 600, 170, arial(8), rr::Align::Right));
  line.add(field(&shareType, 1302, 10, 3219, 219, arial(8, ITALIC)));
  line.add(block(&description, 1302, 167, 3188, 156, arial(8)));
  line.add(field(&holding, 4125, 10, 1250, 170, arial(8), rr::Align::Right));
  line.add(field(&rate, 3958, 167, 1417, 177, arial(8), rr::Align::Right));
  line.add(field(&taxCredit, 5469, 10, 900, 170, arial(8), rr::Align::Right));
  line.add(field(&net, 6396, 10, 900, 170, arial(8), rr::Align::Right));
  line.add(field(&remark, 5490, 167, 1781, 177, arial(8, ITALIC), rr::Align::Right));
  rr::Band totals{rr::BandKind::Detail};
  totals.h = 396;
  totals.add(rule(5521, 52, 1800));
  totals.add(rule(5521, 302, 1800));
  totals.add(field(&taxSum, 5490, 94, 900, 170, arial(8), rr::Align::Right));
  totals.add(field(&netSum, 6417, 94, 900, 170, arial(8), rr::Align::Right));

  size_t count = lines.size();
  ListSource source("Dividends", count);
  rr::View view(source);
  DocumentRun run(report, view, "Dividend history", 10, {.company = company});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.longName = h.control("ARLONGCONAME");
  if (!lines.empty()) {
    companyName = lines.front().companyName;
    companyNumber = lines.front().companyNumber;
  }
  // Each line also rewrites ARLONGCONAME and COMP_NUMBER, so the header follows the company of the
  // line being printed.
  run.frame.printRecord = [&](rr::Report& r) {
    const CompanyLine& l = lines[source.index()];
    ARLONGCONAME = companyName = l.companyName;
    COMP_NUMBER = companyNumber = l.companyNumber;
    paid = rt::format(l.paid, "@d06b");
    registered = rt::format(l.registered, "@d06b");
    shareType = l.shareType;
    description = l.description;
    holding = historyFigure(l.holding, "@n-22.0");
    rate = historyFigure(l.rate, "@N-22.8");
    taxCredit = historyFigure(l.taxCredit, "@N-15.2");
    net = historyFigure(l.net, "@n-15.2");
    remark = l.remark;
    // The totals build up as lines print; afterLast prints them once after the last line.
    taxes += l.taxCredit;
    nets += l.net;
    r.print(line);
    NO_DATA = 0;
  };
  run.frame.afterLast = [&](rr::Report& r) {
    taxSum = historyFigure(taxes, "@n-15.2");
    netSum = historyFigure(nets, "@n-15.2");
    r.print(totals);
  };
  run.run();
}

// Holdings are summed here straight from movements, so this history takes no workstation lock and
// does not use SORT.
void PRINT_DIVI_HISTORY_SHARETYPE() {
  std::string titleText;
  if (!startHistory(titleText)) return;
  PDF_SETTEMPFILENAME("Dividend history");
  rt::TableUse dividends(DIVIDENDS), types(SHARETYPES), companies(COMPANY), members(MEMBERS), movements(MOVEMENTS);
  const int32_t company = sharedocs::currentCompany();
  SHARETYPES.clear();
  SHA.SHARETYPEID = SH_ID;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  const std::string shareType = SHA.DESCRIPTION.clip();
  // Falls back to the current company when the class has no company id.
  readCompany(SHA.COMPANYID != 0 ? SHA.COMPANYID : company);
  ARLONGCONAME = companyFullName();
  COMP_NUMBER = "Company Reg. No. " + COM.REGNO.clip();
  const std::string titleMember = "List of Dividends Paid in respect of\r\n" + shareType;
  PDF_LONGDESCRIPTION = "Dividend History for " + shareType + "\r\nFor the Period " +
                        rt::format(DIVIDATE_FROM, "@d06") + " to " + rt::format(DIVIDATE_TO, "@d06");

  struct Entry {
    int32_t paid, registered;
    std::string description, key;
    rt::Decimal rate, shares;
  };
  std::vector<Entry> entries;
  DIVIDENDS.clear();
  DIV.COID = company;
  DIV.DATE = DIVIDATE_FROM;
  // The raw dividends go into found; entries receives them after ranking and merging.
  std::vector<Entry> found;
  if (DIVIDENDS.setAt(DIV.COIDKEY) == 0)
    while (DIVIDENDS.next() == 0 && DIV.COID == company && DIV.DATE <= DIVIDATE_TO) {
      if (DIV.DATE < DIVIDATE_FROM || DIV.SHARETYPEID != SH_ID) continue;
      Entry e{DIV.DATE, DIV.REGISTERED_DATE, DIV.DESCRIPTION.clip(), {}, DIV.RATE.value(), rt::Decimal(0)};
      // The key joins every field without separators and is used only to recognise a dividend
      // repeated in the next record.
      e.key = std::to_string(DIV.COID) + std::to_string(DIV.SHARETYPEID) + std::to_string(DIV.DATE) +
              DIV.RATE.value().toString() + DIV.TAXRATE.value().toString() + std::to_string(DIV.REGISTERED_DATE) +
              DIV.DESCRIPTION.clip() + DIV.SIGNED_BY.clip() + DIV.NARRATIVE.str();
      found.push_back(e);
    }
  for (Entry& e : found) {
    bool ranked = false;
    MOVEMENTS.clear();
    MOV.SHARETYPEID = SH_ID;
    if (MOVEMENTS.setAt(MOV.SHARETYPEKEY) == 0)
      while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID == SH_ID) {
        // Only registered movements up to the registration date count toward the ranking shares.
        if (MOV.UNREGISTERED != 0 || MOV.DATE > e.registered) continue;
        MEMBERS.clear();
        MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
        if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) continue;
        // Members who ceased on or before the registration date, or whose N_1 is 1, do not rank.
        if ((MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= e.registered) || MEM.N_1 == 1) continue;
        e.shares += MOV.NOSHARES.value();
        ranked = true;
      }
    // A dividend with no ranking shares is left off the history.
    if (!ranked) continue;
    // Adjacent duplicates merge: two identical records with 500 ranking shares each give one entry
    // of 1000.
    if (!entries.empty() && entries.back().key == e.key) entries.back().shares += e.shares;
    else entries.push_back(e);
  }

  std::string companyName = ARLONGCONAME.clip(), companyNumber = COMP_NUMBER.clip(), paid, registered, description,
              shares, rate;
  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 500, report.bodyY = 1698, report.bodyW = 7354, report.bodyH = 9271;
  rr::Band& h = report.pageHeader;
  h.x = 490, h.y = 490, h.w = 7365, h.h = 1177;
  h.add(block(&companyName, 52, 177, 3479, 156, arial(10, BOLD))).name = "ARLONGCONAME";
  h.add(block(&titleMember, 3729, 177, 3573, 156, arial(10, BOLD), rr::Align::Right));
  h.add(field(&companyNumber, 52, 365, 3344, 170, arial(8)));
  h.add(label(titleText, 3708, 365, 3594, 170, arial(8, BOLD), rr::Align::Right));
  h.add(rule(52, 604, 7248));
  h.add(label("Date Paid", 63, 781, 600, 170, arial(8, BOLD)));
  h.add(label("Date Reg'd", 688, 781, 600, 170, arial(8, BOLD)));
  h.add(label("Description of Dividend", 1458, 781, 2771, 170, arial(8, BOLD)));
  h.add(label("No. Shares", 5333, 781, 700, 170, arial(8, BOLD)));
  h.add(label("Rate per Share", 6375, 781, 900, 170, arial(8, BOLD)));
  footer(report, 10990, 52, 4323, 4427, 2135, 6656);
  rr::Band entry{rr::BandKind::Detail};
  entry.h = 219;
  entry.add(field(&paid, 21, 10, 650, 170, arial(8)));
  entry.add(field(&registered, 688, 10, 650, 170, arial(8)));
  entry.add(block(&description, 1427, 10, 3083, 156, arial(8, ITALIC)));
  entry.add(field(&shares, 4667, 10, 1300, 170, arial(8), rr::Align::Right));
  entry.add(field(&rate, 5979, 10, 1300, 170, arial(8), rr::Align::Right));

  size_t count = entries.size();
  ListSource source("Dividends", count);
  rr::View view(source);
  DocumentRun run(report, view, "Dividend history", 500, {.company = company});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.longName = h.control("ARLONGCONAME");
  run.frame.printRecord = [&](rr::Report& r) {
    const Entry& e = entries[source.index()];
    paid = rt::format(e.paid, "@d06");
    registered = rt::format(e.registered, "@d06");
    description = e.description;
    shares = historyFigure(e.shares, "@n-22");
    // The £ sign is fixed here and does not depend on the class's currency.
    rate = "£" + historyFigure(e.rate, "@n19.8");
    r.print(entry);
    NO_DATA = 0;
  };
  run.run();
}

namespace {
ProcedureRegistration regCompany("PRINT_DIVI_HISTORY_COMPANY",
                                 [](const rt::ThreadParameters& p) { PRINT_DIVI_HISTORY_COMPANY(p.p1); });
ProcedureRegistration regShareType("PRINT_DIVI_HISTORY_SHARETYPE",
                                   [](const rt::ThreadParameters&) { PRINT_DIVI_HISTORY_SHARETYPE(); });
}  // namespace

}  // namespace tq
