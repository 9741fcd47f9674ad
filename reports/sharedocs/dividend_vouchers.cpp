/*
 * Prints dividend tax vouchers from the dividend calculation. It has three forms: one voucher per
 * page, three per page for a single dividend, and an annual form that lists each member's
 * dividends of one share class over a date range, with totals. Each print takes the workstation
 * lock, has the calculation run, reads SORT back, leaves out rows with a zero net, and feeds the
 * rest to a DocumentRun through a ListSource. Report controls hold pointers to strings, and the
 * printRecord callback rewrites those strings from the current row before it prints a band. Those
 * strings must therefore live until run.run() returns. The three print procedures are also
 * registered by name for thread calls.
 */
#include "reports/sharedocs/dividend_vouchers.h"

#include <array>
#include <sstream>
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
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/address/CONCATADDRESS.h"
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

// The values one voucher prints.
struct Voucher {
  // These texts are bound by pointer to the detail band's controls. fill rewrites the per-member
  // ones before each voucher; shareType, paragraph and companyAddress are set once per print.
  std::string folio, nameAddress, payee, shareType, holding, rate, taxCredit, net, paragraph;
  std::array<std::string, 5> companyAddress;
};

// The company's registered office lines moved up over blank ones.
std::array<std::string, 5> companyAddressLines() {
  std::array<std::string, 5> out;
  size_t n = 0;
  for (const auto* line : {&WARRANT_CO_ADD1, &WARRANT_CO_ADD2, &WARRANT_CO_ADD3, &WARRANT_CO_ADD4, &WARRANT_CO_ADD5})
    if (!line->blank()) out[n++] = line->clip();
  return out;
}

std::string amount(const rt::Decimal& v, const std::string& currency, int width) {
  // The currency text and the field width are written into the picture, and the leading padding of
  // the fixed width is trimmed off. Tax credits use width 15 and nets width 17.
  return rt::trimLeft(rt::format(v, "@N~" + currency + "~-" + std::to_string(width) + ".2"));
}

std::string rateText(const rt::Decimal& rate, const std::string& currency) {
  // The number of decimals comes from ratePlaces, so a rate of 0.075 prints with three decimals
  // and a rate of 5 with two.
  return rt::trimLeft(rt::format(rate, "@N~" + currency + "~19." + std::to_string(ratePlaces(rate))));
}

std::string holdingText(const rt::Decimal& holding) { return rt::trimLeft(rt::format(holding, "@n-14")); }

// The share class of the dividend: its description and currency.
std::string readShareClass(int32_t id, std::string& currency) {
  // The record is cleared before the lookup and again if the get fails. An unknown id therefore
  // leaves no fields from an earlier read to supply the description or currency.
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  currency = currencyText(SHA.S_2.clip());
  return SHA.DESCRIPTION.clip();
}

// The values of a voucher for one calculated row.
void fill(Voucher& v, const DividendRow& row, const rt::Decimal& rate, const std::string& currency) {
  Holder h = readHolder(row.member);
  // The global takes the current member's joint holder before that member's texts are built.
  STOCK_FROM_NAME2 = h.joint;
  v.folio = h.folio;
  v.nameAddress = h.nameAndAddress();
  v.payee = h.payee;
  // A member with a waiver note prints net / holding; for example, 75.00 on 1,000 shares prints
  // 0.075. The value goes through the global WARRANT_RATE_AFTERWAIVER and is read back from it for
  // the printed rate.
  WARRANT_RATE_AFTERWAIVER = rateAfterWaiver(row.net, row.holding, !row.note.empty(), rate);
  v.holding = holdingText(row.holding);
  v.rate = rateText(WARRANT_RATE_AFTERWAIVER.value(), currency);
  v.taxCredit = amount(row.taxCredit, currency, 15);
  v.net = amount(row.net, currency, 17);
}

