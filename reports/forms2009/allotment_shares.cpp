// Return of allotment SH01, part 1: the company, the allotment dates, the
// shares allotted and the non-cash consideration, with continuation pages
// when the shares allotted do not fit on the first page.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypes.h"
#include "reports/forms2009/allotment_part.h"
#include "reports/forms2009/allotment_rules.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// The values the page controls read through pointers at print time. The number and date fields
// start as eight spaces, so their boxes print blank until filled. rows holds one page's worth, 27
// being the continuation page's capacity.
struct AllotmentSharesValues {
  std::string companyNumber = std::string(8, ' '), fullName, fromDate = std::string(8, ' '),
              toDate = std::string(8, ' ');
  std::string nonCash, logo, version, identification;
  std::array<AllotmentRow, 27> rows;
};

// Left edge and width of the six share columns, indexed alike in columnHeads and row; row draws
// each separator 40 left of its column's edge and narrows the text by 60.
const double kAllotmentColX[6] = {208, 2833, 3167, 4531, 5583, 6615};
const double kAllotmentColW[6] = {2479, 300, 1300, 958, 958, 958};

// Continuation pages drop the 'on each share' tail from the two amount headings; the narrow
// currency heading gets a width of 330 and a smaller type.
void columnHeads(rr::Band& b, double y, bool continuation) {
  const char* heads[6] = {"Class of shares\n(E.g. Ordinary/Preference etc.)", "Currency",
                          "Number of\nshares allotted", "Nominal value of\neach share",
                          continuation ? "Amount paid\n(including share\npremium)"
                                       : "Amount paid\n(including share\npremium) on each\nshare",
                          continuation ? "Amount (if any)\nunpaid (including\nshare premium)"
                                       : "Amount (if any)\nunpaid (including\nshare premium) on\neach share"};
  for (int c = 0; c < 6; ++c)
    b.add(rr::Control{.kind = rr::ControlKind::Text, .x = kAllotmentColX[c], .y = y, .w = c == 1 ? 330 : kAllotmentColW[c], .h = 600,
                      .text = heads[c], .font = arial(c == 1 ? 5.5 : 6.5, BOLD)});
}

// Draws one grey-boxed row whose six cells read r's strings when printed, so r must outlive the
// band and be filled before each print.
void row(rr::Band& b, AllotmentRow* r, double y) {
  // The box starts 83 above the text line and is 271 high, enclosing the 170-high strings.
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 170, .y = y - 83, .w = 7448, .h = 271, .lineWidth = 6,
                    .colour = kGrey});
  const std::string* cells[6] = {&r->cls, &r->currency, &r->shares, &r->nominal, &r->paid, &r->unpaid};
  for (int c = 0; c < 6; ++c) {
    if (c > 0)
      b.add(rr::Control{.kind = rr::ControlKind::Line, .x = kAllotmentColX[c] - 40, .y = y - 83, .w = 0, .h = 271,
                        .lineWidth = 6, .colour = kGrey});
    rr::Control t{.kind = rr::ControlKind::String, .x = kAllotmentColX[c], .y = y, .w = kAllotmentColW[c] - 60, .h = 170,
                  .font = arial(7.5), .align = c < 2 ? rr::Align::Left : rr::Align::Right};
    const std::string* cell = cells[c];
    // Captures the cell's address, not its text, so replacing v.rows between prints changes what
    // the same band shows.
    t.source = [cell] { return rt::clip(rt::left(*cell)); };
    b.add(std::move(t));
  }
}

void currencyNote(rr::Band& b, double y) {
  lines(b, {"Currency", "If currency details are not", "completed we will assume", "currency is in pound sterling."},
        5900, y, 1850, 150, arial(7));
}

