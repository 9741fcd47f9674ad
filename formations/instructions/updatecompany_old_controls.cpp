// The earlier instruction form's tabs: company (the three-way choice of
// memorandum and articles, the authorised share capital, the earlier places
// of registration, no registered-office country), directors and members with
// the sole-director line, requirements, extras with their VAT, the RTM
// property and special instructions; the firm's name and the share warning
// above the tabs, and the buttons below them.
#include "formations/instructions/updatecompany_old_controls.h"

#include "dictionary/tables/formation/ecorpation.h"
#include "runtime/core/decimal.h"
#include "runtime/ui/binding.h"

namespace tq::ef {

using namespace rt::ui;
using rt::ui::bind;

namespace {

// Adds a label of fixed height 10 to the given tab; the width defaults to 90 unless a caller
// passes its own.
Control& prompt(Window& w, int tab, int id, const char* caption, int x, int y, int width = 90) {
  return w.add(Kind::Prompt, id, caption, {x, y, width, 10}).parent(tab);
}

// An oldCompanyEntry with its prompt (id + 2000) at the left.
Control& oldCompanyEntry(Window& w, int tab, int id, const char* caption, Rect at) {
  // The label takes the id plus 2000 and sits 94 units left of the entry with width 92, so it ends
  // 2 units before the field; for an entry at x 110 the label spans 16 to 108.
  prompt(w, tab, id + 2000, caption, at.x - 94, at.y, 92);
  return w.add(Kind::Entry, id, "", at).parent(tab);
}

// The parent here is the Option control's id, not a tab, and the value is the text the option
// records when this button is chosen.
Control& radio(Window& w, int option, int id, const char* caption, Rect at, const char* value) {
  return w.add(Kind::Radio, id, caption, at).parent(option).value(value);
}

// Lays out the top of step 1: reference, the two name choices with the name-check button, the
// style drop list with its check boxes, and the place of registration.
void declareNames(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB1;
  bind(oldCompanyEntry(w, T, T1, "Your Ref./Contact:", {110, 38, 200, 11}), EFO.T1);
  // Unlike the reference field, both name entries pass 160 as a third argument to bind.
  bind(oldCompanyEntry(w, T, COMPANYNAME, "Proposed Name 1st choice:", {110, 52, 250, 11}), EFO.COMPANYNAME, 160);
  w.add(Kind::Button, BUTTON16, "Check Names", {366, 51, 64, 14}).parent(T)
      .tip("Search for the proposed company names\non the Companies House database.");
  bind(oldCompanyEntry(w, T, COMPANYNAME2, "Proposed Name 2nd Choice:", {110, 66, 250, 11}), EFO.COMPANYNAME2, 160);
  // A read-only string fed from promptName in the values struct rather than from the record.
  w.add(Kind::String, PROMPTNAMEMSG, "", {110, 78, 320, 10}).parent(T).use(v.promptName);
  // Placed by hand at x 16 with width 92, the same spot oldCompanyEntry would compute for a field
  // at x 110, so this label lines up with the entries above.
  prompt(w, T, LIMITED + 2000, "Style (Limited/Ltd etc.):", 16, 90, 92);
  bind(w.add(Kind::DropList, LIMITED, "", {110, 90, 80, 11}).parent(T).tip("Select the \"LIMITED\" style"), EFO.LIMITED);
  bind(w.add(Kind::Check, GUARANTEE, "Guarantee", {196, 90, 50, 10}).parent(T), EFO.GUARANTEE)
      .tip("Tick if a Company limited by Guarantee");
  bind(w.add(Kind::Check, S30, "Section 30", {250, 90, 60, 10}).parent(T), EFO.S30);
  prompt(w, T, LOCATION + 2000, "Registered in:", 16, 104, 92);
  // The choices list is attached to whatever bind returns, so bind must hand back the control for
  // chaining.
  bind(w.add(Kind::DropList, LOCATION, "", {110, 104, 100, 11}).parent(T).tip("Select the place of registration"),
       EFO.LOCATION)
      .choices({"England & Wales", "Scotland"});
}

// Builds the memorandum-and-articles box: the three-way option, then two pairs of regions that
// each share one rectangle, one for the standard choice and one for the practice's own file.
void declareMemArts(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB1;
  w.add(Kind::Group, MEMARTSOBJECTSGROUP, "", {12, 118, 436, 92}).parent(T);
  prompt(w, T, PROMPT4, "Mem && Arts / Objects etc.", 20, 128, 88);
  // The option writes into companyOption in the values struct, not the record, so the chosen radio
  // value ("1", "2" or "3") is kept there.
  w.add(Kind::Option, COMPANYOPTION, "Mem && Arts / Objects etc.", {110, 120, 254, 22}).parent(T).use(v.companyOption);
  radio(w, COMPANYOPTION, OPTION_STANDARD, "Standard", {116, 130, 50, 10}, "1")
      .tip("Use \"standard\" Memorandum and Articles of Association\nsupplied by Brackwater.");
  radio(w, COMPANYOPTION, OPTION_OWN_OBJECTS, "Own Objects", {170, 130, 60, 10}, "2")
      .tip("Use \"standard\" Memorandum and Articles of Association\nsupplied by Brackwater but supply own Word document\n"
           "for \"Objects\" clause.");
  radio(w, COMPANYOPTION, OPTION_OWN_MEMARTS, "Own Mem && Arts", {234, 130, 80, 10}, "3")
      .tip("Supply own Word document for the entire\nMemorandum and Articles of Association.");
  // The standard articles and, in the same place, the practice's own.
  w.add(Kind::Region, STANDARDMEMARTSGROUP, "", {16, 146, 428, 14}).parent(T);
  prompt(w, T, ARTICLES_DESCRIPTION + 2000, "Articles:", 20, 148, 88);
  bind(w.add(Kind::DropList, ARTICLES_DESCRIPTION, "", {110, 148, 200, 11}).parent(T), EFO.ARTICLES_DESCRIPTION);
  w.add(Kind::Button, BUTTONRTM, "Enter RTM", {314, 147, 40, 12}).parent(T)
      .tip("You have selected a \"RTM\" company and must therefore\nenter additional information - click on button to "
           "enter information.");
  w.add(Kind::Button, BUTTON14, "Explain Articles", {358, 147, 70, 12}).parent(T)
      .tip("Explain about different types of Articles");
  w.add(Kind::Region, CUSTOMMEMARTSGROUP, "", {16, 146, 428, 14}).parent(T);
  // Same position as the articles drop list above; the file name goes to MEMARTSFILENAME in the
  // record.
  bind(oldCompanyEntry(w, T, MEMARTSFILENAME, "Mem && Arts File:", {110, 148, 200, 11}), EFO.MEMARTSFILENAME);
  w.add(Kind::Button, BROWSEMEMARTSFILENAME, "Browse", {314, 147, 36, 12}).parent(T);
  w.add(Kind::Button, BUTTON19, "View Document", {354, 147, 60, 12}).parent(T);
  // The standard objects clause and, in the same place, the practice's own.
  w.add(Kind::Region, STANDARDOBJECTSGROUP, "", {16, 162, 428, 14}).parent(T);
  prompt(w, T, OBJECTS_DESCRIPTION + 2000, "Objects:", 20, 164, 88);
  bind(w.add(Kind::DropList, OBJECTS_DESCRIPTION, "", {110, 164, 200, 11}).parent(T)
           .tip("Select the type of Objects clause required"),
       EFO.OBJECTS_DESCRIPTION);
  w.add(Kind::Button, BUTTON20, "View Objects", {314, 163, 60, 12}).parent(T).tip("View text of objects clause");
  w.add(Kind::Region, CUSTOMOBJECTSGROUP, "", {16, 162, 428, 14}).parent(T);
  // The control id is OBJECTSFILE but it is bound to CUSTOMOBJECTSFILE in the record.
  bind(oldCompanyEntry(w, T, OBJECTSFILE, "Objects File:", {110, 164, 200, 11}), EFO.CUSTOMOBJECTSFILE);
  w.add(Kind::Button, CUSTOMOBJECTSBUTTON, "Browse", {314, 163, 36, 12}).parent(T);
  w.add(Kind::Button, VIEWCUSTOMOBJECTS, "View Document", {354, 163, 60, 12}).parent(T);
  bind(w.add(Kind::Option, SUPPORTDOC, "Supporting Documentation", {16, 180, 140, 24}).parent(T), EFO.SUPPORTDOC);
  // Radio ids are offset by 3000 and 3001 from the option's id; "1" records that documents are
  // supplied and "0" that none are needed.
  radio(w, SUPPORTDOC, SUPPORTDOC + 3000, "Supplied", {24, 190, 50, 10}, "1");
  radio(w, SUPPORTDOC, SUPPORTDOC + 3001, "Not required", {80, 190, 70, 10}, "0");
  w.add(Kind::Region, SUPPORTDOCGROUP, "", {160, 180, 284, 24}).parent(T);
  bind(oldCompanyEntry(w, T, SUPPORTDOCFILENAME, "Supporting Doc. file:", {254, 186, 110, 11}), EFO.SUPPORTDOCFILENAME);
  w.add(Kind::Button, BROWSESUPPORTDOCFILENAME, "Browse", {366, 185, 30, 12}).parent(T);
  w.add(Kind::Button, BUTTON19_2, "View Document", {398, 185, 46, 12}).parent(T);
}

// Step 1's flag row: hold, submission date with the notes button and tick image, quick entry,
// personal data supply and hiding from the list.
void declareFlags(Window& w) {
  const int T = TAB1;
  bind(w.add(Kind::Check, HOLDFLAG, "On Hold (do not submit instructions)", {16, 216, 160, 10}).parent(T)
           .tip("Tick this box to put the details \"on hold\" - preventing them being submitted at this time."),
       EFO.HOLDFLAG);
  // A fixed caption with no binding; the date itself is the next control.
  w.add(Kind::String, SUBMITONTEXT, "Instructions submitted on:", {180, 216, 90, 10}).parent(T);
  // The submission date is shown through bindPicture with a picture string rather than plain bind.
  bindPicture(w.add(Kind::String, SUBMITTED, "", {272, 216, 50, 10}).parent(T), EFO.SUBMITTED, "@d06b");
  w.add(Kind::Image, NOTESTICK, "tick.gif", {330, 216, 10, 10}).parent(T);
  w.add(Kind::Button, BUTTON15, "Notes", {344, 215, 40, 12}).parent(T);
  bind(w.add(Kind::Check, QUICKFLAG,
             "Quick Entry (do not specify registered office and omit Step 2 - Directors/Members)", {16, 228, 330, 10})
           .parent(T),
       EFO.QUICKFLAG);
  bind(w.add(Kind::Check, PAD_SUPPLY, "Supply Pers. Auth.Data", {16, 240, 100, 10}).parent(T), EFO.PAD_SUPPLY);
  bind(w.add(Kind::Check, HIDEFLAG, "Hide this instruction from list of companies", {120, 240, 180, 10}).parent(T)
           .tip("Tick to hide this entry from the list of companies"),
       EFO.HIDEFLAG);
}

// Lays out the authorised share capital group on the left at y 254, beside the registered office
// group on the right.
void declareShareCapital(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB1;
  w.add(Kind::Group, AUTHSCAP, "Authorised Share Capital:", {12, 254, 212, 94}).parent(T);
  prompt(w, T, VALUEPERSHARE + 2000, "Nom. value per Share:", 18, 266, 84);
  // No direct binding here: the getter formats the record's value with rt::Decimal and
  // toString(2), and the setter parses the typed text back with fromText.
  w.add(Kind::Entry, VALUEPERSHARE, "", {104, 266, 44, 11}).parent(T).use(
      [] { return rt::Decimal(EFO.SHARECAP_VALUEPERSHARE).toString(2); },
      [](const std::string& s) { EFO.SHARECAP_VALUEPERSHARE = rt::Decimal::fromText(s); });
  prompt(w, T, CURRENCY + 2000, "Currency:", 18, 280, 84);
  bind(w.add(Kind::DropList, CURRENCY, "", {104, 280, 70, 11}).parent(T), EFO.SHARECAP_CURRENCY)
      .choices({"UK POUNDS", "EUROS"});
  w.add(Kind::Prompt, ASHARES_DESCR, "No. Shares:", {18, 294, 84, 10}).parent(T);
  bind(w.add(Kind::Entry, SHARECAP_NUMBER, "", {104, 294, 50, 11}).parent(T), EFO.SHARECAP_NUMBER);
  w.add(Kind::Prompt, BSHARES_DESCR, "No. \"B\" Shares:", {18, 308, 84, 10}).parent(T);
  bind(w.add(Kind::Entry, SHARECAP_NUMBER_B, "", {104, 308, 50, 11}).parent(T), EFO.SHARECAP_NUMBER_B);
  // The share-class option records "0" for a single class and "1" for A and B shares.
  bind(w.add(Kind::Option, BESPOKEAB, "", {18, 320, 160, 14}).parent(T), EFO.BESPOKEAB);
  radio(w, BESPOKEAB, BESPOKEAB + 3000, "Single class", {22, 322, 64, 10}, "0");
  radio(w, BESPOKEAB, BESPOKEAB + 3001, "A && B shares", {90, 322, 72, 10}, "1");
  // A read-only line under the radios fed from nominal in the values struct.
  w.add(Kind::String, NOMINAL_MSG, "", {18, 336, 200, 10}).parent(T).use(v.nominal);
}

// The first two address lines have no labels of their own; the group caption stands above them,
// and only town, county and postcode get labels 66 units wide to the left.
void declareRegisteredOffice(Window& w) {
  const int T = TAB1;
  w.add(Kind::Group, NONQUICK, "Registered Office Address:", {228, 254, 220, 94}).parent(T);
  bind(w.add(Kind::Entry, ADD1, "", {300, 264, 144, 11}).parent(T), EFO.ADD1);
  bind(w.add(Kind::Entry, ADD2, "", {300, 276, 144, 11}).parent(T), EFO.ADD2);
  prompt(w, T, ADD3 + 2000, "Town:", 234, 288, 64);
  bind(w.add(Kind::Entry, ADD3, "", {300, 288, 144, 11}).parent(T), EFO.ADD3);
  prompt(w, T, ADD4 + 2000, "County/Region:", 234, 300, 64);
  bind(w.add(Kind::Entry, ADD4, "", {300, 300, 144, 11}).parent(T), EFO.ADD4);
  prompt(w, T, ADD5 + 2000, "Postcode:", 234, 312, 64);
  bind(w.add(Kind::Entry, ADD5, "", {300, 312, 60, 11}).parent(T), EFO.ADD5);
  w.add(Kind::Button, BUTTON13, "Your firm's address as the Reg Office", {274, 328, 170, 12}).parent(T)
      .tip("Click to insert your firm's address as the registered office of this company");
}

// Bottom of step 1: secretary choice, the optional-info button, the three subscriber types and the
// Next button.
void declareSubscribers(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB1;
  bind(w.add(Kind::Check, BWA_AS_SECRETARY, "Use Brackwater as Company Secretary", {16, 351, 160, 10}).parent(T),
       EFO.BWA_AS_SECRETARY);
  w.add(Kind::Button, BUTTONOPTIONAL, "Optional Info", {180, 350, 60, 12}).parent(T)
      .tip("Click here to view/enter optional additional information.");
  // The subscriber option records "1", "2" or "3" for the three radios that follow, in their
  // left-to-right order.
  bind(w.add(Kind::Option, TYPE_SUBSCRIBERFLAG, "Type of Subscriber etc.", {16, 362, 176, 22}).parent(T),
       EFO.TYPE_SUBSCRIBERFLAG);
  radio(w, TYPE_SUBSCRIBERFLAG, TYPE_SUBSCRIBERFLAG + 3000, "Brackwater", {22, 371, 52, 10}, "1")
      .tip("The company will be incorporated with Brackwater as the subscriber to the Memorandum\nand also the first "
           "director and first secretary.  Brackwater will transfer the subscriber share\nto one of your client "
           "shareholders and allot further shares as necessary.");
  radio(w, TYPE_SUBSCRIBERFLAG, TYPE_SUBSCRIBERFLAG + 3001, "Your Firm", {78, 371, 50, 10}, "2")
      .tip("Your firm will effectively appear as the \"Formation Agent\" and no reference will be made to Brackwater.\n"
           "The company will be incorporated with \"Your Firm\" as the subscriber to the Memorandum\n(in fact, you will "
           "supply Brackwater with full personal details of the individual to be used).\nYou will also supply "
           "Brackwater with details of the first director and first secretary.\nYou will transfer the subscriber share "
           "to one of your client shareholders and allot further shares as necessary.");
  radio(w, TYPE_SUBSCRIBERFLAG, TYPE_SUBSCRIBERFLAG + 3002, "Your Client", {132, 371, 56, 10}, "3")
      .tip("The company will be incorporated enttirely in the name of your client.\nThe company will be incorporated "
           "with your clients' members as subscriber to the Memorandum\nThe first directors and first secretary will "
           "be your clients' directors and secretary.\nNo transfers of subscriber shares, allotment of further shares "
           "or resignations  are required.");
  w.add(Kind::Button, BUTTONEXPLAIN, "?", {196, 370, 12, 12}).parent(T).tip("Explain Options");
  // Shows efRef from the values struct beside the explain button.
  w.add(Kind::String, EFREF, "", {214, 371, 150, 10}).parent(T).use(v.efRef);
  w.add(Kind::Button, BUTTON_NEXT_1, "Next >>", {394, 368, 50, 14}).parent(T).tip("Click button to go to next step");
}

// Adds the tab to the sheet first, then each helper parents its controls to TAB1 in top-to-bottom
// screen order.
void declareOldCompanyTab(Window& w, UpdateCompanyOldValues& v) {
  w.add(Kind::Tab, TAB1, "1. Company").parent(SHEET).tip("Click here to go to Step 1 - COMPANY DETAILS");
  declareNames(w, v);
  declareMemArts(w, v);
  declareFlags(w);
  declareShareCapital(w, v);
  declareRegisteredOffice(w);
  declareSubscribers(w, v);
}

// Step 2: six officer and share counts, the officers list with its buttons, the client's name and
// address, and the declarant.
void declareOldDirectorsTab(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB2;
  w.add(Kind::Tab, T, "2. Directors/Members").parent(SHEET).tip("Click here to go to Step 2 - DIRECTORS/MEMBERS DETAILS");
  int y = 38;
  // Each tuple gives the count's id, its label and a pointer into the values struct; labels take
  // id plus 2000.
  for (auto [id, caption, var] : {std::tuple{int(TOTDIR), "Directors", &v.totDir},
                                  std::tuple{int(TOTSEC2), "Secretaries", &v.totSec2},
                                  std::tuple{int(TOTMEMBERS), "Members", &v.totMembers},
                                  std::tuple{int(TOTCHAIRMAN), "Chairman", &v.totChairman},
                                  std::tuple{int(TOTSHARES), "Shares", &v.totShares},
                                  std::tuple{int(TOTSHARES_B), "\"B\" Shares", &v.totSharesB}}) {
    prompt(w, T, id + 2000, caption, 16, y, 60);
    w.add(Kind::String, id, "", {80, y, 40, 10}).parent(T).use(*var);
    // Rows are 12 apart from y 38, so the six counts fill 38 to 98 and y leaves the loop at 110.
    y += 12;
  }
  // At y 50 and x 120 the image sits at the right end of the second row, the secretaries count,
  // which spans x 80 to 120.
  w.add(Kind::Image, TICKIMG, "tick.gif", {120, 50, 8, 8}).parent(T);
  // Placed at y plus 2, which is 112 after the six count rows.
  w.add(Kind::String, SOLE1, "A Sole director cannot be the Secretary", {16, y + 2, 170, 10}).parent(T)
      .colours(rgb(255, 0, 0));
  // The list's rows come from officers in the values struct, keyed by director id.
  Control& list = w.add(Kind::List, LIST, "", {190, 38, 254, 78}).parent(T).rows(v.officers);
  list.icons({"~colball.ico", "~tick.ico"});
  // Nine columns with widths 8, 60, 60, four of 10, then 40 and 40, summing to 248 inside the
  // list's 254.
  for (auto [heading, width] : {std::pair{"", 8}, std::pair{"Surname", 60}, std::pair{"Forenames", 60},
                                std::pair{"D", 10}, std::pair{"S", 10}, std::pair{"M", 10}, std::pair{"C", 10},
                                std::pair{"\"A\" Shares", 40}, std::pair{"\"B\" Shares", 40}})
    list.column({.heading = heading, .width = width});
  w.add(Kind::Button, INSERT, "New", {190, 118, 40, 12}).parent(T).tip("Add a new director/secretary/member");
  w.add(Kind::Button, CHANGE, "Edit", {234, 118, 40, 12}).parent(T).tip("Edit details of the person highlighted");
  w.add(Kind::Button, DELETE, "Delete", {278, 118, 40, 12}).parent(T).tip("Delete the person highlighted");
  // The heading uses id plus 3000 because MRBIGNAME plus 2000 is taken by the "Name:" label that
  // oldCompanyEntry adds on the next line.
  prompt(w, T, MRBIGNAME + 3000, "Please supply details of the person for whom you are acting re this incorporation",
         16, 136, 340);
  bind(oldCompanyEntry(w, T, MRBIGNAME, "Name:", {110, 148, 200, 11}), EFO.MRBIGNAME);
  w.add(Kind::Button, BUTTON35, "Insert Highlighted Entry", {320, 147, 90, 12}).parent(T)
      .tip("Insert Highlighted Director or Member as client.");
  bind(oldCompanyEntry(w, T, MRBIGADD1, "Address:", {110, 160, 200, 11}), EFO.MRBIGADD1);
  bind(w.add(Kind::Entry, MRBIGADD2, "", {110, 172, 200, 11}).parent(T), EFO.MRBIGADD2);
  bind(w.add(Kind::Entry, MRBIGADD3, "", {110, 184, 200, 11}).parent(T), EFO.MRBIGADD3);
  bind(w.add(Kind::Entry, MRBIGADD4, "", {110, 196, 200, 11}).parent(T), EFO.MRBIGADD4);
  bind(oldCompanyEntry(w, T, MRBIGADD5, "Post Code:", {110, 208, 80, 11}), EFO.MRBIGADD5);
  bind(oldCompanyEntry(w, T, MRBIGADDCOUNTRY, "Country:", {110, 220, 120, 11}), EFO.MRBIGADDCOUNTRY);
  w.add(Kind::String, PAD_MESSAGE, "", {16, 236, 300, 10}).parent(T).use(v.padMessage);
  prompt(w, T, DECLARANTNAME + 2000, "Declarant:", 16, 252, 92);
  bind(w.add(Kind::DropList, DECLARANTNAME, "", {110, 252, 200, 11}).parent(T)
           .tip("Declarant for Electronic Statement of Compliance"),
       EFO.DECLARANTNAME);
  // Unlike the other options, the recorded values are the words "Director" and "Secretary", not
  // digits.
  bind(w.add(Kind::Option, DECLARANTPOSITION, "", {110, 264, 120, 14}).parent(T), EFO.DECLARANTPOSITION);
  radio(w, DECLARANTPOSITION, DECLARANTPOSITION + 3000, "Director", {114, 266, 50, 10}, "Director");
  radio(w, DECLARANTPOSITION, DECLARANTPOSITION + 3001, "Secretary", {168, 266, 56, 10}, "Secretary");
  w.add(Kind::Button, BUTTON_PREV_2, "<< Previous", {16, 364, 50, 14}).parent(T).tip("Click button to go to previous step");
  w.add(Kind::Button, BUTTON_NEXT_2, "Next >>", {394, 364, 50, 14}).parent(T).tip("Click button to go to next step");
}

// Step 3: the charges table, extra check boxes, reply address, terms agreement and Previous
// button, laid out by a running y.
void declareOldRequirementsTab(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB3;
  w.add(Kind::Tab, T, "3. Requirements").parent(SHEET).tip("Click here to go to Step 3 - SUBMIT INSTRUCTIONS");
  w.add(Kind::String, LTDNAME, "", {16, 38, 400, 10}).parent(T).use(v.ltdName);
  w.add(Kind::Group, GROUPCHARGES, "", {12, 50, 436, 230}).parent(T);
  int y = 60;
  // Both lambdas capture y by reference, so each amount lands on the current row and each call to
  // line moves y down 13.
  auto amount = [&](int id, std::string& value) {
    w.add(Kind::String, id, "", {380, y, 60, 10}).parent(T).use(value);
  };
  auto line = [&](int id, const char* caption, std::string& value) {
    prompt(w, T, id + 2000, caption, 20, y, 300);
    amount(id, value);
    y += 13;
  };
  // The express check is placed at the fixed y 60, the same row as this first charge line.
  line(CHARGE_COMPANY, "Company Formation - Agency", v.company);
  bind(w.add(Kind::Check, SAMEDAYFLAG, "Request Express Formation", {200, 60, 120, 10}).parent(T), EFO.SAMEDAYFLAG);
  line(COST_COHOUSE, "Companies House Fees", v.coHouse);
  line(COST_STAMPDUTY, "Stamp Duty on Stock Transfer Forms", v.stampDuty);
  // Labelled by hand because the label's id is DISCOUNTTEXT rather than the amount's id plus 2000;
  // the row is at y 99 after company 60, Companies House 73 and stamp duty 86.
  prompt(w, T, DISCOUNTTEXT, "Discount (subject to prior agreement with Brackwater)", 20, y, 300);
  amount(CHARGE_DISCOUNT, v.discount);
  y += 13;
  // The seal row at y 112 holds a check box, the seal-type list and the amount on one line before
  // y advances.
  bind(w.add(Kind::Check, SEAL, "Company Seal", {20, y, 60, 10}).parent(T), EFO.SEAL);
  bind(w.add(Kind::DropList, SEALTYPE, "", {90, y, 50, 11}).parent(T).tip("Select the type of Seal required"),
       EFO.SEALTYPE)
      .choices({"Plier", "Lever"});
  amount(CHARGE_SEAL, v.seal);
  y += 13;
  // A bound check box with its caption across the row and the amount at the right; disk, registers
  // and certificate land at 125, 138 and 151.
  auto ordered = [&](int check, int16_t& field, const char* caption, int id, std::string& value) {
    bind(w.add(Kind::Check, check, caption, {20, y, 350, 10}).parent(T), field);
    amount(id, value);
    y += 13;
  };
  ordered(WANT_DISK, EFO.WANT_DISK,
          "Completed registers and written resolutions - download into Company Secretarial software", COST_DISK, v.disk);
  ordered(PRINTEDREGISTERS, EFO.PRINTEDREGISTERS, "Completed registers and written resolutions - printed copy",
          CHARGE_REGISTERS, v.registers);
  ordered(WANT_CERTIFICATE, EFO.WANT_CERTIFICATE, "Printed Certificate of Incorporation", COST_CERTIFICATE,
          v.certificate);
  // The option starts 2 above the row at y 162 and is 24 high so its radios fit 8 below the row at
  // y 172.
  bind(w.add(Kind::Option, PRINTEDMA, "Printed copies of Memorandum and Articles", {20, y - 2, 350, 24}).parent(T),
       EFO.PRINTEDMA);
  int x = 30;
  for (auto [caption, value] : {std::pair{"None", "0"}, std::pair{"1 copy", "1"}, std::pair{"3 copies", "3"},
                                std::pair{"6 copies", "6"}}) {
    // Radio ids add x to the offset, giving 3030, 3080, 3130 and 3180 as x steps 30, 80, 130, 180,
    // so each id is distinct.
    radio(w, PRINTEDMA, PRINTEDMA + 3000 + x, caption, {x, y + 8, 44, 10}, value);
    x += 50;
  }
  amount(CHARGE_MEMARTS, v.memArts);
  // Skips 26 for the two-line copies block, so the secretarial fees line lands at y 190.
  y += 26;
  line(CHARGE_VARDO, "Company Secretarial Fees for 1 year", v.vardo);
  // Placed at y minus 1 after the fees line has advanced y to 203, so the button aligns with the
  // Extras row drawn next.
  w.add(Kind::Button, BUTTON22, "Choose Extras", {200, y - 1, 60, 12}).parent(T);
  line(TOTNETEXTRAS2, "Extras", v.extrasTotal);
  line(CHARGE_NET, "Total charge (net of VAT)", v.net);
  line(CHARGE_VAT, "VAT", v.vat);
  // The last line puts the total at y 242 and leaves y at 255, inside the charges group ending at
  // 280.
  line(CHARGE_TOTAL, "Total", v.total);
  prompt(w, T, REPLYEMAIL + 2000, "Enter reply Email Address:", 16, 290, 100);
  // The reply address goes to the values struct, not to the record.
  w.add(Kind::Entry, REPLYEMAIL, "", {120, 290, 200, 11}).parent(T).use(v.replyEmail);
  bind(w.add(Kind::Check, MONEYLAUNDERAGREE, "I agree to the Brackwater Agency Terms && Conditions",
             {16, 306, 250, 10}).parent(T),
       EFO.MONEYLAUNDERAGREE);
  prompt(w, T, MONEYLAUNDERAGREE + 2000, "(including compliance with money laundering legislation)", 28, 316, 240);
  w.add(Kind::Button, BUTTON36, "View Terms", {270, 305, 50, 12}).parent(T);
  w.add(Kind::Button, BUTTON_PREV_3, "<< Previous", {16, 364, 50, 14}).parent(T).tip("Click button to go to previous step");
}

// Ten extra rows, each with description, link, net and VAT prices and a quantity, then totals and
// contact fields.
void declareOldExtrasTab(Window& w, UpdateCompanyOldValues& v) {
  const int T = TAB_EXTRAS;
  w.add(Kind::Tab, T, "Choose Extras").parent(SHEET).tip("Click here to choose which extras you require");
  prompt(w, T, PRICE_HEADING, "PRICE PER ITEM", 270, 36, 110);
  prompt(w, T, NET_HEADING, "Net", 270, 46, 50);
  prompt(w, T, VAT_HEADING, "VAT", 324, 46, 50);
  prompt(w, T, NUMBER_HEADING, "Number Ordered", 380, 46, 64);
  for (int n = 1; n <= 10; ++n) {
    // Rows are 14 apart from y 60, so row 10 sits at 186; i indexes the ten-element arrays from 0.
    const int y = 60 + 14 * (n - 1);
    const size_t i = size_t(n - 1);
    // extraControl gives 500 plus (n minus 1) times 10 plus the part, so row 3's price is 522.
    w.add(Kind::String, extraControl(n, EXTRA_DESCR), "", {16, y, 200, 10}).parent(T).use(v.extraDescr[i]);
    w.add(Kind::Button, extraControl(n, EXTRA_LINK), "Web Link", {220, y - 1, 40, 12}).parent(T)
        .tip("Click here to open web link for more information");
    w.add(Kind::String, extraControl(n, EXTRA_PRICE), "", {270, y, 50, 10}).parent(T).use(v.extraPrice[i]);
    w.add(Kind::String, extraControl(n, EXTRA_VAT), "", {324, y, 50, 10}).parent(T).use(v.extraVat[i]);
    bind(w.add(Kind::Spin, extraControl(n, EXTRA_SPIN), "", {380, y, 30, 11}).parent(T), v.extras[i]);
    // The spin box and the check box share a position and are both bound to the same quantity, so
    // either one changes the number ordered.
    bind(w.add(Kind::Check, extraControl(n, EXTRA_CHECK), "", {380, y, 10, 10}).parent(T), v.extras[i]);
  }
  // Totals sit at y 206, 20 below the tenth row.
  prompt(w, T, TOTNETEXTRAS + 2000, "Total cost of Extras", 180, 206, 86);
  w.add(Kind::String, TOTNETEXTRAS, "", {270, 206, 50, 10}).parent(T).use(v.extrasTotal);
  w.add(Kind::String, TOTVATEXTRAS, "", {324, 206, 50, 10}).parent(T).use(v.extrasVat);
  w.add(Kind::Group, CONTACT, "Contact Information", {12, 222, 300, 52}).parent(T);
  prompt(w, T, CONTACT_NAME + 2000, "Name:", 20, 234, 56);
  w.add(Kind::Entry, CONTACT_NAME, "", {80, 234, 150, 11}).parent(T).use(v.contactName);
  prompt(w, T, CONTACT_TEL + 2000, "Telephone:", 20, 246, 56);
  w.add(Kind::Entry, CONTACT_TEL, "", {80, 246, 150, 11}).parent(T).use(v.contactTel);
  prompt(w, T, CONTACT_EMAIL + 2000, "Email:", 20, 258, 56);
  w.add(Kind::Entry, CONTACT_EMAIL, "", {80, 258, 150, 11}).parent(T).use(v.contactEmail);
  w.add(Kind::Button, BUTTON38_2, "<< Back to Company Tab", {16, 364, 90, 14}).parent(T);
}

// Five address entries for the RTM property, 14 apart from y 68, each bound through a pointer to
// its record field.
void declareRtmTab(Window& w) {
  const int T = TAB_RTM;
  w.add(Kind::Tab, T, "RTM Company Info").parent(SHEET);
  prompt(w, T, RTM_HEADING, "RTM Company Information", 16, 38, 200);
  prompt(w, T, RTM_PROMPT, "Enter the address of the property:", 16, 54, 200);
  int y = 68;
  for (auto [id, field] : {std::pair{int(RTM_ADD1), &EFO.RTM_ADD1}, std::pair{int(RTM_ADD2), &EFO.RTM_ADD2},
                           std::pair{int(RTM_ADD3), &EFO.RTM_ADD3}, std::pair{int(RTM_ADD4), &EFO.RTM_ADD4},
                           std::pair{int(RTM_ADD5), &EFO.RTM_ADD5}}) {
    bind(w.add(Kind::Entry, id, "", {16, y, 300, 11}).parent(T), *field);
    y += 14;
  }
  w.add(Kind::Button, BUTTON38_3, "<< Back to Company Tab", {16, 364, 90, 14}).parent(T);
}

// A multi-line text box bound to the record's special instructions, with two warning lines under
// it.
void declareInstructionsTab(Window& w) {
  const int T = TAB6;
  w.add(Kind::Tab, T, "Special Instructions").parent(SHEET);
  prompt(w, T, INSTRUCTIONS_HEADING, "Details of any Special Instructions:", 16, 38, 200);
  bind(w.add(Kind::Text, INSTRUCTIONS, "", {16, 50, 428, 250}).parent(T), EFO.INSTRUCTIONS)
      .tip("You may type any \"Special Instructions\" in this box");
  prompt(w, T, INSTRUCTIONS_NOTE1, "NB. Do NOT use \"Special Instructions\" to request A & B shares or to specify Articles or "
         "Objects.", 16, 306, 428);
  prompt(w, T, INSTRUCTIONS_NOTE2, "Such matters should be specified on the \"Company Details\" tab.", 16, 318, 428);
  w.add(Kind::Button, BUTTON38, "<< Back to Company Tab", {16, 364, 90, 14}).parent(T);
}

}  // namespace

// Declares the whole window; the sheet must exist before the tab helpers, since each tab is
// parented to SHEET.
void declareUpdateCompanyOld(Window& w, UpdateCompanyOldValues& v) {
  w.at({0, 0, 460, 414});
  // FIRM_NAME and SHAREERROR share the strip at y 4; the share warning starts hidden so the firm's
  // name shows by default.
  w.add(Kind::String, FIRM_NAME, "", {4, 4, 452, 12}).use(v.firmName).colours(COLOUR_NONE, rgb(128, 128, 128));
  w.add(Kind::String, SHAREERROR, "", {4, 4, 452, 12}).use(v.shareError).colours(rgb(128, 0, 0), rgb(255, 255, 0))
      .flags(CF_HIDDEN);
  // The sheet runs from y 18 to 390, leaving room below for the OK and Close buttons at y 394.
  w.add(Kind::Sheet, SHEET, "", {4, 18, 452, 372});
  declareOldCompanyTab(w, v);
  declareOldDirectorsTab(w, v);
  declareOldRequirementsTab(w, v);
  declareOldExtrasTab(w, v);
  declareRtmTab(w);
  declareInstructionsTab(w);
  // The save button starts hidden; only the Close button is visible at first.
  w.add(Kind::Button, OK, "Save without Submitting", {266, 394, 90, 14}).flags(CF_HIDDEN);
  w.add(Kind::Button, CANCEL, "Close", {386, 394, 60, 14})
      .tip("Click button to close screen\nYou will be given the option of saving details");
}

}  // namespace tq::ef
