// Reorganisation_Wizard: the inputs, "Calculate" into the work table, the
// allocation of the old shares' paid and unpaid totals, "Report" and the
// postings of "Proceed" (all members or none).
#include "main/share_capital/reorganisation_window.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/reorganisation.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/share_capital/reorganisation_controls.h"
#include "main/share_capital/reorganisation_rules.h"
#include "main/share_capital/reorganisation_run.h"
#include "reports/sharedocs/reorganisation_printout.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace share_capital {

namespace {

using rt::ui::Cell;
using rt::ui::Row;

// Commas and spaces are removed before parsing, and text that will not parse counts as 0. Example:
// "1,234.567" becomes 1234.57.
rt::Decimal moneyValue(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != ',' && c != ' ') t += c;
  auto d = rt::Decimal::parse(t);
  return d ? d->round(2) : rt::Decimal(0);
}

// One class of the current company, as offered in the class lists.
struct ClassChoice {
  std::string description;
  int32_t id = 0;
};

// `v` holds the window's field values. inIssue, negative and summary2 come from the last
// Calculate, and summary2 is kept for Report. The last* fields let everyEvent tell when an input
// has changed.
struct Wizard {
  rt::ui::Window w{"Share Reorganisation Wizard", "Reorganisation_Wizard"};
  ReorganisationValues v;
  std::vector<ClassChoice> classes;
  int32_t inIssue = 0;
  bool negative = false;
  std::string summary2;
  // The inputs of the last look, to tell a change.
  int lastN = 0, lastK1 = 0, lastK2 = 0;
  int32_t lastDate = 0;
  std::string lastOld;

  // Descriptions must match exactly, and the first of any duplicates wins. An empty description
  // gives 0, meaning nothing chosen.
  int32_t classId(const std::string& description) const {
    for (const ClassChoice& c : classes)
      if (!description.empty() && c.description == description) return c.id;
    return 0;
  }

  void emptyTable() {
    // refreshList then shows an empty list with zero totals.
    fillHoldings(0, 0, 0, 1, 0, 0);  // company 0 has no members: empties the table
    refreshList();
  }

  // Rows are listed in name order, and a row with a negative holding is drawn red. The totals line
  // is taken from sumHoldings after the scan.
  void refreshList() {
    std::vector<Row> rows;
    ReorganisationTotals t;
    REORGANISATION.set(REO.NAMEKEY);
    while (REORGANISATION.next() == 0) {
      Row r;
      auto n = [](int32_t x) { return Cell{std::to_string(x)}; };
      r.cells = {Cell{REO.MEMBERNAME.clip()}, Cell{REO.MEMBERFOLIO.clip()}, n(REO.NOOLDSHARES),
                 n(REO.NOSHARESREORGANISED), n(REO.NOREMAINDER), n(REO.NONEWSHARES_1), n(REO.NONEWSHARES_2)};
      if (REO.NOOLDSHARES < 0)
        for (Cell& c : r.cells) c.fg = 0x0000FF, c.selectedBg = 0x0000FF, c.selectedFg = 0xFFFFFF;
      rows.push_back(std::move(r));
    }
    t = sumHoldings();
    v.rows.replace(std::move(rows));
    v.members = std::to_string(t.members);
    v.totalsLine = "Totals:  old " + std::to_string(t.old) + "   reorganised " + std::to_string(t.reorganised) +
                   "   remainder " + std::to_string(t.remainder) + "   new (1) " + std::to_string(t.new1) +
                   "   new (2) " + std::to_string(t.new2);
  }

  // Reads the four amounts as typed, so any entry that will not parse counts as 0.
  Allocation allocation() const {
    return {moneyValue(v.paid1), moneyValue(v.unpaid1), moneyValue(v.paid2), moneyValue(v.unpaid2)};
  }

  void setAllocation(const Allocation& a) {
    v.paid1 = a.paid1.toString(2);
    v.unpaid1 = a.unpaid1.toString(2);
    v.paid2 = a.paid2.toString(2);
    v.unpaid2 = a.unpaid2.toString(2);
  }

  std::string description(int32_t id) const {
    for (const ClassChoice& c : classes)
      if (c.id == id) return c.description;
    return {};
  }

  void calculate();
  void proceed();
  void report();
  void clear();
  void everyEvent();
};

