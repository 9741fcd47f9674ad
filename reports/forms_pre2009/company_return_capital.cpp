// Form 363a page 4 of a company: the issued share capital (four classes, or
// a pointer to the schedule when there are more), the answers about the list
// of past and present shareholders, the certificate and the presenter's
// contact box, in the layouts of October 2003 and October 2008.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arshares.h"
#include "functions/paths/part_file.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/forms_pre2009/company_return_page.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace forms_pre2009 {

// Sums every ARSHARES row in CLASSKEY order into the totals, but keeps only the first four classes
// as rows. If the key cannot be set, the default IssuedCapital comes back. With more than four
// classes the rows are wiped and the first one shows the schedule pointer, while the totals still
// cover every class. For example, six classes give "* See attached schedule *" in row 1, blank
// rows 2 to 4, and totals over all six.
IssuedCapital issuedCapital() {
  IssuedCapital c;
  int read = 0;
  ARSHARES.clear();
  if (ARSHARES.set(ARSHARES_RECORD::CLASSKEY) != 0) return c;
  while (ARSHARES.next() == 0) {
    ++read;
    // read counts from 1, so classes 1 to 4 land in rows 0 to 3.
    if (read <= 4) c.rows[read - 1] = {ARS.CLASS.clip(), ARS.NUMBER.value(), ARS.VALUE.value(), ARS.CURRENCY.clip()};
    c.totalShares += ARS.NUMBER.value();
    c.totalNominal += ARS.VALUE.value();
  }
  if (read > 4) {
    c.rows = {};
    c.rows[0].shareClass = "* See attached schedule *";
  }
  return c;
}

// A zero value gives an empty string, so blank rows and zero totals print nothing. Otherwise the
// picture is "@n-" plus the width, with "." and the places added only when places is non-zero:
// width 18 with 2 places gives "@n-18.2", and 0 places gives "@n-18". The result is left-justified
// and clipped before the right-aligned control places it.
std::string capitalFigure(const rt::Decimal& value, int width, int places) {
  if (value.isZero()) return {};
  return rt::clip(rt::left(rt::format(value, "@n-" + std::to_string(width) + (places ? "." + std::to_string(places) : ""))));
}

}  // namespace forms_pre2009

namespace {

using namespace forms_pre2009;
using namespace forms_pre2009::company_return;
using forms2009::FormOutcome;

std::string tickText() { return forms2009::markText(rt::report::MARK_TICK); }
// Only the text "1" counts as chosen. A blank or any other value does not.
bool chosen(const rt::Text<1>& answer) { return answer.clip() == "1"; }

// A box of the members-list answers: the older layout prints the text as it
// stands, the newer ticks in WingDings.
void answerBox(rr::Band& b, const std::string& name, Value mark, double x, double y, bool wingDings) {
  outline(b, x, y, 260, 260);
  rr::Control c{.name = name, .kind = rr::ControlKind::String, .x = x + 30, .y = y + 20, .w = 220, .h = 230,
                .font = wingDings ? rr::FontSpec{"WingDings", 14, 700, 0} : rr::FontSpec{"Arial", 10, 700, 0}};
  c.source = std::move(mark);
  b.add(std::move(c));
}

// A right-aligned figure in its frame.
void figure(rr::Band& b, std::string name, double x, double y, double w, bool bold, Value value) {
  outline(b, x, y, w, 260);
  // The text is inset 30 on each side and 40 down inside the 260-high frame.
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::String, .x = x + 30, .y = y + 40, .w = w - 60,
                .h = 180, .font = rr::FontSpec{"Arial", 9, bold ? 700 : 400, 0}, .align = rr::Align::Right};
  c.source = std::move(value);
  b.add(std::move(c));
}