// One voucher per page, or three per page (`small`).
void printVouchers(bool small) {
  registers::WorkstationLock lock;  // SORT from the calculation to the end of the print
  COMP_NUMBER = "Company Registration No. " + COMP_REG_NO.clip();
  Voucher v;
  v.companyAddress = companyAddressLines();
  PDF_SETTEMPFILENAME(small ? "Dividend warrants - 3 per page" : "Dividend warrants - 1 per page");
  // The sort file is made ready before the tables are opened. The TableUse objects live for the
  // rest of the print.
  ensureSortFile();
  rt::TableUse members(MEMBERS), persons(PERSON), types(SHARETYPES), sort(SORT);
  // If the calculation fails, nothing is printed and GLOBALRESPONSE is set to 2 for the caller.
  if (!PROCESSDIVIDENDS()) {
    GLOBALRESPONSE = 2;
    return;
  }
  std::string currency;
  v.shareType = readShareClass(WARRANT_SHARE_TYPEID, currency);
  const std::vector<DividendRow> all = readDividendRows();
  // Rows with a net of zero, such as a dividend waived in full, get no voucher.
  std::vector<DividendRow> rows;
  for (const DividendRow& r : all)
    if (!r.net.isZero()) rows.push_back(r);
  // The paragraph depends only on the dividend's tax rate and payment date, so one text serves
  // every voucher.
  v.paragraph = taxParagraph(WARRANT_TAX_RATE.value(), WARRANT_PAY_DATE);
  PDF_LONGDESCRIPTION = std::string(small ? "Dividend Warrants - 3 per Page - " : "Dividend Warrants - 1 per Page - ") +
                        WARRANT_DESCRIPTION.clip() + "\r\n" + v.shareType + ".";

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(small ? 8 : 10);
  rr::Band d{rr::BandKind::Detail};
  // These values are the same on every voucher. They are copied once into locals because the
  // controls keep pointers to them.
  const std::string description = WARRANT_DESCRIPTION.clip(), signedBy = WARRANT_SIGNED_BY.clip(),
                    comments = WARRANT_COMMENTS.clip(), companyName = ARLONGCONAME.clip(),
                    number = COMP_NUMBER.clip(), payDate = rt::format(WARRANT_PAY_DATE, "@d06b"),
                    registered = rt::format(TO_DATE, "@d06b");
  auto add = [&d](rr::Control c) { d.add(std::move(c)); };
  if (!small) {
    // Full-page layout: a body 10500 high holds one detail band of 10427, so each voucher has a
    // page to itself.
    report.bodyX = 510, report.bodyY = 490, report.bodyW = 7250, report.bodyH = 10500;
    d.h = 10427;
    add(box(365, 52, 1865, 354));
    add(box(396, 83, 1865, 354, 0xFFFFFF));
    add(label("TAX VOUCHER", 406, 104, 1781, 250, arial(16, BOLD), rr::Align::Centre));
    add(block(&companyName, 2500, 73, 4667, 406, arial(10, BOLD), rr::Align::Right));
    // The third address line sits midway between the second and fourth, at 802.
    const double lineY[5] = {490, 646, (646 + 958) / 2.0, 958, 1115};
    for (int i = 0; i < 5; ++i) add(field(&v.companyAddress[i], 2792, lineY[i], 4375, 208, arial(9), rr::Align::Right));
    add(label("Member ref.", 500, 1073, 650, 188, arial(8, ITALIC)));
    add(field(&v.folio, 1177, 1073, 542, 188, arial(8, ITALIC)));
    add(block(&v.nameAddress, 500, 1490, 3750, 1417, arial(10)));
    add(label("Share Type", 365, 3229, 850, 208, arial(10)));
    add(field(&v.shareType, 1375, 3219, 5667, 240, arial(12, BOLD)));
    add(label("Description", 365, 3510, 850, 208, arial(10)));
    add(field(&description, 1375, 3510, 5615, 240, arial(10, BOLD)));
    add(label("Date Paid", 365, 3792, 850, 208, arial(10)));
    add(field(&payDate, 1375, 3792, 900, 208, arial(10, BOLD)));
    add(label("Paid to Shareholders Registered on", 3781, 3792, 2400, 208, arial(10)));
    add(field(&registered, 6198, 3792, 850, 208, arial(10, BOLD)));
    // Four horizontal rules and the verticals below draw the grid around the share-type,
    // description and date rows.
    for (double y : {3167.0, 3448.0, 3729.0, 4010.0}) add(rule(302, y, 6760));
    add(vrule(302, 3167, 844));
    add(vrule(7063, 3167, 844));
    add(vrule(1240, 3167, 850));
    add(vrule(2188, 3729, 281));
    add(vrule(6052, 3729, 281));
    add(label("Holding", 333, 4458, 1094, 208, arial(10), rr::Align::Centre));
    add(label("Rate of Dividend per Share", 1510, 4458, 2333, 208, arial(10), rr::Align::Centre));
    add(label("Tax Credit", 3927, 4458, 1510, 208, arial(10), rr::Align::Centre));
    add(label("Dividend Payable", 5500, 4458, 1500, 208, arial(10), rr::Align::Centre));
    add(field(&v.holding, 323, 4729, 1115, 208, arial(10, BOLD), rr::Align::Centre));
    add(field(&v.rate, 1510, 4740, 2354, 208, arial(10, BOLD), rr::Align::Centre));
    add(field(&v.taxCredit, 3927, 4740, 1490, 208, arial(10, BOLD), rr::Align::Centre));
    add(field(&v.net, 5510, 4740, 1500, 208, arial(10, BOLD), rr::Align::Centre));
    for (double y : {4396.0, 4677.0, 4958.0}) add(rule(302, y, 6760));
    // These verticals divide the holding, rate, tax credit and payable columns between the rules
    // at 4396 and 4958.
    for (double x : {302.0, 1604.0, 3844.0, 5469.0, 7063.0}) add(vrule(x, 4396, 562));
    add(field(&v.payee, 292, 5292, 5052, 208, arial(10, ITALIC)));
    add(block(&comments, 94, 8500, 7073, 1219, arial(10), rr::Align::Centre));
    add(field(&signedBy, 115, 9823, 4031, 208, arial(10)));
    add(field(&number, 4177, 9823, 2958, 208, arial(10), rr::Align::Right));
    add(rule(10, 10115, 7240));
    add(rule(10, 10375, 7240));
    add(block(&v.paragraph, 94, 10167, 7073, 200, arial(10, BOLD), rr::Align::Centre));
  } else {
    // The small form moves by the margin settings, scaled by 1000. A left margin of 0.25 moves the
    // body from 510 to 760.
    report.bodyX = 510 + (LEFT_MARGIN.value() * rt::Decimal(1000)).toInt64();
    report.bodyY = (TOP_MARGIN.value() * rt::Decimal(1000)).toInt64();
    report.bodyW = 7250, report.bodyH = 11698;
    // Three bands of 3896 take 11688, which fits in the body height of 11698, giving three
    // vouchers per page.
    d.h = 3896;
    rr::Control mark1 = rule(1, 70, 60), mark2 = rule(7177, 70, 60);
    // The two short marks at the band's top corners print only when DASHES is 1.
    mark1.hidden = mark2.hidden = DASHES != 1;
    add(mark1);
    add(mark2);
    add(box(354, 615, 1260, 198));
    add(label("TAX VOUCHER", 417, 625, 1134, 219, arial(11, BOLD), rr::Align::Centre));
    add(block(&companyName, 2281, 615, 4854, 323, arial(9, BOLD), rr::Align::Right));
    const double ys[5] = {917, 1031, 1146, 1260, 1385};
    for (int i = 0; i < 5; ++i) add(field(&v.companyAddress[i], 5031, ys[i], 2104, 177, arial(8), rr::Align::Right));
    add(label("Share Type:", 333, 958, 650, 177, arial(8)));
    add(field(&v.shareType, 1000, 958, 3854, 177, arial(8, BOLD)));
    add(label("Description:", 333, 1125, 650, 177, arial(8)));
    add(field(&description, 1000, 1125, 3854, 177, arial(8, BOLD)));
    add(label("Date Paid:", 333, 1292, 650, 177, arial(8)));
    add(field(&payDate, 1000, 1292, 800, 177, arial(8, BOLD)));
    add(label("Paid to Shareholders Registered on:", 1938, 1292, 1880, 177, arial(8)));
    add(field(&registered, 3833, 1292, 800, 177, arial(8, BOLD)));
    add(label("Holding", 688, 1635, 708, 177, arial(8, BOLD), rr::Align::Right));
    add(label("Rate of Dividend per Share", 2146, 1635, 1698, 177, arial(8, BOLD), rr::Align::Right));
    add(label("Tax Credit", 4448, 1635, 896, 177, arial(8, BOLD), rr::Align::Right));
    add(label("Dividend Payable", 5865, 1635, 1083, 177, arial(8, BOLD), rr::Align::Right));
    add(field(&v.holding, 448, 1781, 906, 177, arial(8, BOLD), rr::Align::Right));
    add(field(&v.rate, 2479, 1781, 1323, 177, arial(8, BOLD), rr::Align::Right));
    add(field(&v.taxCredit, 4313, 1781, 990, 177, arial(8, BOLD), rr::Align::Right));
    add(field(&v.net, 5771, 1781, 1135, 177, arial(8, BOLD), rr::Align::Right));
    add(rule(344, 1604, 6792));
    add(rule(344, 1969, 6792));
    for (double x : {344.0, 1885.0, 4250.0, 5719.0, 7135.0}) add(vrule(x, 1604, 365));
    add(block(&v.nameAddress, 479, 2083, 3302, 1000, arial(8)));
    add(label("Member ref.", 3969, 2083, 640, 177, arial(8, ITALIC)));
    add(field(&v.folio, 4635, 2083, 542, 177, arial(8, ITALIC)));
    add(block(&comments, 3969, 2333, 3167, 750, arial(8, ITALIC)));
    add(field(&v.payee, 479, 3094, 3896, 177, arial(8, ITALIC)));
    add(field(&signedBy, 333, 3333, 4167, 177, arial(8)));
    add(field(&number, 4542, 3333, 2594, 177, arial(8), rr::Align::Right));
    add(rule(344, 3583, 6792));
    add(rule(344, 3813, 6792));
    add(block(&v.paragraph, 333, 3625, 6813, 177, arial(8, BOLD), rr::Align::Centre));
  }

  // The view lists only the rows with a net, while the run is given the count of all rows read.
  size_t count = rows.size();
  ListSource source("Sort", count);
  rr::View view(source);
  // Every voucher in this print uses the dividend's global rate, not a rate taken from its own
  // row.
  const rt::Decimal rate = WARRANT_RATE.value();
  DocumentRun run(report, view, small ? "Dividend Warrants (small)" : "Dividend Warrants", static_cast<long>(all.size()),
                  {.company = currentCompany()});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  // Called once per record. fill must come before print because the band's fields read v's strings
  // at print time.
  run.frame.printRecord = [&](rr::Report& r) {
    fill(v, rows[source.index()], rate, currency);
    r.print(d);
  };
  run.run();
}

