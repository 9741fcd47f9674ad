/*
 * Builds the controls of the share reorganisation wizard and ties each control that shows data to
 * a field of a ReorganisationValues owned by the caller, through bind, bindPicture or use. The
 * caller therefore reads inputs and writes results through that struct rather than through the
 * controls. declareReorganisationWindow sets the frame, then adds the inputs, the paid and unpaid
 * allocation grid, the result list with its totals and warning, and the buttons. No event handling
 * is done here; the buttons only carry IDs and tips.
 */
#include "main/share_capital/reorganisation_controls.h"

#include "main/share_capital/reorganisation_rules.h"
#include "runtime/ui/binding.h"

namespace tq::share_capital {

using namespace rt::ui;

namespace {

// n, k1 and k2 are bound as ints to their entries, and the three class drop lists use description
// strings.
void declareInputs(Window& w, ReorganisationValues& v) {
  w.add(Kind::String, RW_INSTRUCTIONS,
        "Enter details of old and new shares and click \"Calculate\". If any shareholdings will not divide exactly by "
        "the number of old shares entered it will give rise to \"Remainder\" shares with the option for them to be "
        "redeemed. Click \"Proceed\" to post entries.",
        {6, 4, 470, 20});
  w.add(Kind::Prompt, RW_FOR_EVERY, "For every ", {6, 30, 40, 10});
  bind(w.add(Kind::Entry, RW_N, "", {48, 29, 40, 11}), v.n);
  w.add(Kind::Prompt, RW_OF_CLASS, "shares of class:", {92, 30, 56, 10});
  w.add(Kind::DropList, RW_OLD_CLASS, "", {150, 29, 150, 11}).use(v.oldClass);
  w.add(Kind::Prompt, RW_ASAT_PROMPT, "as at:", {306, 30, 24, 10});
  bindPicture(w.add(Kind::Entry, RW_DATE, "", {332, 29, 56, 11}), v.date, "@d06b");
  w.add(Kind::Button, RW_DATE_CALENDAR, "", {390, 28, 14, 13}).icons({"~cal.ico"});
  bind(w.add(Kind::Check, RW_REDEEM, "Redeem remainder shares", {6, 46, 100, 10}), v.redeem);
  w.add(Kind::String, RW_REMAINDER_PROMPT, "", {110, 46, 240, 10}).use(v.remainderPrompt);
  w.add(Kind::Entry, RW_PRICE, "", {352, 45, 60, 11}).use(v.price);
  // The group's value is the chosen radio's value, "A" or "N"; v.form42 starts as "A", so Accepted
  // is chosen at first.
  w.add(Kind::Option, RW_FORM42, "Form 42 Status", {416, 26, 70, 34}).use(v.form42);
  w.add(Kind::Radio, RW_FORM42_ACCEPTED, "Accepted", {420, 36, 60, 10}).parent(RW_FORM42).value("A");
  w.add(Kind::Radio, RW_FORM42_NOT, "Not Accepted", {420, 47, 60, 10}).parent(RW_FORM42).value("N");
  w.add(Kind::Group, RW_NEW_GROUP, "Exchange for New Shares - If only 1 class, leave 2 blank", {6, 60, 300, 44});
  w.add(Kind::Prompt, RW_ISSUE1, "Issue", {10, 72, 22, 10});
  bind(w.add(Kind::Entry, RW_K1, "", {34, 71, 40, 11}), v.k1);
  w.add(Kind::Prompt, RW_OF1, "shares of class:", {78, 72, 56, 10});
  w.add(Kind::DropList, RW_CLASS1, "", {136, 71, 150, 11}).use(v.class1);
  w.add(Kind::Prompt, RW_ISSUE2, "Issue", {10, 88, 22, 10});
  bind(w.add(Kind::Entry, RW_K2, "", {34, 87, 40, 11}), v.k2);
  w.add(Kind::Prompt, RW_OF2, "shares of class:", {78, 88, 56, 10});
  w.add(Kind::DropList, RW_CLASS2, "", {136, 87, 150, 11}).use(v.class2);
  w.add(Kind::String, RW_OPTIONAL, "(optional)", {290, 88, 14, 10}).flags(CF_HIDDEN);
}

void declareAllocation(Window& w, ReorganisationValues& v) {
  w.add(Kind::String, RW_PAID_HEADING, "Total Paid", {380, 64, 50, 10});
  w.add(Kind::String, RW_UNPAID_HEADING, "Total Unpaid", {434, 64, 50, 10});
  // One entry per grid row: the read-only rows show the totals and the balance, and the two
  // editable rows take the split for each new class.
  const struct {
    int prompt;
    const char* text;
    int paid, unpaid;
    std::string *p, *u;
    bool readOnly;
  } lines[] = {{RW_TOTALS_PROMPT, "Total to allocate:", RW_OLD_PAID, RW_OLD_UNPAID, &v.oldPaid, &v.oldUnpaid, true},
               {RW_CLASS1_PROMPT, "New class (1):", RW_CLASS1_PAID, RW_CLASS1_UNPAID, &v.paid1, &v.unpaid1, false},
               {RW_CLASS2_PROMPT, "New class (2):", RW_CLASS2_PAID, RW_CLASS2_UNPAID, &v.paid2, &v.unpaid2, false},
               {RW_BALANCE_PROMPT, "Balance to allocate:", RW_BALANCE_PAID, RW_BALANCE_UNPAID, &v.balancePaid,
                &v.balanceUnpaid, true}};
  // Rows start at y 75 and step 13, so the four rows sit at 75, 88, 101 and 114.
  int y = 75;
  for (const auto& l : lines) {
    w.add(Kind::Prompt, l.prompt, l.text, {310, y, 68, 10});
    // The cast gives both branches of the conditional the type unsigned.
    w.add(Kind::Entry, l.paid, "", {380, y - 1, 50, 11}).flags(l.readOnly ? unsigned(CF_READONLY) : 0u).use(*l.p);
    w.add(Kind::Entry, l.unpaid, "", {434, y - 1, 50, 11}).flags(l.readOnly ? unsigned(CF_READONLY) : 0u).use(*l.u);
    y += 13;
  }
}

void declareReorganisationList(Window& w, ReorganisationValues& v) {
  w.add(Kind::Prompt, RW_LIST_PROMPT, "Result of Reorganisation", {6, 128, 100, 10});
  auto& list = w.add(Kind::List, RW_LIST, "", {6, 139, 478, 120}).rows(v.rows);
  for (const char* h : {"Member Name", "Member Folio", "Old Shares", "Reorganised", "Remainder Shares",
                        "New Shares (1)", "New Shares (2)"}) {
    Column c;
    c.heading = h;
    // Member Name gets width 120 and each other column 58, which makes 468 in all inside the
    // 478-wide list. Columns whose heading starts with "Member" align left; the numeric ones align
    // right.
    c.width = std::string(h) == "Member Name" ? 120 : 58;
    c.align = std::string(h).find("Member") == 0 ? Align::Left : Align::Right;
    c.resizable = true;
    list.column(c);
  }
  w.add(Kind::String, RW_TOTALS_LINE, "", {6, 262, 478, 10}).use(v.totalsLine);
  w.add(Kind::Prompt, RW_MEMBERS_PROMPT, "No. Members:", {6, 274, 50, 10});
  w.add(Kind::String, RW_MEMBERS, "", {58, 274, 40, 10}).use(v.members);
  // The caption is kNegativeHoldingsWarning; both it and the progress bar start hidden.
  w.add(Kind::String, RW_WARNING, kNegativeHoldingsWarning, {110, 274, 240, 10}).colours(0x0000FF).flags(CF_HIDDEN);
  w.add(Kind::Progress, RW_PROGRESS, "", {6, 288, 200, 10}).flags(CF_HIDDEN);
}

void declareReorganisationButtons(Window& w) {
  // Five buttons spaced 54 apart along the bottom; only Close has the cancel flag.
  w.add(Kind::Button, RW_CALCULATE, "Calculate", {216, 286, 50, 14})
      .tip("Calculate effect of Reorganisation.|No postings will be made until you click \"Proceed\"");
  w.add(Kind::Button, RW_REPORT, "Report", {270, 286, 50, 14})
      .tip("Print report of Reorganisation calculations.|No postings will be made until you click \"Proceed\"");
  w.add(Kind::Button, RW_PROCEED, "Proceed", {324, 286, 50, 14}).tip("Post Reorganisation entries - this cannot be undone.");
  w.add(Kind::Button, RW_CLEAR, "Clear", {378, 286, 50, 14}).tip("Clear all entries and start again");
  w.add(Kind::Button, RW_CLOSE, "Close", {432, 286, 50, 14}).flags(CF_CANCEL)
      .tip("Close the wizard - no postings will be made");
}

}  // namespace

// Fixed size of 490 × 306; the builders run in this order, which is also the order in which the
// controls are added.
void declareReorganisationWindow(Window& w, ReorganisationValues& v) {
  w.at({0, 0, 490, 306}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  declareInputs(w, v);
  declareAllocation(w, v);
  declareReorganisationList(w, v);
  declareReorganisationButtons(w);
}

}  // namespace tq::share_capital