// Lays out both pages once and binds their variable controls to v's fields; the caller sets the
// values afterwards.
void buildAllotmentShares(rr::Band& first, rr::Band& cont, AllotmentSharesValues& v) {
  formHead(first, "SH01", "Return of allotment of shares", {"In accordance with", "Section 555 of the",
                                                            "Companies Act 2006."},
           &v.logo, &v.version);
  guidance(first, {"You may use this form to", "give notice of shares allotted", "following incorporation."},
           {"You cannot use this form to give", "notice of shares taken by subs-", "cribers on formation of the company",
            "or for an allotment of a new class", "of shares by an unlimited company."});
  section(first, "1", "Company details", 2950);
  boxLabel(first, "Company number", 3478);
  charBoxes(first, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(first, "Company name in full", 3853);
  field(first, "ARLONGCONAME", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(first, "2", "Allotment dates", 4300);
  const std::vector<double> dateX = {1573, 1844, 2427, 2719, 3281, 3563, 3833, 4094};
  boxLabel(first, "From date", 4666);
  charBoxes(first, "LOC:FROMDATE", &v.fromDate, dateX, 4646);
  datePicture(first, dateX, 4646);
  boxLabel(first, "To date", 4968);
  charBoxes(first, "LOC:TODATE", &v.toDate, dateX, 4948);
  datePicture(first, dateX, 4948);
  lines(first, {"Allotment date", "If all shares were allotted on", "the same day, enter that date",
                "in the 'from date' box. If shares", "were allotted over a period of", "time, complete both 'from date'",
                "and 'to date' boxes."},
        5900, 4646, 1850, 150, arial(7));
  section(first, "3", "Shares allotted", 5800);
  text(first, "Please give details of the shares allotted, included bonus shares.", 1563, 6120, 4177, 160, arial(8));
  currencyNote(first, 5800);
  columnHeads(first, 6450, false);
  // Three rows 302 apart, matching the three rows allotmentPages puts on the first page.
  for (int i = 0; i < 3; ++i) row(first, &v.rows[i], 7115 + i * 302);
  lines(first, {"If the allotted shares are fully or partly paid up otherwise than in cash,",
                "please state the consideration for which the shares were allotted."},
        1563, 8100, 4177, 160, arial(8));
  lines(first, {"Details of non-cash", "consideration.", "If a PLC, please attach", "valuation report (if",
                "appropriate)"},
        0, 8500, 1450, 150, arial(7.5));
  field(first, "LOC:NONCASHCONSIDERATION", &v.nonCash, 1563, 8500, 6052, 2031, true, true);
  pageFoot(first, kVersionAllotment, nullptr);

  allotmentHead(cont, true);
  section(cont, "3", "Shares allotted", 1000);
  text(cont, "Please give details of the shares allotted, included bonus shares.", 1563, 1320, 4177, 160, arial(8));
  currencyNote(cont, 550);
  columnHeads(cont, 1500, true);
  // 27 rows 281 apart fill the whole rows array, the capacity allotmentPages gives each
  // continuation page.
  for (int i = 0; i < 27; ++i) row(cont, &v.rows[i], 2115 + i * 281);
  pageFoot(cont, kVersionAllotment, &v.identification);
}

// Clears SHA and reads the share type into it; when the read fails the answer is 2 places, the
// same default AllotmentLine carries.
int allotmentPlacesOf(int32_t shareTypeId) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = shareTypeId;
  if (SHARETYPES.get(SHARETYPES_RECORD::SHARETYOEIDKEY) != 0) return 2;
  return SHA.ROUNDINGPLACES;
}

// Walks every allotment record in BYCURRENCYSHARETYPE order; when the key cannot be set the list
// is empty and the run prints no page.
std::vector<AllotmentLine> allotmentLines() {
  std::vector<AllotmentLine> out;
  SHARETYPEALLOTMENTS.clear();
  if (SHARETYPEALLOTMENTS.set(SHARETYPEALLOTMENTS_RECORD::BYCURRENCYSHARETYPE) == 0)
    while (SHARETYPEALLOTMENTS.next() == 0)
      out.push_back({STA.SHARETYPEDESCRIPTION.clip(), STA.CURRENCY.clip(), STA.NONCASHCONSIDERATIONTEXT.clip(),
                     STA.NOSHARES, STA.NOMINALVALUE_PERSHARE, STA.PAID_PER_SHARE, STA.UNPAID_PER_SHARE,
                     allotmentPlacesOf(STA.SHARETYPEID)});
  return out;
}

}  // namespace

forms2009::FormOutcome FORM_SH01_PART1() {
  // The caller's hand-over, read once: its company buffer, dates and names.
  const int32_t from = FROM_DATE, to = TO_DATE;
  rt::TableUse useTypes(SHARETYPES);
  AllotmentSharesValues v;
  rr::Band first = pageBand("DETAIL1"), cont = pageBand("DETAIL2");
  buildAllotmentShares(first, cont, v);
  v.companyNumber = boxText(COM.REGNO.clip(), 8);
  v.fullName = ARLONGCONAME.clip();
  v.fromDate = dateBoxes(from);
  // A single allotment date leaves the to-date boxes blank, as the page's guidance asks, and
  // allotmentIdentification then uses its 'dated' wording.
  v.toDate = from == to ? std::string(8, ' ') : dateBoxes(to);
  v.logo = LOGOFILE.clip();
  v.version = GLO::VERSION.clip();
  v.identification = allotmentIdentification(from, to, fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()),
                                             COM.REGNO.view());
  // The identification also goes into ARCOMPANYNAME, the global the annual return parts read as
  // their footer identification.
  ARCOMPANYNAME = v.identification;
  return runCertPart("SH01_1.pdf", "Form SH01 Part 1", [&](rr::Report& r) {
    // The lines are read inside the run, so the non-cash text and the pages come from the tables
    // as they stand when the run calls back.
    const std::vector<AllotmentLine> lines = allotmentLines();
    v.nonCash = nonCashConsideration(lines);
    const auto pages = allotmentPages(lines);
    for (size_t p = 0; p < pages.size(); ++p) {
      // Resetting every row first keeps a short last page from showing the previous page's rows in
      // its unused slots.
      v.rows = {};
      for (size_t i = 0; i < pages[p].size(); ++i) v.rows[i] = pages[p][i];
      // Page 0 prints the first band and each later page the continuation band; with no allotment
      // lines no page is printed.
      r.print(p == 0 ? first : cont);
    }
  });
}

// Registers the form under its procedure name; the outcome is discarded when it is called this
// way.
static ProcedureRegistration registerSh01Part1("FORM_SH01_PART1",
                                               [](const rt::ThreadParameters&) { FORM_SH01_PART1(); });

}  // namespace tq