// The annual voucher: one member's dividends of a class in a tax year.
struct CompositeMember {
  // A member's lines for the period, in payment-date order, as they come from the sorted rows.
  std::string member;
  std::vector<DividendRow> lines;
};

}  // namespace

void PRINT_DIVIDEND_WARRANTS() { printVouchers(false); }

void PRINT_DIVIDEND_WARRANTS_SMALL() { printVouchers(true); }

// The annual form keeps header and footer bands per page and prints one detail line per dividend.
// Each member's lines end with a totals band that forces a new page.
void PRINT_DIVIDEND_WARRANTS_COMPOSITE(int32_t fromDate, int32_t toDate, int32_t taxYear, int32_t shareTypeId,
                                       std::string_view narrative, std::string_view signedBy) {
  registers::WorkstationLock lock;
  COMP_NUMBER = "Company Registration No. " + COMP_REG_NO.clip();
  PDF_SETTEMPFILENAME("Dividend warrants - Annual");
  ensureSortFile();
  rt::TableUse members(MEMBERS), persons(PERSON), types(SHARETYPES), sort(SORT);
  std::string currency;
  const std::string shareType = readShareClass(shareTypeId, currency);
  // Example: a taxYear of 2024 gives "6 April 2023 to 5 April 2024".
  const std::string yearHeading =
      "6 April " + std::to_string(taxYear - 1) + " to 5 April " + std::to_string(taxYear);
  PDF_LONGDESCRIPTION = "Dividend Warrants - Annual\r\nShare Type: " + shareType;
  const std::string companyBlock =
      CONCATADDRESS(WARRANT_CO_ADD1.clip(), WARRANT_CO_ADD2.clip(), WARRANT_CO_ADD3.clip(), WARRANT_CO_ADD4.clip(),
                    WARRANT_CO_ADD5.clip());
  // The tax paragraph is built once from the global payment date, not from each row's date.
  const std::string paragraph = taxParagraph(WARRANT_TAX_RATE.value(), WARRANT_PAY_DATE);
  // A failed calculation prints nothing and sets GLOBALRESPONSE to 2.
  if (!PROCESSDIVIDENDS_COMPOSITE(fromDate, toDate, shareTypeId)) {
    GLOBALRESPONSE = 2;
    return;
  }
  // Rows come in member and payment-date order, so each member's rows arrive together and in date
  // order. The grouping below starts a new group whenever the member changes.
  const std::vector<DividendRow> all = readDividendRows(true);
  std::vector<CompositeMember> list;
  for (const DividendRow& r : all) {
    // Dividends paid outside fromDate to toDate, or with a zero net, are left out. A member with
    // no remaining rows gets no group.
    if (r.payDate < fromDate || r.payDate > toDate || r.net.isZero()) continue;
    if (list.empty() || list.back().member != r.member) list.push_back({r.member, {}});
    list.back().lines.push_back(r);
  }
  struct Entry {
    size_t member, line;
  };
  std::vector<Entry> entries;
  // The groups are flattened into one list of records. A member with three lines followed by one
  // with two gives (0,0) (0,1) (0,2) (1,0) (1,1).
  for (size_t m = 0; m < list.size(); ++m)
    for (size_t l = 0; l < list[m].lines.size(); ++l) entries.push_back({m, l});

  const std::string companyName = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), narrativeText(rt::clip(narrative)),
                    signatory(rt::clip(signedBy));
  // These strings are bound to the header, footer, line and totals bands and are rewritten in
  // printRecord. taxSum and netSum add up the current member's lines.
  std::string folio, nameAddress, payee, payDate, rate, registered, holding, taxCredit, net, taxTotal, netTotal;
  rt::Decimal taxSum, netSum;

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  // The body starts at 4573, where the page header (y 490, height 4083) ends.
  report.bodyX = 510, report.bodyY = 4573, report.bodyW = 7250, report.bodyH = 4844;
  rr::Band& h = report.pageHeader;
  h.x = 510, h.y = 490, h.w = 7250, h.h = 4083;
  h.add(box(365, 52, 1865, 354));
  h.add(box(396, 83, 1865, 354, 0xFFFFFF));
  h.add(label("TAX VOUCHER", 458, 104, 1656, 250, arial(16, BOLD), rr::Align::Centre));
  h.add(label(yearHeading, 104, 490, 2000, 200, arial(9, BOLD), rr::Align::Centre));
  h.add(block(&companyName, 2500, 73, 4667, 406, arial(10, BOLD), rr::Align::Right));
  h.add(block(&companyBlock, 2792, 490, 4375, 969, arial(9), rr::Align::Right));
  h.add(label("Member ref.", 500, 1073, 650, 188, arial(8, ITALIC)));
  h.add(field(&folio, 1167, 1073, 646, 188, arial(8, ITALIC)));
  h.add(block(&nameAddress, 500, 1490, 3750, 1417, arial(10)));
  h.add(label("Share Type", 83, 3240, 900, 208, arial(10)));
  h.add(field(&shareType, 1042, 3229, 5667, 240, arial(12, BOLD)));
  // The column headings stack on three rows at 3500, 3646 and 3802, so a heading can use up to
  // three lines.
  const double top = 3500, middle = 3646, bottom = 3646 + 156;
  h.add(label("Date Paid", 167, bottom, 700, 160, arial(8)));
  h.add(label("Dividend Rate", 1510 - 200, middle, 1100, 160, arial(8), rr::Align::Centre));
  h.add(label("per Share", 1656, bottom, 700, 160, arial(8)));
  h.add(label("Paid to", 2844 - 300, top, 900, 160, arial(8), rr::Align::Centre));
  h.add(label("Shareholders", 2656 - 100, middle, 950, 160, arial(8), rr::Align::Centre));
  h.add(label("Registered on", 2635 - 100, bottom, 1000, 160, arial(8), rr::Align::Centre));
  h.add(label("Shareholding", 3833 - 200, bottom, 1100, 160, arial(8), rr::Align::Centre));
  h.add(label("Tax Credit", 5146 - 350, bottom, 1100, 160, arial(8), rr::Align::Centre));
  h.add(label("Dividend Paid", 6260 - 300, bottom, 1200, 160, arial(8), rr::Align::Centre));
  for (double y : {3167.0, 3469.0, 4083.0 - 10}) h.add(rule(0, y, 7240));
  h.add(vrule(0, 3167, 916));
  h.add(vrule(7240, 3167, 916));
  h.add(vrule(958, 3167, 302));
  for (double x : {958.0, 2448.0, 3615.0, 4750.0}) h.add(vrule(x, 3479, 614));
  h.add(vrule(5927, 3469, 614));
  rr::Band& f = report.pageFooter;
  f.x = 510, f.y = 9427, f.w = 7250, f.h = 1750;
  f.add(field(&payee, 115, 42, 6938, 208, arial(10, ITALIC)));
  f.add(block(&narrativeText, 115, 313, 7021, 719, arial(10), rr::Align::Centre));
  f.add(field(&signatory, 115, 1135, 4031, 208, arial(10)));
  f.add(field(&number, 4177, 1135, 2958, 188, arial(10), rr::Align::Right));
  f.add(rule(10, 1427, 7240));
  f.add(rule(10, 1688, 7240));
  f.add(block(&paragraph, 94, 1479, 7073, 208, arial(10, BOLD), rr::Align::Centre));

  rr::Band line{rr::BandKind::Detail};
  line.h = 219 - 10;
  line.add(field(&payDate, 94, 21, 800, 208, arial(10), rr::Align::Right));
  line.add(field(&rate, 927, 21, 1396, 208, arial(10, BOLD), rr::Align::Right));
  line.add(field(&registered, 2688 - 200, 21, 900, 208, arial(10), rr::Align::Right));
  line.add(field(&holding, 3563 - 1000 + 1115, 21, 1000, 208, arial(10, BOLD), rr::Align::Right));
  line.add(field(&taxCredit, 4729, 21, 1094, 208, arial(10, BOLD), rr::Align::Right));
  line.add(field(&net, 5917, 21, 1219, 208, arial(10, BOLD), rr::Align::Right));
  // Each dividend line draws its own verticals at the header's column positions, plus a rule along
  // its foot.
  for (double x : {0.0, 958.0, 2448.0, 3615.0, 4750.0, 5927.0, 7240.0}) line.add(vrule(x, 0, 219));
  line.add(rule(0, 219, 7240));
  rr::Band totals{rr::BandKind::Detail};
  totals.h = 271 - 10;
  // pageAfter closes each member's voucher, so the next member starts on a new page.
  totals.pageAfter = true;
  totals.add(label("Total", 4344 - 600, 31, 600, 208, arial(10, BOLD)));
  totals.add(field(&taxTotal, 4729, 31, 1094, 208, arial(10, BOLD), rr::Align::Right));
  totals.add(field(&netTotal, 5917, 31, 1219, 208, arial(10, BOLD), rr::Align::Right));
  for (double x : {3615.0, 4750.0, 5927.0, 7240.0}) totals.add(vrule(x, 0, 235));
  totals.add(rule(3615, 240, 3625));

  size_t count = entries.size();
  ListSource source("Sort", count);
  rr::View view(source);
  DocumentRun run(report, view, "Dividend Warrants", 2, {.company = currentCompany()});
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    const Entry e = entries[source.index()];
    const CompositeMember& m = list[e.member];
    const DividendRow& row = m.lines[e.line];
    // The first line of a member reads the holder, fills the header and footer texts, and resets
    // both sums.
    if (e.line == 0) {
      Holder hd = readHolder(m.member);
      STOCK_FROM_NAME2 = hd.joint;
      folio = hd.folio;
      nameAddress = CONCATADDRESS(hd.name, hd.joint, hd.address[0], hd.address[1], hd.address[2], hd.address[3],
                                  hd.address[4], hd.address[5], hd.address[6]);
      payee = hd.payee;
      taxSum = netSum = rt::Decimal(0);
    }
    // Unlike the per-dividend vouchers, each line uses its own row's rate.
    WARRANT_RATE_AFTERWAIVER = rateAfterWaiver(row.net, row.holding, !row.note.empty(), row.rate);
    payDate = rt::format(row.payDate, "@d6");
    rate = rateText(WARRANT_RATE_AFTERWAIVER.value(), currency);
    registered = rt::format(row.registered, "@d06b");
    holding = holdingText(row.holding);
    taxCredit = amount(row.taxCredit, currency, 15);
    net = amount(row.net, currency, 17);
    // The sums add the rounded amounts as printed, so the totals equal the sum of the lines.
    taxSum += row.taxCredit;
    netSum += row.net;
    r.print(line);
    // After a member's last line, the totals band is printed with the same widths as the line
    // amounts, but without the currency.
    if (e.line + 1 == m.lines.size()) {
      taxTotal = rt::trimLeft(rt::format(taxSum, "@n-15.2"));
      netTotal = rt::trimLeft(rt::format(netSum, "@n-17.2"));
      r.print(totals);
    }
  };
  run.run();
}

namespace {
ProcedureRegistration regWarrants("PRINT_DIVIDEND_WARRANTS",
                                  [](const rt::ThreadParameters&) { PRINT_DIVIDEND_WARRANTS(); });
ProcedureRegistration regSmall("PRINT_DIVIDEND_WARRANTS_SMALL",
                               [](const rt::ThreadParameters&) { PRINT_DIVIDEND_WARRANTS_SMALL(); });
// By name: p1 "from to taxYear shareTypeId" (day numbers and numbers), p2 the narrative, p3 the signatory.
ProcedureRegistration regComposite("PRINT_DIVIDEND_WARRANTS_COMPOSITE", [](const rt::ThreadParameters& p) {
  // Values that are missing or cannot be read stay 0. For example, p1 "45000 45365" leaves taxYear
  // and shareTypeId at 0.
  int32_t v[4] = {0, 0, 0, 0};
  std::istringstream in{std::string(p.p1)};
  for (int32_t& x : v) in >> x;
  PRINT_DIVIDEND_WARRANTS_COMPOSITE(v[0], v[1], v[2], v[3], p.p2, p.p3);
});
}  // namespace

}  // namespace tq
