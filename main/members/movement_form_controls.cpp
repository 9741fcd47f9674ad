// The controls of the share transaction form, one routine per tab.
#include "main/members/movement_form_controls.h"

#include "dictionary/tables/member/movements.h"
#include "main/members/movement_form_state.h"
#include "runtime/core/text.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"

namespace tq::movform {

using namespace rt::ui;

namespace {

// Zero shows as blank; other values show with P places. Input is left-trimmed and clipped: blank
// stores 0, and text that does not parse leaves the value unchanged. For example, " 12.5" with P =
// 2 stores 12.5, which redisplays as "12.50".
template <int D, int P>
void bindDecimal(rt::ui::Control& c, rt::Dec<D, P>& d) {
  c.use([&d] { return d.value().isZero() ? std::string() : d.value().toString(P); },
        [&d](const std::string& v) {
          const std::string s = rt::clip(rt::trimLeft(v));
          if (s.empty()) d = rt::Decimal(0);
          else if (auto parsed = rt::Decimal::parse(s)) d = *parsed;
        });
}

}  // namespace

namespace {

void declareMovementFrame(MovementForm& f) {
  Window& w = f.w;
  w.alertKey(KEY_CTRL | KEY_OEM_3);  // the ditto key
  w.at({0, 0, 400, 330}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  // The banner shows the form's member name, not a MOV field.
  w.add(Kind::String, MF_BANNER, "", {4, 2, 300, 10}).use(f.memberName);
  // Declared hidden; it shows only when the form makes it visible.
  w.add(Kind::String, MF_UNREG_WORD, "UNREGISTERED", {310, 2, 80, 10}).flags(CF_HIDDEN);
  // Tab controls are parented to MF_SHEET, and each tab's controls are parented to its tab id.
  w.add(Kind::Sheet, MF_SHEET, "", {4, 14, 392, 292});
  w.add(Kind::Tab, MF_TAB_DETAILS, "Transaction Details").parent(MF_SHEET);
  w.add(Kind::Tab, MF_TAB_F42, "Form 42 Information").parent(MF_SHEET);
}

void declareDetailsTab(MovementForm& f) {
  Window& w = f.w;
  const int T = MF_TAB_DETAILS;
  w.add(Kind::Prompt, MF_CLASS_PROMPT, "Share Type:", {8, 30, 60, 10}).parent(T);
  // The class drop list is bound to the form's classText, not to a MOV field, so the form must
  // carry the choice into the movement itself.
  w.add(Kind::DropList, MF_CLASS, "", {70, 30, 150, 11}).parent(T).use(f.classText);
  w.add(Kind::String, MF_RESTRICTED, "", {70, 42, 300, 10}).parent(T).use(f.restricted);
  w.add(Kind::Prompt, MF_TYPE_PROMPT, "Transaction Type:", {8, 54, 60, 10}).parent(T);
  bind(w.add(Kind::DropList, MF_TYPE, "", {70, 54, 150, 11}).parent(T).choices({"Transfer", "Allotment",
           "Reorganisation", "Purchase Own Shares", "Balance B/Fwd", "Other"}), MOV.TYPE);
  w.add(Kind::String, MF_TYPE_TEXT, "", {8, 66, 380, 16}).parent(T).use(f.typeLine);
  // The check shows 0 or 1 as text; the setter stores atoi of the text, so anything non-numeric
  // stores 0. The Unregistered and Form 42 Applies checks work the same way.
  w.add(Kind::Check, MF_SUBSCRIBER, "Subscriber Shares", {230, 54, 90, 10}).parent(T)
      .tip("Check box if allotment relates to Subscriber Shares")
      .use([] { return std::to_string(MOV.SUBSCRIBER); }, [](const std::string& v) { MOV.SUBSCRIBER = int16_t(std::atoi(v.c_str())); });
  w.add(Kind::Group, MF_TRANSFER_GROUP, "Transfer - Details of Other Member", {8, 84, 380, 50}).parent(T);
  // The radio values "To" and "From" are stored as text in the form's direction.
  w.add(Kind::Option, MF_DIRECTION, "Transfer", {12, 94, 80, 12}).parent(T).use(f.direction);
  w.add(Kind::Radio, MF_DIRECTION_TO, "To", {14, 96, 30, 10}).parent(MF_DIRECTION).value("To");
  w.add(Kind::Radio, MF_DIRECTION_FROM, "From", {46, 96, 40, 10}).parent(MF_DIRECTION).value("From");
  // Holds the other member's folio, the same field writeMember rewrites on the matching movement
  // when a folio changes.
  bind(w.add(Kind::Entry, MF_OTHER_ID, "", {96, 96, 50, 10}).parent(T)
               .tip("Click box and select member to/from which transfer relates from list"), MOV.OTHER_MEMBERID);
  w.add(Kind::Button, MF_FIND_MEMBER, "Find Member", {150, 95, 50, 12}).parent(T)
      .tip("Click here to choose the member\r\nto/from whom the shares are being transferred");
  w.add(Kind::String, MF_OTHER_NAME, "", {204, 96, 180, 10}).parent(T).use(f.otherName);
  w.add(Kind::String, MF_TOFROM_PROMPT, "", {12, 112, 30, 10}).parent(T).use(f.tofromPrompt);
  w.add(Kind::String, MF_TRANSFER_MSG, "", {44, 112, 300, 10}).parent(T).use(f.transferMsg);
  w.add(Kind::Prompt, MF_REF_PROMPT, "Reference No.", {8, 138, 60, 10}).parent(T);
  bind(w.add(Kind::Entry, MF_REFERENCE, "", {70, 138, 80, 10}).parent(T)
               .tip("Enter the reference for the allotment or transfer"), MOV.ALLOT_TRANSFER_NUMBER);
  w.add(Kind::Button, MF_HISTORY, "History", {154, 137, 40, 12}).parent(T);
  // Declared hidden, beside the reference field it annotates.
  w.add(Kind::String, MF_AUTO_NOTE, "(auto-allocated)", {198, 138, 60, 10}).parent(T).flags(CF_HIDDEN);
  w.add(Kind::Prompt, MF_DATE_PROMPT, "Date:", {8, 152, 60, 10}).parent(T);
  // The date uses the @d06b picture. The Form 42 tab binds the same MOV.DATE, so edits on either
  // tab show on the other after a redisplay.
  bindPicture(w.add(Kind::Entry, MF_DATE, "", {70, 152, 60, 10}).parent(T), MOV.DATE, "@d06b");
  w.add(Kind::Button, MF_DATE_CAL, "...", {132, 152, 14, 10}).parent(T);
  w.add(Kind::Check, MF_UNREGISTERED, "Unregistered", {154, 152, 70, 10}).parent(T)
      .use([] { return std::to_string(MOV.UNREGISTERED); }, [](const std::string& v) { MOV.UNREGISTERED = uint8_t(std::atoi(v.c_str())); });
  w.add(Kind::Prompt, MF_SHARES_PROMPT, "No. Shares:", {8, 166, 60, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_SHARES, "", {70, 166, 80, 10}).parent(T)
                  .tip("Enter number of shares (No decimal places)."), MOV.NOSHARES);
  w.add(Kind::Check, MF_REVERSAL, "Reversal", {154, 166, 60, 10}).parent(T).use(f.reversal);
  w.add(Kind::Group, MF_AMOUNTS_GROUP, "Amount Payable", {8, 180, 380, 80}).parent(T);
  // The consideration choice is stored as the text "Monetary" or "In words" in the form's
  // considerationType.
  w.add(Kind::Option, MF_CONSIDERATION, "", {12, 190, 120, 12}).parent(T).use(f.considerationType);
  w.add(Kind::Radio, MF_CONS_MONETARY, "Monetary", {14, 192, 50, 10}).parent(MF_CONSIDERATION).value("Monetary");
  w.add(Kind::Radio, MF_CONS_WORDS, "In words", {66, 192, 50, 10}).parent(MF_CONSIDERATION).value("In words");
  w.add(Kind::String, MF_HELP, "", {140, 190, 240, 20}).parent(T).use(f.help);
  w.add(Kind::Prompt, MF_PAID_DATE_PROMPT, "Date Paid:", {12, 206, 60, 10}).parent(T);
  bindPicture(w.add(Kind::Entry, MF_PAID_DATE, "", {76, 206, 60, 10}).parent(T), MOV.DATE_PAID, "@d06b");
  w.add(Kind::Button, MF_PAID_CAL, "...", {138, 206, 14, 10}).parent(T);
  w.add(Kind::Prompt, MF_PAID_REF_PROMPT, "Payment Reference:", {12, 218, 60, 10}).parent(T);
  bind(w.add(Kind::Entry, MF_PAID_REF, "", {76, 218, 200, 10}).parent(T), MOV.PAID_REF);
  w.add(Kind::Prompt, MF_PER_SHARE_PROMPT, "Payable per share:", {12, 230, 60, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_PER_SHARE, "", {76, 230, 80, 10}).parent(T), MOV.PAYABLE_PER_SHARE);
  w.add(Kind::Prompt, MF_TOTAL_PROMPT, "Payable total:", {160, 230, 50, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_TOTAL, "", {212, 230, 80, 10}).parent(T), MOV.PAYABLE_TOTAL);
  w.add(Kind::Button, MF_FULLY_PAID, "Mark Fully Paid", {296, 229, 70, 12}).parent(T)
      .tip("Click to insert:\r\nDate Paid of transaction date\r\nTotal Paid of Payable Total");
  w.add(Kind::Prompt, MF_CREDITED_PROMPT, "Total paid/credited:", {12, 244, 60, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_CREDITED, "", {76, 244, 80, 10}).parent(T), MOV.AMOUNT_CREDITED);
  w.add(Kind::Group, MF_NUMBERS_GROUP, "Distinctive Numbers of Shares", {8, 262, 380, 22}).parent(T);
  w.add(Kind::Prompt, MF_FROM_PROMPT, "From:", {12, 270, 24, 10}).parent(T);
  // Read-only, so the distinctive numbers are only shown from MOV, never typed.
  bindDecimal(w.add(Kind::Entry, MF_FROM, "", {38, 270, 60, 10}).parent(T).flags(CF_READONLY), MOV.DISTINCTIVE_NUMBERS_FROM);
  w.add(Kind::Prompt, MF_TO_PROMPT, "To:", {102, 270, 20, 10}).parent(T);
  bindDecimal(w.add(Kind::Entry, MF_TO, "", {124, 270, 60, 10}).parent(T).flags(CF_READONLY), MOV.DISTINCTIVE_NUMBERS_TO);
  w.add(Kind::Button, MF_ALLOCATE, "Allocate Distinctive Numbers", {190, 269, 110, 12}).parent(T);
  w.add(Kind::Prompt, MF_COMMENTS_PROMPT, "Comments:", {8, 288, 60, 10}).parent(T);
  bind(w.add(Kind::Entry, MF_COMMENTS, "", {70, 288, 310, 10}).parent(T), MOV.COMMENTS);
}

// A prompt at the left of the Form 42 group, its value at kF42Value.
constexpr int kF42Value = 238;

// The prompt is 222 wide from x 14, ending at 236, just before the value column at 238.
Control& form42Prompt(Window& w, int id, const char* caption, int y) {
  return w.add(Kind::Prompt, id, caption, {14, y, 222, 10}).parent(MF_TAB_F42);
}

void declareForm42Recipient(MovementForm& f) {
  Window& w = f.w;
  const int F = MF_TAB_F42;
  form42Prompt(w, MF_F42_NAME_PROMPT, "(2.01) Employee Name:", 52);
  // Hidden at declaration; it sits in the prompt column at x 104 beside the employee name prompt.
  w.add(Kind::String, MF_F42_RECIPIENT_NOTE, "(RECIPIENT OF SHARES)", {104, 52, 120, 10}).parent(F).flags(CF_HIDDEN);
  w.add(Kind::String, MF_F42_NAME, "", {kF42Value, 52, 146, 10}).parent(F).use(f.f42Name);
  form42Prompt(w, MF_F42_NI_PROMPT, "(2.02) National Insurance Number:", 63);
  w.add(Kind::String, MF_F42_NI, "", {kF42Value, 63, 146, 10}).parent(F).use(f.f42Ni);
  form42Prompt(w, MF_F42_EMPLOYER_PROMPT, "(2.03) Employer Name:", 74);
  w.add(Kind::String, MF_F42_EMPLOYER, "", {kF42Value, 74, 146, 10}).parent(F).use(f.f42Employer);
  form42Prompt(w, MF_F42_PAYE_PROMPT, "(2.04) PAYE Reference:", 85);
  w.add(Kind::String, MF_F42_PAYE, "", {kF42Value, 85, 146, 10}).parent(F).use(f.f42Paye);
}

void declareForm42Securities(MovementForm& f) {
  Window& w = f.w;
  const int F = MF_TAB_F42;
  form42Prompt(w, MF_F42_DESCRIPTION_PROMPT, "(2.05) Description of Securities:", 96);
  w.add(Kind::String, MF_F42_DESCRIPTION, "", {kF42Value, 96, 146, 10}).parent(F).use(f.f42Description);
  form42Prompt(w, MF_F42_DATE_PROMPT, "(2.06) Date Securities Acquired:", 107);
  // Shares MOV.DATE, MOV.NOSHARES and MOV.PAYABLE_TOTAL with the details tab, so those Form 42
  // fields and the transaction fields are one value each.
  bindPicture(w.add(Kind::Entry, MF_F42_DATE, "", {kF42Value, 107, 60, 10}).parent(F), MOV.DATE, "@d06b");
  form42Prompt(w, MF_F42_SHARES_PROMPT, "(2.07) Number of Securities:", 118);
  bindDecimal(w.add(Kind::Entry, MF_F42_SHARES, "", {kF42Value, 118, 80, 10}).parent(F), MOV.NOSHARES);
  form42Prompt(w, MF_F42_TYPE_PROMPT, "(2.08) Type of Securities:", 129);
  w.add(Kind::String, MF_F42_TYPE, "", {kF42Value, 129, 40, 10}).parent(F).use(f.f42Type);
  form42Prompt(w, MF_F42_REDUCTION_PROMPT, "(2.09) Nature of Artificial Reduction:", 140);
  bind(w.add(Kind::Entry, MF_F42_REDUCTION, "", {kF42Value, 140, 20, 10}).parent(F), MOV.F42_NATUREOFREDUCTION);
  w.add(Kind::String, MF_F42_REDUCTION_NOTE, "(Security Type F only)", {262, 140, 124, 10}).parent(F);
  form42Prompt(w, MF_F42_ELECTIONS_PROMPT, "(2.10) Elections:", 151);
  bind(w.add(Kind::Entry, MF_F42_ELECTIONS, "", {kF42Value, 151, 20, 10}).parent(F), MOV.F42_RESTRICTIONELECTIONS);
  w.add(Kind::String, MF_F42_ELECTIONS_NOTE, "(Security Types B, C && D only)", {262, 151, 124, 10}).parent(F);
  form42Prompt(w, MF_F42_TOTAL_PROMPT, "(2.11) Price paid (\"payable total\" as per Transaction Details tab):", 162);
  bindDecimal(w.add(Kind::Entry, MF_F42_TOTAL, "", {kF42Value, 162, 80, 10}).parent(F), MOV.PAYABLE_TOTAL);
}

void declareForm42Tax(MovementForm& f) {
  Window& w = f.w;
  const int F = MF_TAB_F42;
  form42Prompt(w, MF_F42_OPERATED_PROMPT, "(2.12) If tax arises, has PAYE/NIC been operated?", 173);
  // The first choice is blank, so "not answered" stays separate from "No".
  bind(w.add(Kind::DropList, MF_F42_PAYE_OPERATED, "", {kF42Value, 173, 40, 11}).parent(F).choices({"", "No", "Yes"}),
       MOV.F42_PAYE_OPERATED);
  w.add(Kind::String, MF_F42_OPERATED_NOTE, "(If no tax is due then leave blank)", {kF42Value, 184, 148, 10}).parent(F);
  form42Prompt(w, MF_F42_NIC_ELECTION_PROMPT, "(2.13) Amount of Employer's NIC paid by Employee (Election):", 195);
  bindDecimal(w.add(Kind::Entry, MF_F42_NIC_ELECTION, "", {kF42Value, 195, 80, 10}).parent(F),
              MOV.F42_ERSNIC_PAID_ELECTION);
  form42Prompt(w, MF_F42_NIC_AGREEMENT_PROMPT, "(2.14) Amount of Employer's NIC paid by Employee (Agreement):", 206);
  bindDecimal(w.add(Kind::Entry, MF_F42_NIC_AGREEMENT, "", {kF42Value, 206, 80, 10}).parent(F),
              MOV.F42_ERSNIC_PAID_AGREEMENT);
  w.add(Kind::String, MF_F42_NIC_NOTE, "Fields 2.13 - 2.16 only required up to 05/04/06", {14, 217, 370, 10}).parent(F);
  form42Prompt(w, MF_F42_PAID_BY_EMPLOYEE_PROMPT, "(2.15) Date NICs Paid by Employee]:", 228);
  bindPicture(w.add(Kind::Entry, MF_F42_PAID_BY_EMPLOYEE, "", {kF42Value, 228, 60, 10}).parent(F),
              MOV.F42_DATENIC_PAIDBYEMPLOYEE, "@d06b");
  form42Prompt(w, MF_F42_PAID_TO_HMRC_PROMPT, "(2.16) Date NICs Paid over to HMRC:", 239);
  bindPicture(w.add(Kind::Entry, MF_F42_PAID_TO_HMRC, "", {kF42Value, 239, 60, 10}).parent(F), MOV.F42_DATENIC_PAID,
              "@d06b");
}

void declareForm42Tab(MovementForm& f) {
  Window& w = f.w;
  const int F = MF_TAB_F42;
  w.add(Kind::Check, MF_F42_APPLIES, "Form 42 Applies", {8, 30, 100, 10}).parent(F)
      .tip("Tick this box if this transaction requires entry on Form 42 Section 2, and then complete the information "
           "below.")
      .use([] { return std::to_string(MOV.FORM42APPLIES); },
           [](const std::string& v) { MOV.FORM42APPLIES = uint8_t(std::atoi(v.c_str())); });
  // The group spans y 42 to 252 and encloses the Form 42 prompts placed from y 52 to 239.
  w.add(Kind::Group, MF_F42_GROUP, "Form 42 Section 2", {8, 42, 380, 210}).parent(F);
  declareForm42Recipient(f);
  declareForm42Securities(f);
  declareForm42Tax(f);
  w.add(Kind::Button, MF_F42_DOWNLOAD, "Download Form 42 && notes", {8, 256, 110, 14}).parent(F)
      .tip("Download Form 42 & notes from HMRC Website");
  // The form's stateLine, shown below the download button.
  w.add(Kind::String, MF_F42_STATE, "", {8, 274, 380, 30}).parent(F).use(f.stateLine);
}

void declareMovementButtons(MovementForm& f) {
  Window& w = f.w;
  // Marked as the default button.
  w.add(Kind::Button, MF_SAVE, "Save", {292, 310, 48, 14}).tip("Save Entry").flags(CF_DEFAULT);
  w.add(Kind::Button, MF_CANCEL, "Cancel", {344, 310, 48, 14}).tip("Cancel Changes - Do Not Save");
}

}  // namespace

// Declares the frame first, since the tab controls name the sheet and tab ids it adds as their
// parents; the buttons come last, outside the sheet.
void declareWindow(MovementForm& f) {
  declareMovementFrame(f);
  declareDetailsTab(f);
  declareForm42Tab(f);
  declareMovementButtons(f);
}

}  // namespace tq::movform
