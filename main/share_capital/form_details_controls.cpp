/*
 * Lays out the controls of the three detail windows for the older printed forms and binds each one
 * to a hand-over global, so the window reads and writes those globals directly. `frame` builds the
 * sheet and its single tab. The declare functions then place every control except the bottom
 * buttons on that tab. `dateField`, `margins` and `bindAmount` build the rows the forms share.
 * Calendar buttons, the class drop list's binding and the non-cash fields' visibility are only
 * laid out here; the loops in form_details_window.cpp give them their behaviour after a declare
 * function and before `open`.
 */
#include "main/share_capital/form_details_controls.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "main/share_capital/form_details_rules.h"
#include "reports/forms_pre2009/margins_rules.h"
#include "runtime/core/picture.h"
#include "runtime/ui/binding.h"

namespace tq::share_capital {

namespace {

using namespace rt::ui;

// A decimal global shown through `picture` and read back from what was typed.
template <int D, int P>
Control& bindAmount(Control& c, rt::Dec<D, P>& var, std::string picture) {
  // The getter formats the current value through `picture`, and the setter parses typed text back
  // with amountFrom, so text that is no number stores zero instead of throwing. `picture` is
  // captured by value because the lambdas outlive this call, but `var` is captured by reference
  // and must outlive the control.
  return c.picture(picture).use([&var, picture] { return rt::format(var.value(), picture); },
                                [&var, picture](const std::string& v) { var = amountFrom(v, picture); });
}

// The sheet is inset 4 on each side and stops 28 short of the bottom, which leaves a strip for the
// buttons at height − 22. For example, form 123 is 262 high, so its buttons sit at 240; form 391
// is 196 high (174); form 88(2) is 268 high (246).
void frame(Window& w, int width, int height) {
  w.at({0, 0, width, height}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, FD_SHEET, "", {4, 4, width - 8, height - 28});
  w.add(Kind::Tab, FD_TAB, "General").parent(FD_SHEET);
}

// A prompt at x 12, a "@d06b" date entry at x 126 and a "..." button at x 184. The button only
// carries the `calendar` id; the window's loop opens the calendar when that id is accepted.
void dateField(Window& w, int prompt, int id, int calendar, const char* caption, int32_t& date, int y,
               const char* tip = nullptr) {
  w.add(Kind::Prompt, prompt, caption, {12, y, 110, 10}).parent(FD_TAB);
  auto& entry = bindPicture(w.add(Kind::Entry, id, "", {126, y, 56, 10}).parent(FD_TAB), date, "@d06b");
  if (tip) entry.tip(tip);
  w.add(Kind::Button, calendar, "...", {184, y, 12, 10}).parent(FD_TAB);
}

void margins(Window& w, int y) {
  // Each spin steps by 10 between −200 and 200. What it shows comes from marginText, and what is
  // typed passes through marginFrom and then clampMargin before it is stored. The spins sit at y +
  // 12, inside the 30-high group drawn at y.
  auto spin = [&](int prompt, int id, const char* caption, rt::Dec<5, 2>& margin, int x) {
    w.add(Kind::Prompt, prompt, caption, {x, y + 12, 44, 10}).parent(FD_TAB);
    w.add(Kind::Spin, id, "", {x + 46, y + 12, 40, 11})
        .parent(FD_TAB)
        .range(-200, 200, 10)
        .use([&margin] { return forms_pre2009::marginText(margin.value()); },
             [&margin](const std::string& v) { margin = forms_pre2009::clampMargin(forms_pre2009::marginFrom(v)); });
  };
  w.add(Kind::Group, FD_MARGINS, "Margin Adjustment", {8, y, 200, 30}).parent(FD_TAB);
  // Each prompt-and-spin pair is 44 + 2 + 40 = 86 wide, so the pair starting at x 12 ends at 98
  // and the second pair starts at 106.
  spin(FD_TOP_PROMPT, FD_TOP, "Top Margin", TOP_MARGIN, 12);
  spin(FD_LEFT_PROMPT, FD_LEFT, "Left Margin", LEFT_MARGIN, 106);
  // The check box starts at x 214, just right of the 200-wide group that begins at 8 and ends at
  // 208.
  bind(w.add(Kind::Check, FD_PRESENTER, "Print Presenter's Details", {214, y + 12, 110, 10}).parent(FD_TAB),
       PRESENTER_FLAG);
}

}  // namespace

// The rows step by 14 from y 22. The narrative box runs from 92 to 182, the margins group sits at
// 190–220, and the buttons sit at 240.
void declareForm123(Window& w) {
  frame(w, 340, 262);
  dateField(w, F123_DATE_PROMPT, F123_DATE, F123_DATE_CAL, "Date of resolution to increase capital:", F123_DATE_RES, 22);
  w.add(Kind::Prompt, F123_AMOUNT_PROMPT, "Amount capital increased by:", {12, 36, 110, 10}).parent(FD_TAB);
  bindAmount(w.add(Kind::Entry, F123_AMOUNT, "", {126, 36, 80, 10}).parent(FD_TAB), F123_AMOUNT_INCREASE, "@n18.2");
  w.add(Kind::Prompt, F123_EXISTING_PROMPT, "Registered capital (before increase):", {12, 50, 110, 10}).parent(FD_TAB);
  bindAmount(w.add(Kind::Entry, F123_EXISTING, "", {126, 50, 80, 10}).parent(FD_TAB), F123_EXISTING_CAP, "@n15.2");
  w.add(Kind::Prompt, F123_CURRENCY_PROMPT, "Currency (eg. £):", {12, 64, 110, 10}).parent(FD_TAB);
  // This is a plain text binding to GLO::CURRENCY, which Screen_123 sets to "£" before it declares
  // this form.
  bind(w.add(Kind::Entry, F123_CURRENCY, "", {126, 64, 40, 10}).parent(FD_TAB), GLO::CURRENCY);
  w.add(Kind::Prompt, F123_NARRATIVE_PROMPT,
        "Conditions of new share issue (eg. voting rights, dividend rights etc.)", {12, 80, 310, 10})
      .parent(FD_TAB);
  bind(w.add(Kind::Text, F123_NARRATIVE_TEXT, "", {12, 92, 314, 90}).parent(FD_TAB), F123_NARRATIVE);
  margins(w, 190);
  w.add(Kind::Button, F123_OK, "OK", {222, 240, 54, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, FD_EXIT, "Exit", {280, 240, 54, 16}).flags(CF_CANCEL);
}

void declareForm391(Window& w) {
  frame(w, 340, 196);
  // A zero `prompt` adds the entry without a label. The address lines after the first one rely on
  // this to share the single "Address:" prompt.
  auto text = [&](int prompt, int id, const char* caption, auto& global, int y, int width = 200) {
    if (prompt) w.add(Kind::Prompt, prompt, caption, {12, y, 110, 10}).parent(FD_TAB);
    bind(w.add(Kind::Entry, id, "", {126, y, width, 10}).parent(FD_TAB), global);
  };
  text(F391_NAME_PROMPT, F391_NAME, "Auditor's Name:", AUDITOR_NAME, 22);
  text(F391_FIRM_PROMPT, F391_FIRM, "Firm/partnership/individual:", AUDITOR_FIRM, 36, 90);
  text(F391_ADDRESS_PROMPT, F391_A1, "Address:", AUDITOR_A1, 50);
  text(0, F391_A2, "", AUDITOR_A2, 62);
  text(0, F391_TOWN, "", AUDITOR_TOWN, 74, 140);
  // The notes at x 270 label the 140-wide town and county entries, which end at 266. The postcode
  // note sits at 190 because its entry is only 60 wide and ends at 186.
  w.add(Kind::String, F391_TOWN_NOTE, "(Post town)", {270, 74, 60, 10}).parent(FD_TAB);
  text(0, F391_COUNTY, "", AUDITOR_COUNTY, 86, 140);
  w.add(Kind::String, F391_COUNTY_NOTE, "(County/Region)", {270, 86, 60, 10}).parent(FD_TAB);
  text(0, F391_PCODE, "", AUDITOR_PCODE, 98, 60);
  w.add(Kind::String, F391_PCODE_NOTE, "(Postcode)", {190, 98, 60, 10}).parent(FD_TAB);
  dateField(w, F391_RES_PROMPT, F391_RES, F391_RES_CAL, "Date of Resolution:", AUDITOR_DATERES, 116);
  dateField(w, F391_REM_PROMPT, F391_REM, F391_REM_CAL, "Date of Removal:", AUDITOR_DATEREM, 130);
  w.add(Kind::Button, F391_PRINT, "Print Form", {222, 174, 54, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, FD_EXIT, "Exit", {280, 174, 54, 16}).flags(CF_CANCEL);
}

void declareForm882(Window& w, std::vector<std::string> classes) {
  frame(w, 340, 268);
  w.add(Kind::Prompt, F882_CLASS_PROMPT, "Share Type:", {12, 22, 110, 10}).parent(FD_TAB);
  // Only the choices are set here. Screen_882 binds the drop list after this call, because the
  // binding needs the class ids that go with each description.
  w.add(Kind::DropList, F882_CLASS, "", {126, 22, 160, 10}).parent(FD_TAB).choices(std::move(classes));
  w.add(Kind::Prompt, F882_PAY_PROMPT, "Total amount (if any) paid or due and payable on", {12, 38, 180, 10})
      .parent(FD_TAB);
  w.add(Kind::Prompt, F882_PAY_PROMPT2, "each share (including premium if any):", {12, 48, 180, 10}).parent(FD_TAB);
  // The entry sits at y 44, between the two prompt lines at 38 and 48.
  bindAmount(w.add(Kind::Entry, F882_PAY, "", {196, 44, 80, 10}).parent(FD_TAB), AMOUNT_PAY_PER_SHARE, "@n18.6");
  w.add(Kind::Group, F882_PERIOD, "Period of Allotments", {8, 62, 320, 30}).parent(FD_TAB);
  w.add(Kind::Prompt, F882_FROM_PROMPT, "From:", {14, 74, 24, 10}).parent(FD_TAB);
  bindPicture(w.add(Kind::Entry, F882_FROM, "", {40, 74, 56, 10}).parent(FD_TAB), FROM_DATE, "@d06b")
      .tip("Enter the start date of share movements to include in certificate.");
  w.add(Kind::Button, F882_FROM_CAL, "...", {98, 74, 12, 10}).parent(FD_TAB);
  w.add(Kind::Prompt, F882_TO_PROMPT, "To:", {130, 74, 20, 10}).parent(FD_TAB);
  bindPicture(w.add(Kind::Entry, F882_TO, "", {152, 74, 56, 10}).parent(FD_TAB), TO_DATE, "@d06b")
      .tip("Enter the end date of share movements to include in certificate.");
  w.add(Kind::Button, F882_TO_CAL, "...", {210, 74, 12, 10}).parent(FD_TAB);
  bind(w.add(Kind::Check, F882_NONCASH, "Allotment wholly or partly other than for cash", {12, 98, 220, 10})
           .parent(FD_TAB),
       NON_CASH_FLAG);
  w.add(Kind::Group, F882_NONCASH_GROUP, "Allotmernt other than for cash details", {8, 110, 320, 84}).parent(FD_TAB);
  w.add(Kind::Prompt, F882_PERCENT_PROMPT, "Percentage treated as paid up:", {14, 122, 120, 10}).parent(FD_TAB);
  // The picture carries a literal "%", and amountFrom reads typed text such as "-0.25%" back
  // through it.
  bindAmount(w.add(Kind::Entry, F882_PERCENT, "", {136, 122, 50, 10}).parent(FD_TAB), NON_CASH_PERCENTAGE,
             "@n-9.2~%~");
  w.add(Kind::Prompt, F882_DETAILS_PROMPT, "Details of consideration for", {14, 138, 120, 10}).parent(FD_TAB);
  w.add(Kind::Prompt, F882_DETAILS_PROMPT2, "which the shares were allotted:", {14, 148, 120, 10}).parent(FD_TAB);
  bind(w.add(Kind::Text, F882_DETAILS, "", {136, 138, 186, 50}).parent(FD_TAB), NON_CASH_TEXT);
  // With the margins group at 198–228, the buttons below sit at 246.
  margins(w, 198);
  w.add(Kind::Button, F882_PRODUCE, "Produce Report", {206, 246, 70, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, FD_EXIT, "Exit", {280, 246, 54, 16}).flags(CF_CANCEL);
}

}  // namespace tq::share_capital