// The steps must run in this order. First the work table is filled, then the statement of capital
// is populated, and only then is it read. If populating fails, the table is emptied without a
// message. A fault zeroes the totals and is shown. With no shares in issue, the list stays but the
// totals are 0.
void Wizard::calculate() {
  const int32_t oldId = classId(v.oldClass);
  negative = false;
  ReorganisationTotals t = fillHoldings(COM.COMPANYID, oldId, v.date, v.n, v.k1, v.k2);
  negative = t.negative;
  if (POPULATESHARETYPECAPITAL(0, v.date, 0, 1, 0) != 0) {
    emptyTable();
    return;
  }
  OldShareTotals old = readOldShareTotals(oldId, v.oldClass);
  if (!old.fault.empty()) {
    v.oldPaid = v.oldUnpaid = "0.00";
    inIssue = 0;
    emptyTable();
    rt::message(old.fault, "Share Capital", rt::Icon::Exclamation);
    return;
  }
  inIssue = old.inIssue;
  refreshList();
  if (inIssue < 1) {
    v.oldPaid = v.oldUnpaid = "0.00";
    return;
  }
  rt::Decimal paid = old.paid, unpaid = old.unpaid;
  // When shares remain, only the part exchanged carries the totals. Example: 7 in issue, 6
  // reorganised and 1000.00 paid gives 857.14.
  if (t.remainder != 0) {
    paid = proRate(old.paid, -t.reorganised, inIssue);
    unpaid = proRate(old.unpaid, -t.reorganised, inIssue);
  }
  const std::string first = summaryFirstPart(v.oldClass, v.date);
  summary2 = summarySecondPart(v.oldClass, v.date, inIssue, old.paid, old.unpaid, t.reorganised, t.remainder, paid,
                               unpaid, t.new1 > 0 && t.new2 > 0);
  v.oldPaid = paid.toString(2);
  v.oldUnpaid = unpaid.toString(2);
  // The user's current amounts are passed in, so they survive a recalculation unless allocate
  // resets them.
  setAllocation(allocate(paid, unpaid, t.new1, t.new2, allocation()));
  rt::message(first + summary2, "Reorganisation", rt::Icon::Information);
}

// Prints the summary from the last Calculate, then re-reads the list.
void Wizard::report() {
  PRINTREORGANISATIONWIZARD(v.oldClass, v.class1, v.class2, v.price, std::to_string(v.n), std::to_string(v.k1),
                            std::to_string(v.k2), std::to_string(v.date), v.redeem ? "1" : "0", summary2);
  refreshList();
}

// Nothing is written unless the user answers Yes. The totals are summed again from the work table,
// and class ids are looked up from the descriptions in the fields at this moment.
void Wizard::proceed() {
  if (rt::message("Entries will now be made as per the \"Result of Reorganisation\" list:||- negative "
                  "\"Reorganisation\" entries as per the \"Reorganised\" column|- positive \"Reorganisation\" entries "
                  "as per the \"New Shares (1)\" and \"New Shares (2)\" columns" +
                      std::string(v.redeem ? "|- negative entries to remove the remainder shares redeemed" : "") +
                      "||Do you wish to proceed?",
                  "Ready to make postings", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) != rt::BUTTON_YES) {
    rt::message("The reorganisation has been aborted.  No share transaction entries have been made.",
                "Reorganisation Aborted", rt::Icon::Information);
    return;
  }
  const ReorganisationTotals t = sumHoldings();
  PostingInputs in;
  in.oldClass = classId(v.oldClass);
  in.class1 = classId(v.class1);
  in.class2 = classId(v.class2);
  in.totalNew1 = t.new1;
  in.totalNew2 = t.new2;
  in.allocation = allocation();
  in.redeem = v.redeem != 0;
  in.redemptionPrice = moneyValue(v.price);
  const std::string comment = standardComment(v.n, v.oldClass, v.k1, v.class1, v.k2, v.class2, t.new1, t.new2);
  PostingResult r;
  {
    rt::ui::WaitCursor wait(&w);
    r = postReorganisation(COM.COMPANYID, v.date, in, comment, v.form42);
  }
  if (!r.ok) {
    rt::message(r.failure + "||No share transaction entries have been made.", "Reorganisation Aborted",
                rt::Icon::Exclamation);
    return;
  }
  rt::message("The share transaction entries for the reorganisation have now been made.", "Reorganisation Entries Made",
              rt::Icon::Information);
  // Only success closes the window. After a failure the table and inputs stay, so the user can try
  // again.
  w.post(rt::EVENT_CLOSEWINDOW);
}

// The last* values are set to the cleared inputs, so the next everyEvent does not empty the table
// again. Because both ratios are now 0, that event also clears the class names and amounts.
void Wizard::clear() {
  v.n = v.k1 = v.k2 = 0;
  v.redeem = 0;
  v.date = rt::today();
  v.oldClass.clear();
  v.class1.clear();
  v.class2.clear();
  emptyTable();
  lastN = lastK1 = lastK2 = 0;
  lastDate = v.date;
  lastOld.clear();
  w.select(RW_N);
}