// Lays out four class rows 280 apart, starting 320 below y, then the totals row. Each control's
// lambda holds c and its row index and reads them at print time, so c must outlive the print.
void capitalRows(rr::Band& b, const Layout& l, const IssuedCapital* c, double y) {
  caption(b, "Issued share capital", 0, y, 1800, 9, 700);
  note(b, {"Enter details of all the shares in issue", "at the date of this return."}, y + 160);
  caption(b, "Class", 1900, y, 2200, 7.5, 700);
  caption(b, "(e.g. Ordinary/Preference)", 1900, y + 130, 2200, 6.5);
  caption(b, "Number of", 4200, y, 1400, 7.5, 700);
  caption(b, "shares issued", 4200, y + 130, 1400, 7.5, 700);
  caption(b, l.newer ? "Aggregate Nominal" : "Aggregate", 5700, y, 2000, 7.5, 700);
  caption(b, l.newer ? "Value" : "Nominal Value", 5700, y + 130, 2000, 7.5, 700);
  for (int i = 0; i < 4; ++i) {
    const double row = y + 320 + 280 * i;
    const std::string n = std::to_string(i + 1);
    outline(b, 1900, row, 2200, 260);
    bound(b, "CLASS" + n, [c, i] { return c->rows[i].shareClass; }, 1950, row + 40, 2100, 180);
    figure(b, "NOSHARES" + n, 4200, row, 1400, false, [c, i] { return capitalFigure(c->rows[i].shares, 18, 0); });
    figure(b, "NOM" + n, 5700, row, 1500, false, [c, i] { return capitalFigure(c->rows[i].nominal, 18, 2); });
    bound(b, "CUR" + n, [c, i] { return c->rows[i].currency; }, 7250, row + 40, 450, 180);
  }
  // The totals sit 40 below the last row's slot. With y at 0 that is 320 + 1120 + 40 = 1480.
  const double total = y + 320 + 280 * 4 + 40;
  caption(b, "Totals", 3500, total + 40, 650, 8, 700);
  // The share total is formatted 19 wide, against 18 for the individual rows.
  figure(b, "NOSHARESTOTAL", 4200, total, 1400, true, [c] { return capitalFigure(c->totalShares, 19, 0); });
  figure(b, "NOMTOTAL", 5700, total, 1500, true, [c] { return capitalFigure(c->totalNominal, 18, 2); });
}

// The older layout: five boxes that print the work row's answers, "X" for the chosen ones.
double olderAnswers(rr::Band& b, double y) {
  caption(b, "List of past and present shareholders", 0, y, 3800, 9, 700);
  caption(b, "(Use attached schedule where appropriate)", 0, y + 160, 3800, 6.5);
  caption(b, "on paper", 5200, y + 160, 900, 7);
  caption(b, "in another format", 6300, y + 160, 1400, 7);
  caption(b, "There were no changes in the period", 1900, y + 380, 3200, 7.5);
  // In this layout the boxes print the ARM fields as plain Arial text. The print lambda in page4
  // writes "X" into them for the chosen answers.
  answerBox(b, "ARM:MEMBERSBOX_NOCHANGES", [] { return ARM.MEMBERSBOX_NOCHANGES.clip(); }, 5300, y + 340, false);
  caption(b, "A list of changes is enclosed", 1900, y + 680, 3200, 7.5);
  answerBox(b, "ARM:MEMBERSBOX_CHANGESONPAPER", [] { return ARM.MEMBERSBOX_CHANGESONPAPER.clip(); }, 5300, y + 640,
            false);
  answerBox(b, "ARM:MEMBERSBOX_CHANGESNOTONPAPER", [] { return ARM.MEMBERSBOX_CHANGESNOTONPAPER.clip(); }, 6500,
            y + 640, false);
  caption(b, "A full list of shareholders is enclosed", 1900, y + 980, 3200, 7.5);
  answerBox(b, "ARM:MEMBERSBOX_LISTONPAPER", [] { return ARM.MEMBERSBOX_LISTONPAPER.clip(); }, 5300, y + 940, false);
  answerBox(b, "ARM:MEMBERSBOX_LISTNOTONPAPER", [] { return ARM.MEMBERSBOX_LISTNOTONPAPER.clip(); }, 6500, y + 940,
            false);
  return y + 1300;
}

