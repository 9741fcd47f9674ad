// The controls of the share class form, one routine per tab.
#include "main/share_capital/share_class_controls.h"

#include "dictionary/tables/member/sharetypes.h"
#include "main/share_capital/share_class_rules.h"
#include "main/share_capital/share_class_state.h"
#include "runtime/core/text.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"

namespace tq::share_capital {

using namespace rt::ui;

namespace {

constexpr Colour kNote = 0x800000;  // navy notes beside the fields

// A decimal shown as typed, blank when zero.
template <int D, int P>
void bindWhole(Control& c, rt::Dec<D, P>& d) {
  // The getter renders the stored value with toString(0) and shows an empty box for zero. The
  // setter trims the typed text, stores zero when nothing is left and parses it otherwise. Text
  // that does not parse, such as "12x", leaves the field as it was, while clearing the box stores
  // 0, which then shows blank again.
  c.use([&d] { return d.value().isZero() ? std::string() : d.value().toString(0); },
        [&d](const std::string& v) {
          const std::string s = rt::clip(rt::trimLeft(v));
          if (s.empty()) d = rt::Decimal(0);
          else if (auto parsed = rt::Decimal::parse(s)) d = *parsed;
        });
}

// Every explanatory line beside a field goes through here, so all of them are plain strings
// parented to their tab and drawn in kNote.
void note(Window& w, int id, const char* text, Rect at, int parent) {
  w.add(Kind::String, id, text, at).parent(parent).colours(kNote);
}

void declareFrame(ShareClassForm& f) {
  Window& w = f.w;
  // The window is 452 by 330. The sheet below fills it down to 302, and the button row sits at
  // 308. Ctrl+OEM_3 is the ditto key: handle sends it to useDitto together with the control that
  // raised it.
  w.at({0, 0, 452, 330}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.alertKey(KEY_CTRL | KEY_OEM_3);
  w.alertKey(0x0600 | 0x77);  // Ctrl+Alt+F8: the rights of the form
  w.add(Kind::Sheet, SC_SHEET, "", {4, 4, 444, 298});
  // All four tabs are parented to SC_SHEET. When the sheet's selection changes, handle compares
  // the selected tab with SC_TAB_CAPITAL and offers to save before the statement is shown.
  w.add(Kind::Tab, SC_TAB_MAIN, "Main Details").parent(SC_SHEET);
  w.add(Kind::Tab, SC_TAB_RIGHTS, "Prescribed Particulars (Voting Rights)").parent(SC_SHEET);
  w.add(Kind::Tab, SC_TAB_CAPITAL, "Issued Shares (Statement of Capital)").parent(SC_SHEET);
  w.add(Kind::Tab, SC_TAB_TRANSACTIONS, "Share Transactions").parent(SC_SHEET);
}

void declareMainTab(ShareClassForm& f) {
  Window& w = f.w;
  // Every control of this tab is parented to T. Prompts sit at x 10, entries at x 164, and each
  // entry has a note to its right or below it.
  const int T = SC_TAB_MAIN;
  w.add(Kind::Prompt, SC_DESCRIPTION_PROMPT, "Full Description of this class of shares", {10, 24, 150, 10}).parent(T);
  w.add(Kind::Prompt, SC_DESCRIPTION_PROMPT2, "(eg. Ordinary \xC2\xA3" "1 Shares):", {10, 33, 150, 10}).parent(T);
  // Besides CF_REQUIRED, save refuses a blank description with the required-fields message. The
  // same field is echoed read-only on the capital and transactions tabs.
  bind(w.add(Kind::Entry, SC_DESCRIPTION, "", {164, 26, 170, 11}).parent(T).flags(CF_REQUIRED)
           .tip("Enter Full description of shares"),
       SHA.DESCRIPTION);
  note(w, SC_DESCRIPTION_NOTE,
       "This is the wording that will appear on Share Certificates, Returns of Allotments, Dividend Vouchers etc.",
       {164, 39, 270, 18}, T);
  w.add(Kind::Prompt, SC_COMMENT_PROMPT, "Comment:", {10, 60, 150, 10}).parent(T);
  bind(w.add(Kind::Entry, SC_COMMENT, "", {164, 59, 170, 11}).parent(T)
           .tip("used to identify same-name records in drop-list"),
       SHA.COMMENT);
  note(w, SC_COMMENT_NOTE, "Additional information in order to identify shares. Not used on any statutory forms.",
       {164, 72, 270, 10}, T);
  w.add(Kind::Prompt, SC_AUTHORISED_PROMPT, "Authorised capital (no. shares):", {10, 88, 150, 10}).parent(T);
  w.add(Kind::Prompt, SC_AUTHORISED_PROMPT2, "(leave blank if N/A)", {10, 97, 150, 10}).parent(T);
  // bindWhole is used instead of bind so that a zero authorised capital shows blank, which matches
  // the prompt's "leave blank if N/A".
  bindWhole(w.add(Kind::Entry, SC_AUTHORISED, "", {164, 87, 80, 11}).parent(T)
                .tip("Enter the total authorised share capital (number of shares)"),
            SHA.AUTHORISED_CAPITAL);
  note(w, SC_AUTHORISED_NOTE, "Enter the total number of Authorised Share Capital.", {250, 88, 184, 10}, T);
  w.add(Kind::Prompt, SC_NOMINAL_PROMPT, "Nominal Value per share (par value):", {10, 112, 150, 10}).parent(T);
  // The nominal value is kept as text in S_1. At save, nominalValueMissing warns when a described
  // class has a nominal value that is blank, unreadable or zero, but the save still goes on.
  bind(w.add(Kind::Entry, SC_NOMINAL, "", {164, 111, 60, 11}).parent(T)
           .tip("Enter the nominal value PER SHARE|Par value per share"),
       SHA.S_1, 12);
  note(w, SC_NOMINAL_NOTE,
       "Enter the nominal/par value per share. (omit currency sign) - eg. 1.000000 for \xC2\xA3" "1 shares, or "
       "0.500000 for 50p Shares",
       {230, 109, 204, 18}, T);
  w.add(Kind::Prompt, SC_DENOMINATION_PROMPT, "Description of nominal/par value per share:", {10, 134, 150, 10})
      .parent(T);
  bind(w.add(Kind::Entry, SC_DENOMINATION, "", {164, 133, 60, 11}).parent(T)
           .tip("Enter description of denomination per share for share certificate purposes - eg. \xC2\xA3" "1 or 50p"),
       SHA.DENOMINATION);
  note(w, SC_DENOMINATION_NOTE,
       "This is used on some reports etc. to \"describe\" the value per share.  For example, \xC2\xA3" "1 or 50p",
       {230, 131, 204, 18}, T);
  w.add(Kind::Prompt, SC_CURRENCY_PROMPT, "Currency:", {10, 156, 150, 10}).parent(T);
  // The choices are filled by loadCurrencies after the window opens, each as the code, two spaces
  // and the description. acceptCurrency keeps only the code in S_2.
  bind(w.add(Kind::Combo, SC_CURRENCY, "", {164, 155, 40, 11}).parent(T).tip("Used for currency"), SHA.S_2, 3);
  // This shows f.currencyDescription, which describeCurrency refreshes after every event from the
  // code then held in S_2.
  w.add(Kind::String, SC_CURRENCY_DESCRIPTION, "", {208, 156, 84, 10}).parent(T).use(f.currencyDescription);
  note(w, SC_CURRENCY_NOTE, "(assumed to be UK Pounds sterling if blank)", {294, 156, 146, 10}, T);
  w.add(Kind::Prompt, SC_TYPE_PROMPT, "Select the \"type\" of shares:", {10, 174, 150, 10}).parent(T);
  // The three radios below are parented to this option control, not to the tab, and the choice is
  // stored in SHA.TYPE. A blank type is primed to "Ordinary" before the form opens.
  bind(w.add(Kind::Option, SC_TYPE, "", {164, 170, 170, 16}).parent(T), SHA.TYPE);
  w.add(Kind::Radio, SC_TYPE_ORDINARY, "Ordinary", {168, 174, 50, 10}).parent(SC_TYPE);
  w.add(Kind::Radio, SC_TYPE_PREFERENCE, "Preference", {222, 174, 55, 10}).parent(SC_TYPE);
  w.add(Kind::Radio, SC_TYPE_OTHER, "Other", {282, 174, 40, 10}).parent(SC_TYPE);
  note(w, SC_TYPE_NOTE, "This is used for the purposes of Return of Allotments, etc.", {164, 188, 270, 10}, T);
  w.add(Kind::Prompt, SC_FORM42_PROMPT, "Type of Securities:", {10, 204, 150, 10}).parent(T);
  w.add(Kind::DropList, SC_FORM42, "", {164, 203, 200, 11})
      .parent(T)
      .choices(form42Entries())
      .use([] {
             // The stored value is one letter. form42Entry turns it into a 1-based index, so "E"
             // gives 5 and shows "E - Convertible". Choosing an entry stores its first character,
             // which is its letter. An unknown letter shows empty text, and an empty choice stores
             // empty text, which save refuses.
             int e = form42Entry(SHA.FORM42TYPEOFSECURITIES.view());
             return e ? form42Entries()[e - 1] : std::string();
           },
           [](const std::string& v) { SHA.FORM42TYPEOFSECURITIES = v.empty() ? std::string() : v.substr(0, 1); });
  note(w, SC_FORM42_NOTE, "Used for the purposes of Form 42: Acquisition of Securities", {164, 216, 270, 10}, T);
  w.add(Kind::Prompt, SC_ROUNDING_PROMPT, "Rounding decimal places for Statement of Capital:", {10, 234, 150, 18})
      .parent(T);
  // The spin allows 2 to 6 in steps of 1. roundingPlacesUsed still falls back to 6 for any stored
  // value outside that range, and new classes are primed with 6.
  bind(w.add(Kind::Spin, SC_ROUNDING, "", {164, 233, 30, 11}).parent(T).range(2, 6, 1)
           .tip("2-6, used in ShareTypeCapital"),
       SHA.ROUNDINGPLACES);
  note(w, SC_ROUNDING_NOTE,
       "Enter no. of decimal places to round paid/unpaid per share for the purposes of Statement of Capital used in "
       "Annual Return and Return of Allotments.",
       {200, 231, 234, 26}, T);
}

void declareRightsTab(ShareClassForm& f) {
  Window& w = f.w;
  const int T = SC_TAB_RIGHTS;
  // A plain string, not a prompt: a prompt's label takes the "&" as the
  // access key of the box below.
  w.add(Kind::String, SC_RIGHTS_PROMPT,
        "Prescribed particulars (for use on Return of Allotment of Shares) - guidance notes a, b, c && d:",
        {10, 24, 420, 10}).parent(T);
  // Prescribed particulars go to SHA.RIGHTS and voting rights to SHA.VOTINGRIGHTS. The ditto key
  // can recall either one from the last saved class.
  bind(w.add(Kind::Text, SC_RIGHTS, "", {10, 35, 250, 80}).parent(T)
           .tip("PrescribedParticulars - NB 3500 not 4000 to allow for URL-encoding"),
       SHA.RIGHTS);
  w.add(Kind::Prompt, SC_VOTING_PROMPT, "Voting rights (for use on Annual Return) - guidance note a only:",
        {10, 120, 420, 10}).parent(T);
  bind(w.add(Kind::Text, SC_VOTING, "", {10, 131, 250, 80}).parent(T).tip("Voting Rights only; for use in Annual Return"),
       SHA.VOTINGRIGHTS);
  w.add(Kind::String, SC_RIGHTS_LIMIT,
        "These boxes will only allow a maximum of 4000 characters, as imposed by Companies House.",
        {10, 214, 420, 10}).parent(T);
  w.add(Kind::Group, SC_GUIDANCE_GROUP, "Companies House guidance notes", {266, 32, 170, 180}).parent(T);
  // Each pair is the control id and its text. The heights array gives one height for each line, in
  // the same order.
  const std::pair<int, const char*> guidance[] = {
      {SC_GUIDANCE_1, "Prescribed particulars of rights attached to shares"},
      {SC_GUIDANCE_2, "The particulars are:"},
      {SC_GUIDANCE_A,
       "a. particulars of any voting rights, including rights that arise only in certain circumstances;"},
      {SC_GUIDANCE_B, "b. particulars of any rights, as respects dividends, to participate in a distribution;"},
      {SC_GUIDANCE_C,
       "c. particulars of any rights, as respects capital, to participate in a distribution (including on winding "
       "up); and"},
      {SC_GUIDANCE_D,
       "d. whether the shares are to be redeemed or are liable to be redeemed at the option of the company or the "
       "shareholder and any terms or conditions relating to redemption of these shares."},
  };
  // The loop stacks the six lines from y 44 with a gap of 2, so they start at 44, 64, 76, 98, 120
  // and 150. The last ends at 196, inside the group box, which runs from 32 to 212. Adding a line
  // needs a text, a height and a larger loop count together.
  const int heights[] = {18, 10, 20, 20, 28, 46};
  int y = 44;
  for (int i = 0; i < 6; ++i) {
    w.add(Kind::String, guidance[i].first, guidance[i].second, {272, y, 158, heights[i]}).parent(T);
    y += heights[i] + 2;
  }
  // This box frames the three NB lines at y 232, 243 and 254.
  w.add(Kind::Box, SC_NB_BOX, "", {10, 228, 426, 40}).parent(T);
  w.add(Kind::String, SC_NB_1,
        "NB: The prescribed particulars must be completed for use on the Return of Allotment of Shares (SH01).",
        {16, 232, 414, 10}).parent(T).colours(0x0000FF);
  w.add(Kind::String, SC_NB_2, "The voting rights must be completed for use on the Annual Return (AR01).",
        {16, 243, 414, 10}).parent(T).colours(0x0000FF);
  w.add(Kind::String, SC_NB_3, "No guidance can ge given as to the wording to be used.", {16, 254, 414, 10})
      .parent(T).colours(0x0000FF);
}

void declareCapitalTab(ShareClassForm& f) {
  Window& w = f.w;
  const int T = SC_TAB_CAPITAL;
  // A read-only echo of the class description, so the statement shows which class it covers.
  bind(w.add(Kind::Entry, SC_CAPITAL_CLASS, "", {10, 24, 250, 11}).parent(T).flags(CF_READONLY), SHA.DESCRIPTION);
  // The rows come from f.statement, and toolbarPressed scrolls this list by the size of that
  // vector.
  auto& list = w.add(Kind::List, SC_STATEMENT, "", {10, 40, 426, 150}).parent(T).rows(f.statement);
  // Each tuple is a heading, a tooltip and a width. The widths add to 416, within the 426-wide
  // list, and every column is right aligned.
  const std::tuple<const char*, const char*, int> columns[] = {
      {"Payable/share", "Amount payable per share", 80},   {"Paid/share", "Amount actually paid per share", 80},
      {"Unpaid/share", "Amount unpaid per share", 80},     {"No Shares", "Number of shares", 80},
      {"Aggregate Nominal Value", "Aggregate nominal value", 96}};
  for (const auto& [heading, tip, width] : columns) {
    Column c;
    c.heading = heading;
    c.tip = tip;
    c.width = width;
    c.align = Align::Right;
    list.column(c);
  }
  // The totals sit under the last two columns. The shares entry starts at x 250, where the fourth
  // column begins: 10 plus three widths of 80.
  w.add(Kind::Prompt, SC_TOTALS_PROMPT, "Totals:", {206, 194, 40, 10}).parent(T);
  w.add(Kind::Entry, SC_TOTAL_SHARES, "", {250, 193, 80, 11}).parent(T).flags(CF_READONLY).use(f.totalShares);
  w.add(Kind::Entry, SC_TOTAL_NOMINAL, "", {334, 193, 96, 11}).parent(T).flags(CF_READONLY).use(f.totalNominal);
  w.add(Kind::String, SC_DECIMALS_LINE, "", {10, 208, 426, 10}).parent(T).use(f.decimalsLine);
  w.add(Kind::Prompt, SC_ASAT_PROMPT, "As at:", {10, 224, 30, 10}).parent(T);
  // The as-at date lives only in the form and is set to today when the form runs. It is not a
  // field of the class, and applyMode makes it read-only in view mode.
  bindPicture(w.add(Kind::Entry, SC_ASAT, "", {44, 223, 56, 11}).parent(T), f.asAt, "@d06b");
  w.add(Kind::Button, SC_ASAT_CALENDAR, "", {102, 222, 14, 13}).parent(T).icons({"~cal.ico"});
  // The tick is kept in f.treatAsFullyPaid, a value of the form rather than of the record, so it
  // cannot change stored data.
  bind(w.add(Kind::Check, SC_FULLY_PAID,
             "Treat share transactions without payment details as \"fully paid at par\"", {124, 224, 250, 10})
           .parent(T)
           .tip("You may have historical share transactions|where details of the amount payable/paid|have not been "
                "entered.  Ticking this box|will display these entries as \"fully paid\" within|this list.  The "
                "share transaction data will|not be changed."),
       f.treatAsFullyPaid);
  w.add(Kind::Button, SC_SHOW_CALCULATIONS, "Show Calculations", {10, 242, 80, 14}).parent(T)
      .tip("Show the log of how the Statement of Capital|was calculated from the share transactions.");
}

void declareTransactionsTab(ShareClassForm& f) {
  Window& w = f.w;
  const int T = SC_TAB_TRANSACTIONS;
  w.add(Kind::Prompt, SC_TX_PROMPT, "Share transactions by Type/Date for:", {10, 24, 130, 10}).parent(T);
  bind(w.add(Kind::Entry, SC_TX_CLASS, "", {142, 23, 250, 11}).parent(T).flags(CF_READONLY), SHA.DESCRIPTION);
  // The rows come from f.transactions, which holds the class's transactions a page at a time.
  auto& list = w.add(Kind::List, SC_TRANSACTIONS, "", {10, 40, 426, 210}).parent(T).rows(f.transactions.rows);
  // Each tuple is a heading, a width, a fixed flag and an alignment. Only the first four columns
  // are fixed, and the twelve widths add to 660, more than the list's 426.
  const std::tuple<const char*, int, bool, Align> columns[] = {
      {"Date", 44, true, Align::Left},         {"Type", 60, true, Align::Left},
      {"Member", 90, true, Align::Left},       {"Reference", 50, true, Align::Left},
      {"No. Shares", 44, false, Align::Right}, {"Payable/share", 54, false, Align::Right},
      {"Payable Total", 54, false, Align::Right}, {"Date Paid", 44, false, Align::Left},
      {"Payment Reference", 60, false, Align::Left}, {"Amount paid/credited", 60, false, Align::Right},
      {"Numbered From", 50, false, Align::Right},   {"Numbered To", 50, false, Align::Right}};
  for (const auto& [heading, width, fixed, align] : columns) {
    Column c;
    c.heading = heading;
    c.width = width;
    c.fixed = fixed;
    c.align = align;
    c.resizable = true;
    list.column(c);
  }
  // Delete, the right mouse button, the context key, Ctrl+Enter and every character key raise
  // alerts on this list. handle passes each one, with its text, to transactionKey.
  list.alertKey(KEY_DELETE).alertKey(KEY_MOUSERIGHT).alertKey(KEY_APPS).alertKey(KEY_CTRL | KEY_ENTER);
  for (int k : characterKeys()) list.alertKey(k);
  w.add(Kind::Button, SC_TX_OPEN, "Open", {10, 256, 50, 14}).parent(T);
  w.add(Kind::Button, SC_TX_DELETE, "Delete", {64, 256, 50, 14}).parent(T);
  // The filter tick is kept in f.problemsOnly, a form value rather than a field of the class.
  bind(w.add(Kind::Check, SC_TX_PROBLEMS, "Only show transactions where Payable/share is zero", {124, 258, 200, 10})
           .parent(T),
       f.problemsOnly);
  w.add(Kind::String, SC_TX_NOTE, "Unregistered transfers are shown in grey", {10, 276, 200, 10}).parent(T)
      .colours(0x808080);
}

void declareShareClassButtons(ShareClassForm& f) {
  Window& w = f.w;
  // The button row lies below the sheet, which ends at 302. handle routes Save to save and Cancel
  // to closeAsked; any other accepted button goes on to the transaction list handlers or to
  // capitalEvent.
  w.add(Kind::Button, SC_MARK_PAID, "Change Payable/Share for Nil-Paid Entries", {4, 308, 150, 16})
      .tip("Change the Payable/Share of all transactions|for this class of shares to the par value|where "
           "payable/share is zero (excluding transfers).||If the paid amount is nil, this will be changed to|fully "
           "paid at par.");
  // applyMode enables Import only when the form is not in view mode and the user holds the save
  // right.
  w.add(Kind::Button, SC_IMPORT, "Import Share Transactions", {158, 308, 96, 16})
      .tip("Import share transactions from an external CSV file");
  w.add(Kind::Button, SC_DIVIDENDS, "Dividend History", {258, 308, 66, 16})
      .tip("Dividend History for this Share Type");
  w.add(Kind::Button, SC_SAVE, "Save", {338, 308, 52, 16}).flags(CF_DEFAULT).tip("Save Changes");
  w.add(Kind::Button, SC_CANCEL, "Cancel", {394, 308, 52, 16}).flags(CF_CANCEL)
      .tip("Cancel Changes - Do Not Save");
}

}  // namespace

// The order matters. The frame creates SC_SHEET before the tabs are parented to it, and the option
// SC_TYPE exists before its radios. applyMode, loadCurrencies and setToolbar then address controls
// by id, so this must run before them.
void declareShareClassWindow(ShareClassForm& f) {
  declareFrame(f);
  declareMainTab(f);
  declareRightsTab(f);
  declareCapitalTab(f);
  declareTransactionsTab(f);
  declareShareClassButtons(f);
}

}  // namespace tq::share_capital