// Runs after every event. A change to n, either ratio, the date or the old class empties the work
// table, so stale figures can never be posted. A negative n is made positive first.
void Wizard::everyEvent() {
  if (v.n < 0) v.n = -v.n;
  if (v.n != lastN || v.k1 != lastK1 || v.k2 != lastK2 || v.date != lastDate || v.oldClass != lastOld) {
    emptyTable();
    lastN = v.n, lastK1 = v.k1, lastK2 = v.k2, lastDate = v.date, lastOld = v.oldClass;
  }
  if (v.k1 == 0) v.paid1 = v.unpaid1 = "0.00", v.class1.clear();
  if (v.k2 == 0) v.paid2 = v.unpaid2 = "0.00", v.class2.clear();
  for (int id : {RW_CLASS1_PAID, RW_CLASS1_UNPAID}) w.enable(id, v.k1 != 0);
  for (int id : {RW_CLASS2_PAID, RW_CLASS2_UNPAID}) w.enable(id, v.k2 != 0);
  // Without redemption the price is forced to "0" and hidden.
  if (!v.redeem) v.price = "0";
  w.hide(RW_PRICE, !v.redeem);
  v.remainderPrompt = remainderPrompt(v.redeem != 0);
  const Allocation a = allocation();
  const rt::Decimal paid = moneyValue(v.oldPaid), unpaid = moneyValue(v.oldUnpaid);
  // The balances shown are what remains to allocate. proceedEnabled needs both of them at 0.
  v.balancePaid = (paid - (a.paid1 + a.paid2)).toString(2);
  v.balanceUnpaid = (unpaid - (a.unpaid1 + a.unpaid2)).toString(2);
  // Calculate needs a non-zero ratio and an old class that matches a known description.
  w.enable(RW_CALCULATE, v.n != 0 && classId(v.oldClass) != 0);
  ProceedInputs in;
  in.n = v.n, in.k1 = v.k1, in.k2 = v.k2;
  in.oldChosen = classId(v.oldClass) != 0;
  in.class1Chosen = classId(v.class1) != 0;
  in.class2Chosen = classId(v.class2) != 0;
  in.oldPaid = paid, in.oldUnpaid = unpaid;
  in.allocation = a;
  in.negative = negative;
  in.rows = int(v.rows.size());
  const bool go = proceedEnabled(in);
  w.enable(RW_REPORT, go);
  w.enable(RW_PROCEED, go);
  w.hide(RW_WARNING, !negative);
  w.display();
}

}  // namespace

}  // namespace share_capital

// The tables stay open for the wizard's whole life. Classes are listed for the current company. If
// the COMPANY buffer holds a different company, it is reloaded. When that fails, the buffer is
// cleared but keeps the id, so Calculate still uses it.
void Reorganisation_Wizard() {
  using namespace share_capital;
  rt::TableUse classes(SHARETYPES), company(COMPANY), members(MEMBERS), movements(MOVEMENTS), work(REORGANISATION),
      capital(SHARETYPECAPITAL), officers(DIRECTORS);
  Wizard z;
  z.v.date = z.lastDate = rt::today();
  const int32_t coid = currentCompanyId();
  SHARETYPES.clear();
  SHA.COMPANYID = coid;
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0)
    while (SHARETYPES.next() == 0 && SHA.COMPANYID == coid) z.classes.push_back({SHA.DESCRIPTION.clip(), SHA.SHARETYPEID});
  if (COM.COMPANYID != coid) {
    COMPANY.clear();
    COM.COMPANYID = coid;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear(), COM.COMPANYID = coid;
  }
  declareReorganisationWindow(z.w, z.v);
  z.w.open();
  std::vector<std::string> names;
  for (const ClassChoice& c : z.classes) names.push_back(c.description);
  for (int id : {RW_OLD_CLASS, RW_CLASS1, RW_CLASS2}) z.w.setChoices(id, names);
  z.emptyTable();
  z.w.select(RW_N);
  z.everyEvent();
  for (;;) {
    rt::Event e = z.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case RW_DATE_CALENDAR: CALPOP(z.v.date); break;
        // everyEvent runs first, so a changed input empties the table and updates the last* values
        // before Calculate fills it.
        case RW_CALCULATE: z.everyEvent(); z.calculate(); break;
        case RW_REPORT: z.report(); break;
        case RW_PROCEED: z.proceed(); break;
        case RW_CLEAR: z.clear(); break;
        case RW_CLOSE: z.w.post(rt::EVENT_CLOSEWINDOW); break;
        default: break;
      }
    } else if (e.code == rt::EVENT_GAINFOCUS) {
      z.refreshList();
    }
    z.everyEvent();
  }
}

namespace {
// Links the procedure id to the wizard, so starting that procedure opens it.
ProcedureRegistration reorganisationRegistration(proc::Reorganisation_Wizard,
                                   [](const rt::ThreadParameters&) { Reorganisation_Wizard(); });
}  // namespace

}  // namespace tq