// The newer layout: the traded-company box, then the lists, all ticked in WingDings.
double newerAnswers(rr::Band& b, double y) {
  // traded is read once, when the band is built, not when it prints.
  const bool traded = ARTRADEDPLC != 0;
  // mark turns a bool into a Value that returns either the tick or an empty string. Because the
  // bool is captured now, these boxes are fixed at layout time.
  auto mark = [](bool on) { return [on] { return on ? tickText() : std::string(); }; };
  caption(b, "Traded public companies", 0, y, 3800, 9, 700);
  caption(b, "Please tick this box if your company was a traded public company at any time during the period of",
          0, y + 170, 6800, 7);
  caption(b, "this return (shares admitted to trading on a regulated market).", 0, y + 290, 6800, 7);
  answerBox(b, "LOC:TRADEDPLC", mark(traded), 7300, y + 170, true);
  y += 520;
  caption(b, "List of past and present shareholders", 0, y, 3800, 9, 700);
  caption(b, "Please tick the appropriate box below:", 0, y + 160, 3800, 7);
  caption(b, "on paper", 5200, y + 160, 900, 7);
  caption(b, "in another", 6400, y + 100, 1000, 7);
  caption(b, "format", 6400, y + 210, 1000, 7);
  caption(b, "A full list of shareholders for a private or non-traded public company is", 0, y + 380, 5100, 7);
  caption(b, "enclosed. Please complete Schedule A.", 0, y + 500, 5100, 7);
  // The full-list answers tick the Schedule A boxes only when the company is not traded, and the
  // Schedule B boxes only when it is. For example, a traded company with ARLISTONPAPER set to "1"
  // ticks only FULL_B_PAPER.
  answerBox(b, "LOC:FULL_A_PAPER", mark(!traded && chosen(ARLISTONPAPER)), 5300, y + 380, true);
  answerBox(b, "LOC:FULL_A_OTHER", mark(!traded && chosen(ARLISTOTHER)), 6500, y + 380, true);
  caption(b, "A list of shareholders holding at least 5% of the issued shares of any class for a", 0, y + 720,
          5100, 7);
  caption(b, "traded public company is enclosed. Please complete Schedule B.", 0, y + 840, 5100, 7);
  answerBox(b, "LOC:FULL_B_PAPER", mark(traded && chosen(ARLISTONPAPER)), 5300, y + 720, true);
  answerBox(b, "LOC:FULL_B_OTHER", mark(traded && chosen(ARLISTOTHER)), 6500, y + 720, true);
  caption(b, "A list containing shareholder changes is enclosed", 0, y + 1060, 5100, 7);
  caption(b, "For private or non-traded public companies, please complete Schedule A.", 0, y + 1180, 5100, 6.5);
  caption(b, "For traded public companies, please complete Schedule B.", 0, y + 1290, 5100, 6.5);
  answerBox(b, "LOC:CHANGES_PAPER", mark(chosen(ARCHANGESONPAPER)), 5300, y + 1060, true);
  answerBox(b, "LOC:CHANGES_OTHER", mark(chosen(ARCHANGESOTHER)), 6500, y + 1060, true);
  caption(b, "There were no changes in this period", 0, y + 1480, 5100, 7);
  // This is the only box evaluated at print time. A chosen ARNOCHANGES prints the tick; otherwise
  // the field's own text is printed in WingDings.
  answerBox(b, "ARM:MEMBERSBOX_NOCHANGES",
            [] { return chosen(ARNOCHANGES) ? tickText() : ARM.MEMBERSBOX_NOCHANGES.clip(); }, 5300, y + 1440, true);
  caption(b, "Private or non-traded public companies must provide a full list if one was not provided with either",
          0, y + 1800, 7700, 6.5);
  caption(b, "of the last two returns; traded public companies a list of holders of at least 5% of any class of shares.",
          0, y + 1910, 7700, 6.5);
  // Starting from 1900, y is 2420 after the traded block, so the return value is 4520.
  return y + 2100;
}

// Lays out the certificate with its signature and date frames, the box for the number of
// continuation sheets, and the note on sending. Only the wording differs between the layouts.
void certificate(rr::Band& b, const Layout& l, double y) {
  caption(b, "Certificate", 0, y, 1800, 9, 700);
  caption(b, "I certify that the information given in this return is true to the best of my knowledge and belief.",
          1900, y, 5800, 7.5);
  caption(b, "Signed", 1900, y + 300, 600, 7.5);
  outline(b, 2500, y + 260, 2600, 300);
  caption(b, "Date", 5300, y + 300, 500, 7.5);
  outline(b, 5800, y + 260, 1900, 300);
  caption(b, l.newer ? "* (director / secretary)" : "# a director / secretary", 2500, y + 600, 2600, 7);
  caption(b, "This return includes", 1900, y + 800, 1500, 7.5);
  outline(b, 3400, y + 760, 500, 260);
  caption(b, "continuation sheets.", 4000, y + 800, 2000, 7.5);
  caption(b, l.newer ? "* Please delete as appropriate" : "# Please delete as appropriate", 0, y + 600, 1800, 6.5);
  note(b, {"When you have signed the return send", l.newer ? "it with the fee to the Registrar of" : "with the fee to the Registrar of Companies.",
           l.newer ? "Companies. Make cheques payable to" : "Cheques should be payable to", "Companies House."},
       y + 1100);
}

