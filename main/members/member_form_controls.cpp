// The controls of the member form, one routine per tab.
#include "main/members/member_form_controls.h"

#include "dictionary/tables/person/person.h"
#include "main/members/member_form_state.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"

namespace tq::memform {

using namespace rt::ui;

namespace {

// Declares the window, its two menus and the tab sheet; every tab is a child of MB_SHEET, and the
// PAD and DEBUG tabs start hidden.
void declareMemberFrame(MemberForm& f) {
  Window& w = f.w;
  w.menus({{MB_MENU_FORMS, "Forms/Reports"}, {MB_MENU_FILING, "Filing Action Reminders"}});
  w.timer(50);
  w.alertKey(KEY_CTRL | KEY_OEM_3);  // the ditto key
  // The window and control rectangles share one unit: the sheet at {4, 4, 432, 300} fits inside
  // 440 by 334, leaving the strip below y 304 for the controls from declareBelowSheet.
  w.at({0, 0, 440, 334}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, MB_SHEET, "", {4, 4, 432, 300});
  w.add(Kind::Tab, MB_TAB_GENERAL, "General").parent(MB_SHEET);
  w.add(Kind::Tab, MB_TAB_SHARES, "Share Transactions").parent(MB_SHEET);
  w.add(Kind::Tab, MB_TAB_DIVIDENDS, "Dividend Parameters && Other Options").parent(MB_SHEET);
  w.add(Kind::Tab, MB_TAB_CERTS, "Share Certificates").parent(MB_SHEET);
  // Only the tab itself is declared here; declarePadTab fills it, and checkPad enables or disables
  // it without unhiding it.
  w.add(Kind::Tab, MB_TAB_PAD, "Personal Authentication Data (for E-Filing)").parent(MB_SHEET).flags(CF_HIDDEN);
  w.add(Kind::Tab, MB_TAB_DEBUG, "DEBUG").parent(MB_SHEET).flags(CF_HIDDEN);
}

// The person's names are read-only bindings to PER, so the form shows them but offers no typing
// over them on this tab.
void declareGeneralTab(MemberForm& f) {
  Window& w = f.w;
  const int G = MB_TAB_GENERAL;
  w.add(Kind::Prompt, MB_SURNAME_PROMPT, "Surname:", {8, 22, 60, 10}).parent(G);
  bind(w.add(Kind::Entry, MB_SURNAME, "", {70, 22, 150, 10}).parent(G).flags(CF_READONLY), PER.SURNAME);
  w.add(Kind::Prompt, MB_FORENAMES_PROMPT, "Forenames:", {8, 34, 60, 10}).parent(G);
  bind(w.add(Kind::Entry, MB_FORENAMES, "", {70, 34, 150, 10}).parent(G).flags(CF_READONLY), PER.FORENAMES);
  w.add(Kind::Prompt, MB_TITLE_PROMPT, "Title:", {8, 46, 60, 10}).parent(G);
  bind(w.add(Kind::Entry, MB_TITLE, "", {70, 46, 60, 10}).parent(G).flags(CF_READONLY), PER.TITLE);
  w.add(Kind::Prompt, MB_ADDRESS_PROMPT, "Residential Address:", {230, 22, 80, 10}).parent(G);
  // The residential address is not bound to a field; the control shows whatever is placed in
  // f.address.
  w.add(Kind::Text, MB_ADDRESS, "", {230, 34, 196, 50}).parent(G).flags(CF_READONLY).use(f.address);
  w.add(Kind::Prompt, MB_FOLIO_PROMPT, "Folio Ref.", {8, 62, 60, 10}).parent(G);
  // The folio is the only required entry on this tab and binds MEM.MEMBERID, the value formsMenu
  // and documentForMovement hand over as the member's ID.
  bind(w.add(Kind::Entry, MB_FOLIO, "", {70, 62, 60, 10}).parent(G).flags(CF_REQUIRED)
               .tip("This is an alpha-numeric field - you should use leading zero's eg. 0001, 0002, 0003"),
           MEM.MEMBERID);
  w.add(Kind::Button, MB_CHANGE_FOLIO, "Change Folio No.", {134, 61, 70, 12}).parent(G);
  w.add(Kind::Prompt, MB_ENTERED_PROMPT, "Date Entered:", {8, 88, 60, 10}).parent(G);
  // Both dates go through bindPicture with the same date picture the other date fields in these
  // files use.
  bindPicture(w.add(Kind::Entry, MB_ENTERED, "", {70, 88, 60, 10}).parent(G), MEM.DATE_ENTERED, "@d06b");
  w.add(Kind::Prompt, MB_CEASED_PROMPT, "Date Ceased:", {8, 100, 60, 10}).parent(G);
  bindPicture(w.add(Kind::Entry, MB_CEASED, "", {70, 100, 60, 10}).parent(G), MEM.DATE_CEASED, "@d06b");
  w.add(Kind::Prompt, MB_REF1_PROMPT, "Reference 1:", {8, 114, 60, 10}).parent(G);
  bind(w.add(Kind::Entry, MB_REF1, "", {70, 114, 150, 10}).parent(G).tip("Optional user reference"), MEM.REFERENCE1);
  w.add(Kind::Prompt, MB_REF2_PROMPT, "Reference 2:", {8, 126, 60, 10}).parent(G);
  bind(w.add(Kind::Entry, MB_REF2, "", {70, 126, 150, 10}).parent(G).tip("Additional optional user reference"),
           MEM.REFERENCE2);
  // The second named shareholder lives in MEM.USER_3, USER_2 and USER_1 as surname, forenames and
  // title; certificateHandOver reads the same fields back in title, forenames, surname order.
  w.add(Kind::Group, MB_JOINT_GROUP, "Second Named Shareholder (for joint holdings)", {8, 140, 420, 36}).parent(G);
  bind(w.add(Kind::Entry, MB_JOINT_SURNAME, "", {12, 152, 140, 10}).parent(G), MEM.USER_3);
  bind(w.add(Kind::Entry, MB_JOINT_FORENAMES, "", {156, 152, 140, 10}).parent(G), MEM.USER_2);
  bind(w.add(Kind::Entry, MB_JOINT_TITLE, "", {300, 152, 60, 10}).parent(G), MEM.USER_1);
  w.add(Kind::Prompt, MB_NOTES_PROMPT, "Notes", {8, 180, 60, 10}).parent(G);
  w.add(Kind::Text, MB_NOTES, "", {8, 192, 420, 70}).parent(G).tip("Enter optional notes").use(f.notes);
  // The select button starts hidden, like the service-address option and the edit-address button
  // below.
  w.add(Kind::Button, MB_SELECT_PERSON, "Select Person", {8, 268, 70, 14}).parent(G).flags(CF_HIDDEN);
  w.add(Kind::Button, MB_PERSON_DETAILS, "View/Amend Personal Details", {82, 268, 110, 14}).parent(G);
  // The option binds MEM.SERVICEADDRESSOPTION, which takes the value of the chosen radio: "1"
  // residential, "2" registered office, "3" other.
  bind(w.add(Kind::Option, MB_SERVICE_OPTION, "Address to use as \"Service Address\"", {230, 86, 196, 36})
                 .parent(G).flags(CF_HIDDEN),
             MEM.SERVICEADDRESSOPTION);
  w.add(Kind::Radio, MB_SERVICE_RESIDENTIAL, "Residential Address", {234, 96, 90, 10}).parent(MB_SERVICE_OPTION).value("1");
  w.add(Kind::Radio, MB_SERVICE_OFFICE, "Registered Office", {234, 106, 90, 10}).parent(MB_SERVICE_OPTION).value("2");
  w.add(Kind::Radio, MB_SERVICE_OTHER, "Other", {330, 96, 40, 10}).parent(MB_SERVICE_OPTION).value("3");
  w.add(Kind::Button, MB_EDIT_ADDRESS, "Edit Address", {372, 106, 54, 12}).parent(G).flags(CF_HIDDEN);
}

// The holdings list shows f.holdingRows, which showHoldings replaces on each move. Its columns are
// counted from 1 there, so headings 2 to 4 (Share Description, Date, Reference) are the ones
// showHoldings renames with the sort mark and holdingsHeader accepts as sort columns; reordering
// this array shifts those positions.
void declareSharesTab(MemberForm& f) {
  Window& w = f.w;
  const int S = MB_TAB_SHARES;
  auto& list = w.add(Kind::List, MB_HOLDINGS, "", {8, 22, 420, 150}).parent(S).rows(f.holdingRows).pageLoaded();
  const std::pair<const char*, int> columns[] = {
      {"", 12}, {"Share Description", 80}, {"Date", 44}, {"Reference", 44}, {"Type", 50}, {"No. Shares", 44},
      {"Payable/share", 50}, {"Payable Total", 50}, {"Date Paid", 44}, {"Payment Reference", 60},
      {"Amount paid/credited", 50}, {"Numbered From", 44}, {"Numbered To", 44}};
  for (const auto& [title, width] : columns) {
    Column c;
    c.heading = title;
    c.width = width;
    list.column(c);
  }
  // The first untitled column, 12 wide, leaves room for these icons beside each row.
  list.icons({"~graysquare.ico", "~greenplus.ico", "~redminus.ico"});
  w.add(Kind::String, MB_UNREG_NOTE, "Unregistered transfers are shown in grey", {8, 174, 200, 10}).parent(S);
  w.add(Kind::String, MB_FORM42_NOTICE, "", {8, 184, 420, 10}).parent(S).use(f.notice);
  w.add(Kind::Check, MB_SHOWALL, "Show all dates", {8, 196, 70, 10}).parent(S).use(f.showAll);
  w.add(Kind::Prompt, MB_ASAT_PROMPT, "As at:", {82, 196, 30, 10}).parent(S);
  bindPicture(w.add(Kind::Entry, MB_ASAT, "", {114, 196, 60, 10}).parent(S), f.asAt, "@d06b");
  w.add(Kind::Button, MB_ASAT_CAL, "...", {176, 196, 14, 10}).parent(S);
  w.add(Kind::Option, MB_SUMMARY, "Show summary by...", {8, 210, 120, 24}).parent(S).use(f.summary);
  w.add(Kind::Radio, MB_SUMMARY_CLASS, "Share Type", {12, 220, 50, 10}).parent(MB_SUMMARY).value("1");
  w.add(Kind::Radio, MB_SUMMARY_TYPE, "Transaction Type", {64, 220, 60, 10}).parent(MB_SUMMARY).value("2");
  // The class group and the type group share one rectangle; showHoldings shows only the pair
  // matching f.summary ("1" by class, "2" by type), so the type pair starts hidden.
  w.add(Kind::Group, MB_CLASS_GROUP, "Number of Shares Issued for each Share Type", {134, 196, 200, 70}).parent(S);
  auto& classes = w.add(Kind::List, MB_CLASS_LIST, "", {138, 206, 192, 56}).parent(S).rows(f.classRows);
  w.add(Kind::Group, MB_TYPE_GROUP, "Number of Shares Issued (total of all classes combined)", {134, 196, 200, 70})
      .parent(S).flags(CF_HIDDEN);
  auto& types = w.add(Kind::List, MB_TYPE_LIST, "", {138, 206, 192, 56}).parent(S).rows(f.typeRows).flags(CF_HIDDEN);
  // Both summary lists get a name column and a right-aligned total column, matching the two cells
  // that totals() builds for each row.
  for (auto* l : {&classes, &types}) {
    Column a, b;
    a.heading = l == &classes ? "Share Type" : "Transaction Type";
    a.width = 120;
    b.heading = "Total No. Shares";
    b.width = 60;
    b.align = Align::Right;
    l->column(a).column(b);
  }
  w.add(Kind::Prompt, MB_TOTAL_PROMPT, "Total Shares Issued", {8, 240, 70, 10}).parent(S);
  // The total is read-only and shows f.totalText, which totals() sets from the registered total.
  w.add(Kind::Entry, MB_TOTAL, "", {80, 240, 50, 10}).parent(S).flags(CF_READONLY).use(f.totalText);
  w.add(Kind::Button, MB_NEW, "New", {340, 200, 40, 14}).parent(S).tip("Insert New share movement");
  w.add(Kind::Button, MB_OPEN, "Open", {340, 216, 40, 14}).parent(S).tip("View/Amend details of Highlighted Entry");
  w.add(Kind::Button, MB_DELETE, "Delete", {340, 232, 40, 14}).parent(S).tip("Delete Highlighted Entry");
  // showHoldings enables this button only when the selected movement has a type, and the stock
  // transfer button below only for a "Transfer"; both stay off under request 6.
  w.add(Kind::Button, MB_CERTIFICATE, "Share Certificate", {384, 200, 44, 14}).parent(S)
      .tip("Highlight entry opposite - then click this button to print Share Certificate");
  w.add(Kind::Button, MB_STOCK_TF, "Stock T/F Form", {384, 216, 44, 14}).parent(S)
      .tip("Highlight Transfer opposite - then click this button to print Stock Transfer Form");
  w.add(Kind::Button, MB_MINUTES, "Minutes and Resolutions", {384, 232, 44, 14}).parent(S)
      .tip("Click to prepare/print minutes");
}

// Every control on this tab binds a MEM field directly, so it is saved with the member; the waiver
// type takes "P" or "M" from its radios.
void declareDividendsTab(MemberForm& f) {
  Window& w = f.w;
  const int D = MB_TAB_DIVIDENDS;
  bind(w.add(Kind::Check, MB_WAIVER, "Default dividends waiver", {8, 22, 120, 10}).parent(D), MEM.N_1);
  bind(w.add(Kind::Option, MB_WAIVER_TYPE, "", {8, 34, 200, 12}).parent(D), MEM.WAIVERTYPE);
  w.add(Kind::Radio, MB_WAIVER_P, "Percentage:", {10, 36, 60, 10}).parent(MB_WAIVER_TYPE).value("P");
  w.add(Kind::Radio, MB_WAIVER_M, "Monetary Value:", {100, 36, 70, 10}).parent(MB_WAIVER_TYPE).value("M");
  bind(w.add(Kind::Check, MB_NO_TAX, "Do not deduct tax from dividends paid to this member", {8, 60, 220, 10})
               .parent(D).tip("Group Company - No tax"), MEM.S_1);
  w.add(Kind::Group, MB_PAYEE_GROUP, "Payment Details (if different from member)", {8, 74, 420, 70}).parent(D);
  bind(w.add(Kind::Entry, MB_PAYEE, "", {90, 84, 200, 10}).parent(D), MEM.PAYEENAME);
  bind(w.add(Kind::Entry, MB_BACS, "", {90, 96, 100, 10}).parent(D), MEM.BACSREF);
  bind(w.add(Kind::Entry, MB_SORTCODE, "", {90, 108, 60, 10}).parent(D), MEM.SORTCODE);
  bind(w.add(Kind::Entry, MB_ACCOUNT, "", {90, 120, 100, 10}).parent(D), MEM.ACCOUNTNO);
  bind(w.add(Kind::Entry, MB_PAYEE_COMMENTS, "", {90, 132, 200, 10}).parent(D), MEM.PAYEECOMMENTS);
  bind(w.add(Kind::Check, MB_NO_DIRINTEREST, "Don't create a Director's Interest in Shares for this Member",
                   {8, 150, 260, 10}).parent(D), MEM.NODIRINTEREST);
  bind(w.add(Kind::Check, MB_EMPLOYEE, "This member is an employee (Form 42 applies)", {8, 162, 260, 10})
                 .parent(D), MEM.EMPLOYEE);
  bind(w.add(Kind::Check, MB_SIGNIFICANT, "Treat this member as a \"Significant Shareholder\"",
                   {8, 174, 260, 10}).parent(D)
                 .tip("Treat this member as if they held at least 5% of the issued shares of any class for any period "
                      "(used in Annual Return - List of Past & Present Members)"),
             MEM.FORCESIGNIFICANTSHAREHOLDER);
}

void declareCertificatesTab(MemberForm& f) {
  Window& w = f.w;
  const int C = MB_TAB_CERTS;
  // The log shows f.certRows, which reloadCertlog replaces; the four columns match, in order, the
  // four cells that reloadCertlog's build makes for each entry.
  auto& certs = w.add(Kind::List, MB_CERTLOG, "", {8, 22, 420, 200}).parent(C).rows(f.certRows).pageLoaded();
  for (auto [title, width] : {std::pair{"Date", 50}, std::pair{"Share Description", 150},
                                std::pair{"Certificate Number", 80}, std::pair{"Number Shares", 60}}) {
    Column c;
    c.heading = title;
    c.width = width;
    certs.column(c);
  }
  // reloadCertlog enables these three buttons: Edit and Delete need an entry and a request other
  // than 6, Delete also the DELETE right, and Open a highlighted entry with a nonzero key.
  w.add(Kind::Button, MB_CERT_EDIT, "Edit Log", {280, 226, 44, 14}).parent(C);
  w.add(Kind::Button, MB_CERT_DELETE, "Delete", {328, 226, 44, 14}).parent(C);
  w.add(Kind::Button, MB_CERT_OPEN, "Open", {376, 226, 44, 14}).parent(C);
}

// The personal authentication data of an LLP member: the box on the General
// tab and the tab of the seven items.
void declarePadTab(MemberForm& f) {
  Window& w = f.w;
  // The box binds MEM.PAD_10; checkPad treats its clipped value "1" as asking to enter the data,
  // and that alone decides whether the PAD tab is enabled.
  bind(w.add(Kind::Check, MB_PAD_ENTER, "Enter Personal Authentication Data", {230, 124, 196, 10})
           .parent(MB_TAB_GENERAL)
           .flags(CF_HIDDEN),
       MEM.PAD_10);
  // This string and MB_PAD_TAB_MESSAGE both use f.padMessage, so the message checkPad sets appears
  // on the General tab and on the PAD tab at once.
  w.add(Kind::String, MB_PAD_MESSAGE, "", {230, 136, 196, 10}).parent(MB_TAB_GENERAL).flags(CF_HIDDEN).use(f.padMessage);
  const int P = MB_TAB_PAD;
  w.add(Kind::String, MB_PAD_TEXT,
        "Entering Personal Authentication Data...\n1. Allows you, as agent of the director/secretary, to file "
        "appointment of director/secretary forms electronically.\n2. Electronic equivalent of a signature, signifying "
        "that the director/secretary has consented to act.",
        {8, 22, 420, 36})
      .parent(P);
  // When this box is ticked, applyDefaultPad copies the person's seven items into the member and
  // disables the seven entries.
  bind(w.add(Kind::Check, MB_PAD_DEFAULT, "Use the default Personal Authentication Data for this Person",
             {8, 62, 300, 10})
           .parent(P),
       MEM.USEDEFAULTPAD);
  w.add(Kind::Group, MB_PAD_GROUP, "Please provide THREE of the following items of information:", {8, 76, 420, 104})
      .parent(P);
  struct Item {
    int prompt, entry;
    const char* text;
    rt::Text<3>* field;
  };
  // The prompts are numbered 1 to 7 on screen, but the fields keep their own numbers (PAD_1, 3, 5
  // to 9), and the slots that checkPersonalAuthData reports follow the field numbers, not the
  // prompt numbers. PAD_2 and PAD_4 get no control.
  const Item items[] = {
      {MB_PAD_1_PROMPT, MB_PAD_1, "1. First three letters of the town where you were born:", &MEM.PAD_1},
      {MB_PAD_3_PROMPT, MB_PAD_3, "2. Last three digits of your telephone number:", &MEM.PAD_3},
      {MB_PAD_5_PROMPT, MB_PAD_5, "3. Last three characters of your National Insurance Number:", &MEM.PAD_5},
      {MB_PAD_6_PROMPT, MB_PAD_6, "4. Last three digits of your Passport Number:", &MEM.PAD_6},
      {MB_PAD_7_PROMPT, MB_PAD_7, "5. First three letters of your Mother's Maiden name:", &MEM.PAD_7},
      {MB_PAD_8_PROMPT, MB_PAD_8, "6. First three letters of your eye colour:", &MEM.PAD_8},
      {MB_PAD_9_PROMPT, MB_PAD_9, "7. First three letters of your Father's first forename:", &MEM.PAD_9},
  };
  // Rows are 12 apart from y 88, so the seventh sits at 88 + 6 × 12 = 160, inside the group that
  // ends at 76 + 104 = 180.
  int y = 88;
  for (const Item& i : items) {
    w.add(Kind::Prompt, i.prompt, i.text, {14, y, 250, 10}).parent(P);
    bind(w.add(Kind::Entry, i.entry, "", {270, y, 30, 10}).parent(P), *i.field);
    y += 12;
  }
  // The button is handled by requestPad, which passes the person's e-mail and the presenter's
  // footer.
  w.add(Kind::Button, MB_PAD_REQUEST, "Request PAD by email", {8, 186, 90, 14})
      .tip("Send an email to this Director using your usual email software")
      .parent(P);
  w.add(Kind::String, MB_PAD_TAB_MESSAGE, "", {8, 206, 420, 10}).parent(P).use(f.padMessage);
}

// The hidden tab binds MEM.UNIQUEREF and MEM.GUID_3RDPARTY as ordinary editable entries.
void declareDebugTab(MemberForm& f) {
  Window& w = f.w;
  const int X = MB_TAB_DEBUG;
  bind(w.add(Kind::Entry, MB_UNIQUEREF, "", {70, 22, 300, 10}).parent(X), MEM.UNIQUEREF);
  bind(w.add(Kind::Entry, MB_GUID, "", {70, 34, 300, 10}).parent(X)
               .tip("GUIDs usually 32 ASCII chars + 4 hyphens = 36 chars"), MEM.GUID_3RDPARTY);
}

void declareBelowSheet(MemberForm& f) {
  Window& w = f.w;
  w.add(Kind::String, MB_HEADING, "", {4, 320, 240, 10}).use(f.heading);
  // The insert prompt starts hidden and sits just above the heading string at y 320.
  w.add(Kind::String, MB_INSERT_PROMPT, "Click \"Save\" to save new record. On re-opening, all tabs will be available",
        {4, 308, 240, 10}).flags(CF_HIDDEN);
  w.add(Kind::Button, MB_FORMS, "Forms/Reports", {248, 308, 50, 14});
  // Save is the default button of the window.
  w.add(Kind::Button, MB_SAVE, "Save", {302, 308, 40, 14}).tip("Save Changes").flags(CF_DEFAULT);
  w.add(Kind::Button, MB_CANCEL, "Cancel", {346, 308, 40, 14}).tip("Cancel Changes - Do Not Save");
  w.add(Kind::Button, MB_FILING, "Filing Action Required", {390, 308, 46, 14});
  w.alertKey(rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | 'D');
}

}  // namespace

void declareWindow(MemberForm& f) {
  // declareMemberFrame runs first, so the sheet and the tabs exist before any later control names
  // one of them as its parent.
  declareMemberFrame(f);
  declareGeneralTab(f);
  declareSharesTab(f);
  declareDividendsTab(f);
  declareCertificatesTab(f);
  declarePadTab(f);
  declareDebugTab(f);
  declareBelowSheet(f);
}

}  // namespace tq::memform