// The presenter text takes the left column. The contact lines, telephone and DX details sit inside
// the 5800 by 1000 frame.
void contactBox(rr::Band& b, double y) {
  bound(b, "CHPRESENTER", [] { return CHPRESENTER.clip(); }, 0, y, 1850, 1000, 6, true);
  outline(b, 1900, y, 5800, 1000);
  bound(b, "ARCONTACT1", [] { return ARCONTACT1.clip(); }, 1950, y + 40, 5700, 170);
  bound(b, "ARCONTACT2", [] { return ARCONTACT2.clip(); }, 1950, y + 220, 5700, 170);
  bound(b, "ARCONTACT3", [] { return ARCONTACT3.clip(); }, 1950, y + 400, 3000, 170);
  caption(b, "Tel", 5000, y + 400, 300, 7);
  bound(b, "ARTEL", [] { return ARTEL.clip(); }, 5300, y + 400, 2350, 170);
  caption(b, "DX number", 1950, y + 700, 800, 7);
  bound(b, "ARDX", [] { return ARDX.clip(); }, 2750, y + 700, 1800, 170);
  caption(b, "DX exchange", 4700, y + 700, 900, 7);
  bound(b, "ARDXEXCH", [] { return ARDXEXCH.clip(); }, 5600, y + 700, 2050, 170);
}

// Builds page 4, switched by ARPRINT_4. The capital rows go at the top, the chosen layout's
// shareholder answers start at 1900, and the certificate and contact box are placed after wherever
// the answers end.
FormOutcome page4(const Layout& l) {
  rt::TableUse useMain(ARMAIN), useShares(ARSHARES);
  const IssuedCapital capital = issuedCapital();  // whatever the switch
  if (ARPRINT_4 != 1) {
    PartFilePath("363a_4.pdf");
    return {};
  }
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p = forms2009::pageBand("F363A_4");
  capitalRows(p, l, &capital, 0);
  // The older answers end at 3200, which puts the certificate at 3400 and the contact box at 5100.
  // The newer answers end at 4520, giving 4720 and 6420.
  const double next = l.newer ? newerAnswers(p, 1900) : olderAnswers(p, 1900);
  certificate(p, l, next + 200);
  contactBox(p, next + 1900);
  bound(p, "ARCOMPANYNAME", [] { return rt::cut(ARCOMPANYNAME.clip(), 100); }, 0, 10500, 5500, 160, 7);
  caption(p, "Page 4", 6000, 10500, 1700, 7);
  MainRange source(ARMAIN);
  return runPart("363a_4.pdf", "Form 363a Page 4", source, report, [&](rr::Report& r) {
    // The older layout's boxes take the chosen answers in this thread's row only.
    if (!l.newer) {
      // A chosen answer sets its box to "X", while a box whose answer is not chosen keeps whatever
      // it already held. The newer layout reads the answers directly and needs none of these
      // assignments.
      if (chosen(ARNOCHANGES)) ARM.MEMBERSBOX_NOCHANGES = "X";
      if (chosen(ARCHANGESONPAPER)) ARM.MEMBERSBOX_CHANGESONPAPER = "X";
      if (chosen(ARCHANGESOTHER)) ARM.MEMBERSBOX_CHANGESNOTONPAPER = "X";
      if (chosen(ARLISTONPAPER)) ARM.MEMBERSBOX_LISTONPAPER = "X";
      if (chosen(ARLISTOTHER)) ARM.MEMBERSBOX_LISTNOTONPAPER = "X";
    }
    r.print(p);
  });
}

}  // namespace

// The NEW_ entry point passes true to the builder and the other passes false.
FormOutcome F363A_4_PDF() { return page4({false}); }
FormOutcome F363A_4_NEW_PDF() { return page4({true}); }

namespace {
// Each registration maps a procedure name to a lambda that ignores its parameters and discards the
// outcome.
ProcedureRegistration registerPage4("F363A_4_PDF", [](const rt::ThreadParameters&) { F363A_4_PDF(); });
ProcedureRegistration registerPage4New("F363A_4_NEW_PDF", [](const rt::ThreadParameters&) { F363A_4_NEW_PDF(); });
}  // namespace

}  // namespace tq
